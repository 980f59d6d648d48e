import kiv.sys.Vm;

/**
 * kiv.sys.Vm.getSetVMValue, a service of kiv's own library: the JDK has no
 * such class, so VmValues.expected is written by hand. Stored values come
 * back, the live object count rises with each new object, and the counts of
 * threads, heap bytes and class memory are live figures.
 */
public class VmValues {
    static Object keep;

    public static void main(String[] args) {
        for (int code = 100; code <= 102; code++) {
            Vm.getSetVMValue(code, code * 7, false);
        }
        System.out.println("stored: " + Vm.getSetVMValue(100, 0, true) + " " + Vm.getSetVMValue(101, 0, true) + " "
                + Vm.getSetVMValue(102, 0, true));
        System.out.println("simulate flag: " + Vm.getSetVMValue(2, 5, false) + " " + Vm.getSetVMValue(2, 0, true));
        int before = Vm.getSetVMValue(200, 0, true);
        keep = new Object();
        int after = Vm.getSetVMValue(200, 0, true);
        System.out.println("one more live object: " + (after - before));
        System.out.println("threads at least 1: " + (Vm.getSetVMValue(201, 0, true) >= 1));
        keep = new byte[100000];
        // (A collection may run meanwhile and compact, so only the array's own size is certain.)
        System.out.println("heap bytes hold the array: " + (Vm.getSetVMValue(202, 0, true) >= 100000));
        System.out.println("class memory used: " + (Vm.getSetVMValue(203, 0, true) > 0));
        int flags = Vm.getSetVMValue(4, 0, true);
        Vm.getSetVMValue(20, 0x40000000, false);
        boolean set = (Vm.getSetVMValue(4, 0, true) & 0x40000000) != 0;
        Vm.getSetVMValue(21, 0x40000000, false);
        System.out.println("flag set then cleared: " + set + " " + (Vm.getSetVMValue(4, 0, true) == flags));
        System.out.println("unknown code: " + Vm.getSetVMValue(999, 1, true));
    }
}
