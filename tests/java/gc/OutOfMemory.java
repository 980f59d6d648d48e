import java.util.ArrayList;
import java.util.List;

// Live data beyond the maximum heap: the allocation that cannot be satisfied
// raises OutOfMemoryError with the heap size and what it would have needed,
// the heap stays valid, and once the data is dropped the program goes on.
// Run with a maximum heap of 2000000 bytes (2031616 once rounded up to whole
// 64 KiB units).
public class OutOfMemory {
    static String describe(OutOfMemoryError e) {
        String m = e.getMessage();
        int comma = m.indexOf(", Need: ");
        long need = Long.parseLong(m.substring(comma + 8));
        return m.substring(0, comma) + ", Need above heap: " + (need > 2031616);
    }

    public static void main(String[] args) {
        // One request larger than the whole heap.
        try {
            byte[] huge = new byte[3000000];
            System.out.println("huge allocated?! " + huge.length);
        } catch (OutOfMemoryError e) {
            System.out.println("huge: " + describe(e));
        }

        // Many live blocks, none of them too big on its own.
        List<int[]> live = new ArrayList<int[]>();
        try {
            while (true) live.add(new int[25000]);
        } catch (OutOfMemoryError e) {
            System.out.println("live blocks: " + describe(e));
        }
        boolean intact = true;
        for (int k = 0; k < live.size(); k++) {
            int[] block = live.get(k);
            block[k % block.length] = k;
            intact &= block.length == 25000;
        }
        System.out.println("kept between 10 and 20 blocks: " + (live.size() >= 10 && live.size() <= 20) + ", intact: " + intact);
        live = null;

        // The memory comes back.
        List<int[]> again = new ArrayList<int[]>();
        for (int k = 0; k < 10; k++) again.add(new int[25000]);
        System.out.println("after dropping them: " + again.size() + " blocks");
    }
}
