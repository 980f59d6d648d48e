package java.lang.reflect;

/** Thrown by a proxy method whose handler threw a checked exception the method does not declare. */
public class UndeclaredThrowableException extends RuntimeException {

    private Throwable undeclaredThrowable;

    public UndeclaredThrowableException(Throwable undeclaredThrowable) {
        super((Throwable) null);
        this.undeclaredThrowable = undeclaredThrowable;
    }

    public UndeclaredThrowableException(Throwable undeclaredThrowable, String s) {
        super(s, null);
        this.undeclaredThrowable = undeclaredThrowable;
    }

    public Throwable getUndeclaredThrowable() {
        return undeclaredThrowable;
    }

    public Throwable getCause() {
        return undeclaredThrowable;
    }
}
