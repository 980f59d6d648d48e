import kiv.sys.Vm;

/**
 * The heap limits of kiv.sys.Vm.getSetVMValue (kiv's own service, so
 * HeapLimits.expected is written by hand): 204 the maximum heap size, 205 the
 * minimum, 206 the present size, all in KiB. Lowering the maximum makes the
 * heap give memory back and refuse to grow past it; raising it again lets the
 * heap grow up to the -Xmx reservation; raising the minimum grows the heap.
 */
public class HeapLimits {
    static final int MAX = 204, MIN = 205, SIZE = 206;
    static Object keep;

    static int get(int code) {
        return Vm.getSetVMValue(code, 0, true);
    }

    static int set(int code, int kib) {
        return Vm.getSetVMValue(code, kib, false);
    }

    static String allocate(int megabytes) {
        try {
            keep = new byte[megabytes << 20];
            return "allocated " + megabytes + "M";
        } catch (OutOfMemoryError e) {
            return "OutOfMemoryError for " + megabytes + "M";
        }
    }

    public static void main(String[] args) {
        int reservation = get(MAX);
        System.out.println("maximum is the -Xmx size: " + reservation);
        System.out.println("maxMemory agrees: " + (Runtime.getRuntime().maxMemory() / 1024 == reservation));

        keep = null;
        System.out.println("lowered to " + set(MAX, 4096));
        System.out.println("heap within it: " + (get(SIZE) <= 4096) + ", maxMemory " + Runtime.getRuntime().maxMemory() / 1024);
        System.out.println(allocate(1));
        System.out.println(allocate(8));

        System.out.println("raised to " + set(MAX, 65536));
        System.out.println(allocate(8));
        System.out.println("heap grew: " + (get(SIZE) > 8192));
        System.out.println("beyond the reservation: " + set(MAX, 1 << 30));

        keep = null;
        System.out.println("minimum set to " + set(MIN, 16384));
        System.out.println("heap at least the minimum: " + (get(SIZE) >= 16384));
        System.out.println("minimum above the maximum: " + set(MIN, 1 << 30));
        System.out.println("negative changes nothing: " + set(MAX, -5) + " " + set(MIN, -5));
        System.out.println("lowering the maximum lowers the minimum: " + set(MAX, 2048) + " " + get(MIN));
    }
}
