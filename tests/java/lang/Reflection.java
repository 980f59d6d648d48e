import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** Class objects: lookup by name, instantiation, names of array and primitive types, typed arrays. */
public class Reflection {
    public static class Bean {
        public Bean() {
            System.out.println("Bean constructed");
        }

        public String toString() {
            return "a Bean";
        }
    }

    interface Marker {
    }

    public static void main(String[] args) throws Exception {
        Class<?> c = Class.forName("Reflection$Bean");
        Object o = c.newInstance();
        System.out.println(o + " " + c.getName() + " " + c.getSimpleName() + " " + c.isInstance(o) + " "
                + c.getSuperclass() + " " + (c == Bean.class) + " " + (o.getClass() == c));
        try {
            Class.forName("no.such.Thing");
        } catch (ClassNotFoundException e) {
            System.out.println("ClassNotFoundException " + e.getMessage());
        }
        try {
            Marker.class.newInstance();
        } catch (InstantiationException e) {
            System.out.println("InstantiationException " + e.getMessage());
        }
        System.out.println(int.class + " " + int.class.isPrimitive() + " " + Integer.TYPE + " " + void.class + " "
                + String[].class.getComponentType() + " " + int[][].class.getComponentType().getName() + " "
                + boolean.class.getName() + " " + (int[].class == new int[0].getClass()));
        System.out.println(Runnable.class.isInterface() + " " + List.class.getSimpleName() + " "
                + Bean.class.getEnclosingClass() + " " + Marker.class.isInterface() + " " + Object.class.getSuperclass());
        String[] typed = new ArrayList<String>(Arrays.asList("x", "y")).toArray(new String[0]);
        System.out.println(typed.length + " " + typed.getClass().getSimpleName() + " " + typed.getClass().getName());
        Object grown = Arrays.copyOf(new Integer[] {1, 2}, 4);
        System.out.println(grown.getClass().getName() + " " + Arrays.toString((Integer[]) grown));
        Object made = java.lang.reflect.Array.newInstance(Bean.class, 3);
        System.out.println(made.getClass().getName() + " " + java.lang.reflect.Array.getLength(made) + " "
                + java.lang.reflect.Array.newInstance(long.class, 2).getClass().getName());
        System.out.println(Bean.class.isAssignableFrom(Object.class) + " " + Object.class.isAssignableFrom(Bean.class)
                + " " + Object[].class.isAssignableFrom(String[].class) + " " + Comparable.class.isAssignableFrom(String.class));
    }
}
