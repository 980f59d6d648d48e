import java.lang.reflect.*;

// Static initialisers started by reflection run in the calling thread like
// those started by bytecode: they may sleep and wait, and a second thread
// that needs the class meanwhile waits until the initialiser has finished
// and then sees the finished statics. Covers Class.forName (both forms),
// static field get and set, static Method.invoke, Constructor.newInstance
// and Class.newInstance; Array.newInstance and Class.forName(name, false, ..)
// initialise nothing.
public class ReflectiveInit {
    static final Object SIGNAL = new Object();
    static volatile boolean signalled;
    static final StringBuffer log = new StringBuffer();

    static void pause(int ms) {
        try {
            Thread.sleep(ms);
        } catch (InterruptedException e) {
            log.append("interrupted ");
        }
    }

    static class ByName {
        static int a, b;
        static {
            a = 1;
            pause(40);
            synchronized (SIGNAL) {
                while (!signalled) {
                    try {
                        SIGNAL.wait();
                    } catch (InterruptedException e) {
                        break;
                    }
                }
            }
            b = 2;
        }
    }

    static class ByField {
        static int value;
        static {
            pause(30);
            value = 5;
        }
    }

    static class BySetField {
        public static int value = 1;
        static {
            pause(10);
            log.append("BySetField init ");
        }
    }

    static class ByMethod {
        static int base;
        static {
            pause(30);
            base = 100;
        }

        public static int plus(int x) {
            return base + x;
        }
    }

    public static class ByConstructor {
        static int made;
        static {
            pause(30);
            made = 10;
        }

        public ByConstructor() {
            made++;
        }
    }

    static class ByNewInstance {
        static String state = "before";
        static {
            pause(20);
            state = "initialised";
        }

        public ByNewInstance() {
        }
    }

    static class Untouched {
        static {
            log.append("Untouched initialised! ");
        }
    }

    static class Failing {
        static int value = 1 / Integer.parseInt("0");
    }

    static Untouched[] takes(Untouched u) {
        return null;
    }

    public static void main(String[] args) throws Exception {
        final String[] seen = new String[6];
        // Looking at classes is no active use.
        Method takes = ReflectiveInit.class.getDeclaredMethod("takes", Untouched.class);
        System.out.println("nested " + ReflectiveInit.class.getDeclaredClasses().length + ", "
                + takes.getParameterTypes()[0].getSimpleName() + " -> " + takes.getReturnType().getSimpleName()
                + ", log [" + log + "]");

        // Class.forName(String): the initialiser sleeps and waits for another
        // thread's notification; a reader needing the class meanwhile waits.
        Thread notifier = new Thread() {
            public void run() {
                pause(20);
                synchronized (SIGNAL) {
                    signalled = true;
                    SIGNAL.notifyAll();
                }
            }
        };
        notifier.start();
        Thread r0 = new Thread() {
            public void run() {
                pause(10);
                seen[0] = ByName.a + "," + ByName.b;
            }
        };
        r0.start();
        Class<?> c = Class.forName("ReflectiveInit$ByName");
        System.out.println("forName " + c.getName() + " a=" + ByName.a + " b=" + ByName.b);
        r0.join();
        notifier.join();
        System.out.println("reader during forName saw " + seen[0]);

        // Static field read and write by reflection.
        Thread r1 = new Thread() {
            public void run() {
                pause(5);
                seen[1] = "value=" + ByField.value;
            }
        };
        r1.start();
        Field f = ByField.class.getDeclaredField("value");
        System.out.println("field get " + f.getInt(null));
        r1.join();
        System.out.println("reader during field get saw " + seen[1]);
        Field g = BySetField.class.getField("value");
        g.setInt(null, 9);
        System.out.println(log + "field set then " + BySetField.value);

        // A static method by reflection.
        Thread r2 = new Thread() {
            public void run() {
                pause(5);
                seen[2] = "base=" + ByMethod.base;
            }
        };
        r2.start();
        Method m = ByMethod.class.getMethod("plus", int.class);
        System.out.println("invoke " + m.invoke(null, 5));
        r2.join();
        System.out.println("reader during invoke saw " + seen[2]);

        // Constructor.newInstance and Class.newInstance.
        Constructor<ByConstructor> k = ByConstructor.class.getConstructor();
        k.newInstance();
        System.out.println("constructor made " + ByConstructor.made);
        Object o = Class.forName("ReflectiveInit$ByNewInstance", false, ReflectiveInit.class.getClassLoader())
                .newInstance();
        System.out.println("newInstance " + o.getClass().getSimpleName() + " " + ByNewInstance.state);

        // No active use: nothing runs.
        Object array = Array.newInstance(Untouched.class, 3);
        Class<?> u = Class.forName("ReflectiveInit$Untouched", false, ReflectiveInit.class.getClassLoader());
        System.out.println("array " + array.getClass().getSimpleName() + " class " + u.getSimpleName()
                + " log [" + log + "]");
        Class.forName("ReflectiveInit$Untouched", true, ReflectiveInit.class.getClassLoader());
        System.out.println("after forName(true): [" + log + "]");

        // A failing initialiser reached through forName: wrapped the first
        // time, NoClassDefFoundError afterwards.
        for (int i = 0; i < 2; i++) {
            try {
                Class.forName("ReflectiveInit$Failing");
            } catch (Throwable t) {
                System.out.println(t instanceof ExceptionInInitializerError
                        ? t.getClass().getName() + " caused by " + t.getCause().getClass().getName()
                        : t.getClass().getName() + ": " + t.getMessage());
            }
        }
    }
}
