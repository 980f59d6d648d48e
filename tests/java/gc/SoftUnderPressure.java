import java.lang.ref.SoftReference;

import kiv.sys.WeakSet;

// Soft references and soft weak sets hold their objects through ordinary
// collections and give them up only to the last-chance collection of an
// allocation that cannot be satisfied otherwise. Run with a maximum heap of
// 2000000 bytes.
public class SoftUnderPressure {
    static SoftReference<int[]> softTo(int length) {
        return new SoftReference<int[]>(new int[length]);
    }

    static void addBlock(WeakSet set, int length) {
        set.add(new int[length]);
    }

    public static void main(String[] args) {
        SoftReference<int[]> soft = softTo(200000);   // 800 KB
        WeakSet softSet = new WeakSet(true);
        addBlock(softSet, 50000);                    // 200 KB
        System.gc();
        System.out.println("after System.gc: soft kept " + (soft.get() != null) + ", set size " + softSet.size());

        // Fits only once the soft objects are gone.
        int[] big = new int[300000];                 // 1.2 MB
        big[big.length - 1] = 7;
        System.out.println("big allocated: " + big[big.length - 1]);
        System.out.println("after the pressure: soft cleared " + (soft.get() == null) + ", set size " + softSet.size());
    }
}
