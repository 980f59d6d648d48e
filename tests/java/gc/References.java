import java.lang.ref.PhantomReference;
import java.lang.ref.Reference;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.SoftReference;
import java.lang.ref.WeakReference;

// Weak, soft and phantom references through collections. Referents are made
// in helper methods so that no dead local of main still names them.
public class References {
    static Object strong;
    static Object text;
    static Object temporary;

    static WeakReference<Object> weakTo(ReferenceQueue<Object> q) {
        return new WeakReference<Object>(new int[] {1, 2, 3}, q);
    }

    static PhantomReference<Object> phantomTo(ReferenceQueue<Object> q) {
        return new PhantomReference<Object>(new StringBuilder("phantom"), q);
    }

    static SoftReference<byte[]> softTo(int size) {
        byte[] data = new byte[size];
        data[size - 1] = 42;
        return new SoftReference<byte[]>(data);
    }

    public static void main(String[] args) {
        ReferenceQueue<Object> queue = new ReferenceQueue<Object>();

        // A weak reference to a strongly held object is left alone.
        strong = new Object();
        WeakReference<Object> held = new WeakReference<Object>(strong, queue);
        System.gc();
        System.out.println("held: kept " + (held.get() == strong) + ", enqueued " + held.isEnqueued()
                + ", queue empty " + (queue.poll() == null));

        // Unreachable referent: cleared, enqueued once, polled once. The
        // referent is held until just before the collection, so that no
        // collection triggered by an allocation clears it earlier.
        temporary = new int[] {1, 2, 3};
        WeakReference<Object> weak = new WeakReference<Object>(temporary, queue);
        System.out.println("weak before: " + (weak.get() != null) + " " + weak.isEnqueued());
        temporary = null;
        System.gc();
        boolean cleared = weak.get() == null;
        System.out.println("weak after gc: cleared " + cleared + ", enqueued " + weak.isEnqueued());
        Reference<?> polled = queue.poll();
        System.out.println("poll: same " + (polled == weak) + ", then empty " + (queue.poll() == null)
                + ", enqueued now " + weak.isEnqueued());
        System.gc();
        System.out.println("not enqueued twice: " + (queue.poll() == null) + ", enqueue() " + weak.enqueue());

        // Without a queue: cleared, never enqueued.
        WeakReference<Object> lonely = weakTo(null);
        System.gc();
        System.out.println("no queue: cleared " + (lonely.get() == null) + ", enqueued " + lonely.isEnqueued()
                + ", enqueue() " + lonely.enqueue());

        // clear() and enqueue() by hand.
        text = "text";
        WeakReference<Object> manual = new WeakReference<Object>(text, queue);
        manual.clear();
        System.out.println("manual: cleared " + (manual.get() == null) + ", enqueue() " + manual.enqueue()
                + ", again " + manual.enqueue() + ", polled " + (queue.poll() == manual));

        // A phantom reference never gives its referent and is enqueued once
        // the referent is unreachable.
        PhantomReference<Object> phantom = phantomTo(queue);
        System.out.println("phantom get: " + phantom.get());
        System.gc();
        System.out.println("phantom enqueued: " + phantom.isEnqueued() + ", polled " + (queue.poll() == phantom));
        phantom.clear();
        System.gc();

        // A soft reference survives ordinary collections.
        SoftReference<byte[]> soft = softTo(100000);
        System.gc();
        System.gc();
        byte[] data = soft.get();
        System.out.println("soft after gc: " + (data != null ? "kept, last byte " + data[data.length - 1] : "cleared"));
        System.out.println("held still: " + (held.get() == strong) + ", queue empty " + (queue.poll() == null));
    }
}
