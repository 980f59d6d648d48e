package java.lang;

/**
 * The running VM. The process ends only through fullExit: the VM never stops
 * by itself when the last thread ends.
 */
public class Runtime {

    private static final Runtime RUNTIME = new Runtime();

    private Runtime() {
    }

    /** Ends the process with the given status. */
    private static native void fullExit(int status);

    public static Runtime getRuntime() {
        return RUNTIME;
    }

    public void exit(int status) {
        try {
            System.flushStandardStreams();
        } catch (Throwable t) {
            // The process ends regardless.
        }
        fullExit(status);
    }

    public void halt(int status) {
        fullExit(status);
    }

    public int availableProcessors() {
        return 1;
    }

    /** Heap figures in bytes: 0 committed, 1 free within that, 2 the most the heap may grow to. */
    private static native long heapSize(int which);

    public long totalMemory() {
        return heapSize(0);
    }

    public long freeMemory() {
        return heapSize(1);
    }

    public long maxMemory() {
        return heapSize(2);
    }

    public void gc() {
        System.gc();
    }

    public void runFinalization() {
    }
}
