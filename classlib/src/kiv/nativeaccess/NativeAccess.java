package kiv.nativeaccess;

/** Helpers for objects that own native peers. */
public final class NativeAccess {

    /** Extra frames Throwable.fillInStackTrace() leaves out once. */
    public static int ignoreNextFillStackTrace;

    private NativeAccess() {
    }

    public static native int refCount(int peer);

    public static native void unref(int peer);

    /** Gets or sets an int field (null name: the first slot); the value after the operation. */
    public static native int getSetVariable(Object obj, int value, boolean get, String fieldName);

    public static native Object getSetVariable(Object obj, Object value, boolean get, String fieldName);

    /** A new instance of c; its no-argument constructor runs when construct is true. */
    public static native Object createNewObject(Class<?> c, boolean construct);
}
