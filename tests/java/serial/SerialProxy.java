import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.NotSerializableException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.util.zip.CRC32;

/**
 * Proxy instances in an object stream: the proxy class goes as the names of
 * its interfaces and the instance as its handler, so the bytes (printed as
 * CRC and hex) must equal the JDK's, and reading makes a proxy class of the
 * reading VM for the same interfaces.
 */
public class SerialProxy {

    interface Greeter {
        String greet(String name);
    }

    interface Counter {
        int next();
    }

    /** A handler with state of its own, which travels with the proxy. */
    static class Recorder implements InvocationHandler, Serializable {
        private static final long serialVersionUID = 1L;
        String prefix;
        int calls;

        Recorder(String prefix) {
            this.prefix = prefix;
        }

        public Object invoke(Object proxy, Method m, Object[] args) {
            calls++;
            if (m.getName().equals("greet")) {
                return prefix + args[0] + " #" + calls;
            }
            if (m.getName().equals("next")) {
                return Integer.valueOf(calls * 10);
            }
            if (m.getName().equals("toString")) {
                return "proxy of " + prefix.trim();
            }
            if (m.getName().equals("hashCode")) {
                return Integer.valueOf(7);
            }
            return Boolean.valueOf(proxy == args[0]);
        }
    }

    /** Not serializable: a proxy that holds it cannot be written. */
    static class Plain implements InvocationHandler {
        public Object invoke(Object proxy, Method m, Object[] args) {
            return null;
        }
    }

    static void dump(String title, byte[] bytes) {
        CRC32 crc = new CRC32();
        crc.update(bytes, 0, bytes.length);
        System.out.println(title + ": " + bytes.length + " bytes, crc " + Long.toHexString(crc.getValue()));
        StringBuilder line = new StringBuilder();
        for (int i = 0; i < bytes.length; i++) {
            line.append(String.format("%02x", bytes[i] & 0xFF));
            if (i % 48 == 47 || i == bytes.length - 1) {
                System.out.println("  " + line);
                line.setLength(0);
            }
        }
    }

    static byte[] write(Object... objects) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        for (Object o : objects) {
            out.writeObject(o);
        }
        out.close();
        return bytes.toByteArray();
    }

    public static void main(String[] args) throws Exception {
        ClassLoader loader = SerialProxy.class.getClassLoader();
        Recorder recorder = new Recorder("hello ");
        Greeter greeter = (Greeter) Proxy.newProxyInstance(loader, new Class<?>[] {Greeter.class}, recorder);
        System.out.println("before: " + greeter.greet("ada"));
        Object both = Proxy.newProxyInstance(loader, new Class<?>[] {Greeter.class, Counter.class},
                new Recorder("hi "));
        // Two proxies of one class share its descriptor; the handler is shared too.
        Greeter second = (Greeter) Proxy.newProxyInstance(loader, new Class<?>[] {Greeter.class}, recorder);

        byte[] bytes = write(greeter, both, second, greeter);
        dump("proxies", bytes);

        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes));
        Greeter g = (Greeter) in.readObject();
        Object b = in.readObject();
        Greeter s = (Greeter) in.readObject();
        Object again = in.readObject();
        System.out.println("is proxy " + Proxy.isProxyClass(g.getClass()) + ", handler state kept: " + g.greet("bob"));
        System.out.println("same class for same interfaces " + (g.getClass() == s.getClass())
                + ", shared handler " + (Proxy.getInvocationHandler(g) == Proxy.getInvocationHandler(s))
                + ", back-reference " + (again == g));
        System.out.println("two interfaces: " + ((Greeter) b).greet("cy") + ", " + ((Counter) b).next() + ", " + b);
        System.out.println("equals through handler " + g.equals(g) + " hash " + g.hashCode());

        try {
            write(Proxy.newProxyInstance(loader, new Class<?>[] {Counter.class}, new Plain()));
            System.out.println("written?");
        } catch (NotSerializableException e) {
            System.out.println("plain handler: " + e);
        }
    }
}
