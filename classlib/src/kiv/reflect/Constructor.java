package kiv.reflect;

import kiv.sys.Wrapper;

/** A constructor of a class. */
public class Constructor extends MethodConstructor {

    public Constructor() {
    }

    /** Makes a new instance and runs this constructor on it; null on failure. */
    public native Object nativeNewInstance(Wrapper[] arguments);
}
