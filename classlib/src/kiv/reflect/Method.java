package kiv.reflect;

import kiv.sys.Wrapper;

/** A method of a class. */
public class Method extends MethodConstructor {

    public Method() {
    }

    /**
     * Calls the method on target (ignored for static methods) with the
     * arguments; stores a returned value into result and returns it, or
     * null when the call could not be made. Exceptions thrown by the method
     * propagate to the caller.
     */
    public native Wrapper nativeInvoke(Object target, Wrapper[] arguments, Wrapper result);
}
