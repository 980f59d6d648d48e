import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InterruptedIOException;
import java.io.InvalidClassException;
import java.io.InvalidObjectException;
import java.io.NotSerializableException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.UncheckedIOException;
import java.io.WriteAbortedException;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.UndeclaredThrowableException;
import java.net.URISyntaxException;
import java.nio.file.NoSuchFileException;
import java.text.ParseException;
import java.time.format.DateTimeParseException;
import java.util.ConcurrentModificationException;
import java.util.MissingResourceException;
import java.util.NoSuchElementException;
import java.util.concurrent.ExecutionException;
import java.util.regex.PatternSyntaxException;
import java.util.zip.CRC32;

/**
 * Exceptions in an object stream: the bytes (printed as CRC and hex) must
 * equal what the JDK writes, so the message, cause chain, frames and
 * suppressed exceptions pass between VMs. Every trace is set to fixed
 * frames, since the frames a VM records differ.
 */
public class SerialThrowables {

    enum Mode { ON, OFF }

    static boolean hex;

    /** Length and CRC of a stream; its bytes in hex too when run with the argument "hex". */
    static void dump(byte[] bytes) {
        CRC32 crc = new CRC32();
        crc.update(bytes, 0, bytes.length);
        System.out.println("  " + bytes.length + " bytes, crc " + Long.toHexString(crc.getValue()));
        StringBuilder line = new StringBuilder();
        for (int i = 0; hex && i < bytes.length; i++) {
            line.append(String.format("%02x", bytes[i] & 0xFF));
            if (i % 48 == 47 || i == bytes.length - 1) {
                System.out.println("  " + line);
                line.setLength(0);
            }
        }
    }

    static StackTraceElement[] frames(String where, int n) {
        StackTraceElement[] trace = new StackTraceElement[n];
        for (int i = 0; i < n; i++) {
            trace[i] = new StackTraceElement("app.Worker" + i, where + i, i == 1 ? null : "Worker" + i + ".java",
                    i == 2 ? -2 : 10 * i + 3);
        }
        return trace;
    }

