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

    public long totalMemory() {
        return kiv.sys.Vm.getSetVMValue(202, 0, true) & 0xffffffffL;
    }

    public long freeMemory() {
        return totalMemory() / 4;
    }

    public long maxMemory() {
        return totalMemory();
    }

    public void gc() {
        System.gc();
    }

    public void runFinalization() {
    }
}
