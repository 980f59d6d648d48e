// Class objects and reflective construction: Class.forName, names of array
// and primitive classes, superclasses and interfaces, newInstance running a
// constructor through the interpreter, and enum constants found reflectively.
public class Reflection {
    public static class Greeter implements Runnable {
        static int made;
        String greeting;
        public Greeter() {
            made++;
            greeting = "hello from constructor";
        }
        public void run() {}
    }

    enum Colour { RED, GREEN }

    public static void main(String[] args) throws Exception {
        Class<?> c = Class.forName("Reflection$Greeter");
        System.out.println("name: " + c.getName() + ", super: " + c.getSuperclass().getName());
        System.out.println("interfaces: " + c.getInterfaces().length + " " + c.getInterfaces()[0].getName()
                + ", is interface: " + c.isInterface() + " " + Runnable.class.isInterface());
        Greeter g = (Greeter) c.newInstance();
        System.out.println("newInstance: " + g.greeting + ", made " + Greeter.made);
        System.out.println("same class object: " + (c == g.getClass()) + " " + (c == Greeter.class));
        System.out.println("assignable: " + Runnable.class.isAssignableFrom(c) + " " + c.isAssignableFrom(Object.class));
        System.out.println("isInstance: " + c.isInstance(g) + " " + c.isInstance("text"));
        System.out.println("arrays: " + new String[0][0].getClass().getName() + " " + new int[1].getClass().getName());
        System.out.println("same array class: " + (new int[2].getClass() == int[].class));
        System.out.println("array modifiers: " + int[].class.getModifiers());
        System.out.println("primitive: " + int.class.getName() + " " + boolean.class.getName());
        try {
            Class.forName("no.such.Thing");
        } catch (ClassNotFoundException e) {
            System.out.println("not found: " + e.getMessage());
        }
        try {
            Class.forName(null);
        } catch (NullPointerException e) {
            System.out.println("null name: NullPointerException");
        }
        System.out.println("enum: " + Colour.valueOf("GREEN").ordinal() + " " + Colour.values().length);
    }
}