    /** Gives t and every cause and suppressed exception below it a fixed trace. */
    static <T extends Throwable> T fix(T t) {
        for (Throwable e = t; e != null; e = e.getCause()) {
            e.setStackTrace(frames(e.getClass().getSimpleName(), 3));
            for (Throwable s : e.getSuppressed()) {
                fix(s);
            }
            if (e.getCause() == e) {
                break;
            }
        }
        return t;
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] b) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(b)).readObject();
    }

    static void describe(String indent, Throwable t) {
        System.out.println(indent + t.getClass().getName() + " message " + t.getMessage());
        StackTraceElement[] trace = t.getStackTrace();
        System.out.println(indent + "  frames " + trace.length + (trace.length > 0 ? " first " + trace[0] : ""));
        for (Throwable s : t.getSuppressed()) {
            describe(indent + "  suppressed: ", s);
        }
        if (t.getCause() != null) {
            describe(indent + "  cause: ", t.getCause());
        }
    }

    public static void main(String[] args) throws Exception {
        hex = args.length > 0 && args[0].equals("hex");
        IOException disk = new IOException("disk gone");
        IllegalStateException outer = new IllegalStateException("outer", disk);
        outer.addSuppressed(new IllegalArgumentException("first suppressed"));
        outer.addSuppressed(new ArithmeticException());
        RuntimeException explicitNull = new RuntimeException("no cause");
        explicitNull.initCause(null);
        Exception twoTraces = new Exception("shared frames");
        UncheckedIOException unchecked = new UncheckedIOException("wrapped", new NoSuchFileException("/a", "/b", "why"));
        InterruptedIOException timedOut = new InterruptedIOException("timed out");
        timedOut.bytesTransferred = 17;

        Throwable[] table = {
            outer, explicitNull, new Error(), twoTraces, unchecked, timedOut,
            new InvalidClassException("app.Thing", "bad uid"), new InvalidObjectException("invalid"),
            new NotSerializableException("app.Other"), new WriteAbortedException("aborted", new IOException("inner")),
            new InvocationTargetException(new NullPointerException("npe"), "invoked"),
            new UndeclaredThrowableException(new Exception("checked"), "undeclared"),
            new ClassNotFoundException("app.Missing", new LinkageError("linkage")),
            new ExceptionInInitializerError(new ArithmeticException("/ by zero")),
            new URISyntaxException("ht tp://x", "Illegal character", 2),
            new DateTimeParseException("Text could not be parsed", "2020-13-01", 5),
            new PatternSyntaxException("Unclosed group", "(a", 2),
            new MissingResourceException("no bundle", "app.Bundle", "key"),
            new ParseException("Unparseable date", 4), new NumberFormatException("For input string: \"x\""),
            new ExecutionException(new ConcurrentModificationException()),
            new NoSuchElementException(), new StackOverflowError(), new OutOfMemoryError("heap"),
            new ArrayIndexOutOfBoundsException(5), new ClassCastException("cast"),
            new EnumConstantNotPresentException(Mode.class, "RESTING"),
            new TypeNotPresentException("app.Type", null),
        };
        twoTraces.setStackTrace(frames("shared", 2));
        for (Throwable t : table) {
            if (t != twoTraces) {
                fix(t);
            }
            System.out.println(t.getClass().getName());
            byte[] bytes = write(t);
            dump(bytes);
            Throwable back = (Throwable) read(bytes);
            describe("  ", back);
        }

        // A graph: two references to one exception stay one object, a
        // suppressed exception that is also the cause of another is shared.
        IOException shared = fix(new IOException("shared"));
        RuntimeException a = fix(new RuntimeException("a", shared));
        RuntimeException b = fix(new RuntimeException("b"));
        b.addSuppressed(shared);
        byte[] graph = write(new Object[] {a, b, shared});
        System.out.println("graph");
        dump(graph);
        Object[] back = (Object[]) read(graph);
        Throwable sharedBack = (Throwable) back[2];
        System.out.println("  shared cause " + (((Throwable) back[0]).getCause() == sharedBack) + " shared suppressed "
                + (((Throwable) back[1]).getSuppressed()[0] == sharedBack));

        // A read-back exception prints its trace, suppressed and cause as usual.
        Throwable printed = (Throwable) read(write(outer));
        java.io.StringWriter text = new java.io.StringWriter();
        printed.printStackTrace(new java.io.PrintWriter(text));
        System.out.print(text.toString().replace("\r", ""));
        System.out.println("cause kept after read " + (printed.getCause() instanceof IOException)
                + ", initCause refused " + refusesInitCause(printed) + ", unset cause can be set "
                + !refusesInitCause((Throwable) read(write(fix(new Exception("free"))))));

        // Frames with loader and module names, as the JDK's own frames carry.
        StackTraceElement[] named = {
            new StackTraceElement("app", "mod", "1.2", "p.C", "run", "C.java", 7),
            new StackTraceElement(null, "java.base", "17", "java.lang.Thread", "run", "Thread.java", 833),
            new StackTraceElement("loader", null, null, "p.D", "go", null, -1),
        };
        Exception withModules = new Exception("modules");
        withModules.setStackTrace(named);
        Exception namedBack = (Exception) read(write(withModules));
        for (StackTraceElement e : namedBack.getStackTrace()) {
            System.out.println("frame " + e + " loader " + e.getClassLoaderName() + " module " + e.getModuleName()
                    + "@" + e.getModuleVersion() + " equal " + e.equals(named[java.util.Arrays.asList(
                    namedBack.getStackTrace()).indexOf(e)]));
        }
        dump(write(named[0]));
    }

    static boolean refusesInitCause(Throwable t) {
        try {
            t.initCause(new Error());
            return false;
        } catch (IllegalStateException e) {
            return true;
        }
    }
}
