import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.lang.reflect.UndeclaredThrowableException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Dynamic proxies: every interface method (with primitive, wide and reference
 * arguments and results) reaches the handler with its Method and boxed
 * arguments; results are unboxed; exceptions pass or are wrapped as Java does.
 */
public class Proxies {

    interface Calculator {
        int add(int a, int b);

        long scale(long value, double factor);

        double half(float f);

        boolean test(char c, byte b, short s);

        String name();

        void record(String what, int[] values);

        Object echo(Object o);

        void risky() throws java.io.IOException;

        int broken();
    }

    interface Named {
        String name();

        char initial();
    }

    static final List<String> log = new ArrayList<String>();

    static class Handler implements InvocationHandler {
        public Object invoke(Object proxy, Method method, Object[] args) throws Throwable {
            String n = method.getName();
            log.add(n + (args == null ? "()" : Arrays.deepToString(args)) + " from "
                    + method.getDeclaringClass().getSimpleName());
            if (n.equals("add")) return (Integer) args[0] + (Integer) args[1];
            if (n.equals("scale")) return (long) ((Long) args[0] * (Double) args[1]);
            if (n.equals("half")) return (Float) args[0] / 2.0;
            if (n.equals("test")) return (Character) args[0] == 'y' && (Byte) args[1] == 1 && (Short) args[2] == 2;
            if (n.equals("name")) return "proxied";
            if (n.equals("initial")) return 'P';
            if (n.equals("echo")) return args[0];
            if (n.equals("risky")) throw new java.io.IOException("declared");
            if (n.equals("broken")) throw new Exception("undeclared");
            if (n.equals("toString")) return "Proxy[" + method.getDeclaringClass().getName() + "]";
            if (n.equals("hashCode")) return 1234;
            if (n.equals("equals")) return proxy == args[0];
            return null;
        }
    }

    public static void main(String[] args) throws Exception {
        Handler h = new Handler();
        Object p = Proxy.newProxyInstance(Proxies.class.getClassLoader(), new Class<?>[] {Calculator.class, Named.class}, h);
        Calculator c = (Calculator) p;
        Named n = (Named) p;
        System.out.println("add " + c.add(2, 40));
        System.out.println("scale " + c.scale(1000000000000L, 1.5));
        System.out.println("half " + c.half(5f));
        System.out.println("test " + c.test('y', (byte) 1, (short) 2) + " " + c.test('n', (byte) 1, (short) 2));
        System.out.println("name " + c.name() + " " + n.name() + " initial " + n.initial());
        c.record("values", new int[] {3, 4});
        System.out.println("echo " + c.echo("same") + " " + c.echo(null));
        System.out.println("toString " + p + " hashCode " + p.hashCode() + " equals " + p.equals(p) + " " + p.equals("x"));
        try {
            c.risky();
        } catch (java.io.IOException e) {
            System.out.println("declared exception passes: " + e.getMessage());
        }
        try {
            c.broken();
        } catch (UndeclaredThrowableException e) {
            System.out.println("undeclared wrapped: " + e.getUndeclaredThrowable().getMessage());
        }
        System.out.println("is proxy: " + Proxy.isProxyClass(p.getClass()) + " " + Proxy.isProxyClass(Proxies.class)
                + " handler same: " + (Proxy.getInvocationHandler(p) == h));
        System.out.println("instance of: " + (p instanceof Calculator) + " " + (p instanceof Named) + " "
                + (p instanceof Proxy) + " same class again: "
                + (Proxy.getProxyClass(Proxies.class.getClassLoader(), Calculator.class, Named.class) == p.getClass()));
        Runnable r = (Runnable) Proxy.newProxyInstance(null, new Class<?>[] {Runnable.class}, h);
        r.run();
        try {
            Proxy.newProxyInstance(null, new Class<?>[] {String.class}, h);
        } catch (IllegalArgumentException e) {
            System.out.println("not an interface: " + e.getMessage());
        }
        // A handler answering null for a primitive result.
        Calculator silent = (Calculator) Proxy.newProxyInstance(Proxies.class.getClassLoader(),
                new Class<?>[] {Calculator.class},
                new InvocationHandler() {
                    public Object invoke(Object proxy, Method method, Object[] a) {
                        return method.getName().equals("add") ? null : "wrong type";
                    }
                });
        try {
            silent.add(1, 2);
        } catch (NullPointerException e) {
            System.out.println("null for int result: NullPointerException");
        }
        try {
            silent.scale(1, 1);
        } catch (ClassCastException e) {
            System.out.println("String for long result: ClassCastException");
        }
        for (String line : log) {
            System.out.println(line);
        }
    }
}
