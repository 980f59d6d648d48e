package kiv.sys;

/**
 * Services of the virtual machine itself. Run as a main class (the default
 * when no application is named) it says that there is nothing to run and
 * ends with status 1.
 */
public final class Vm {

    public static final int DEBUG_START_OBJECT_CREATION = 16;
    public static final int DEBUG_END_OBJECT_CREATION = 17;
    public static final int DEBUG_STACK_TRACE = 18;
    public static final int DEBUG_START_STACK_TRACE_FOR_CLASS = 19;
    public static final int DEBUG_END_STACK_TRACE_FOR_CLASS = 20;

    public static final int SIGNAL_OP_SUPPORTED = 0;
    public static final int SIGNAL_OP_HANDLED = 1;
    public static final int SIGNAL_OP_GET = 3;
    public static final int SIGNAL_OP_STARTUP = 4;

    public static final int GET_SET_PARAMATER_PEN_MOVE_BUFFER_TIME = 100;
    public static final int GET_SET_PARAMATER_RESIZE_BUFFER_TIME = 101;
    public static final int GET_SET_PARAMATER_PAINT_BUFFER_TIME = 102;

    private Vm() {
    }

    /** The class path text for "java.class.path", else null. */
    public static native String getNativeProperty(String name);

    /** A native stream of a resource, or 0 when it does not exist. */
    public static native int getStreamedResource(Class<?> owner, String name, boolean wantFile);

    /** The chars of a String, or a new String sharing the given chars. */
    public static native Object stringChars(char[] chars, String string);

    public static native String trackObject(int trackKey, int value, Thread caller);

    public static native boolean checkSystemThread(Thread thread);

    public static native void doCallBack(CallBack target, Object data);

    public static native int getSetVMValue(int type, int value, boolean get);

    public static native void debug(int op, Object obj);

    /** Ends the start-up wait cursor and splash. */
    public static native void nativeAppStarted();

    public static native int signalOperation(int op, int value);

    public static native int threadHandlerOp(int op, int value);

    /** The key under which trackObject follows o. */
    public static int getTrackKey(Object o) {
        return ~System.identityHashCode(o);
    }

    public static void main(String[] args) {
        System.err.println("Error: no main class to run (kiv -help shows how to name one)");
        System.exit(1);
    }
}
