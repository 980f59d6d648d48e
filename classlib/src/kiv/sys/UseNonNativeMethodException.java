package kiv.sys;

/** A native accelerator declined: the library uses its Java code instead. */
public class UseNonNativeMethodException extends RuntimeException {

    public UseNonNativeMethodException() {
        super();
    }

    public UseNonNativeMethodException(String message) {
        super(message);
    }
}
