// A finalizable object that becomes unreachable is finalized once, on the
// finalizer thread; what it reaches survives with it; once resurrected and
// dropped again it is freed without a second finalize().
public class Finalization {
    static int finalized;
    static Tracked saved;

    static class Tracked {
        final int[] data = {10, 20, 30};

        protected void finalize() {
            finalized++;
            System.out.println("finalize: data " + data[0] + " " + data[1] + " " + data[2]
                    + ", on main thread " + (Thread.currentThread() == mainThread));
            saved = this;   // resurrection
        }
    }

    static Thread mainThread;

    static void makeGarbage() {
        new Tracked();
    }

    // Collections may keep an object a little longer than strictly needed
    // (a stale stack slot); a few rounds settle it.
    static void collectAndWait() throws InterruptedException {
        for (int i = 0; i < 10 && (finalized == 0 || saved == null); i++) {
            System.gc();
            Thread.sleep(10);
        }
    }

    public static void main(String[] args) throws InterruptedException {
        mainThread = Thread.currentThread();
        makeGarbage();
        collectAndWait();
        System.out.println("after first collection: finalized " + finalized + ", resurrected " + (saved != null));
        saved = null;
        for (int i = 0; i < 5; i++) {
            System.gc();
            Thread.sleep(10);
        }
        System.out.println("after dropping it again: finalized " + finalized);
    }
}
