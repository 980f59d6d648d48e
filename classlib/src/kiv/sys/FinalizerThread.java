package kiv.sys;

import kiv.reflect.Method;
import kiv.reflect.Reflect;

/**
 * Runs finalize() of objects the collector found unreachable. The VM makes
 * this thread at boot without a constructor and starts it. It sleeps on its
 * own monitor; the collector wakes it when it queues objects.
 */
public final class FinalizerThread extends Thread {

    /** The oldest object waiting for finalization, or null. */
    private static native Object getNext();

    public FinalizerThread() {
        super("finalizer");
        setDaemon(true);
    }

    public void run() {
        synchronized (this) {
            while (true) {
                try {
                    Thread.sleep(1);
                    Object o = getNext();
                    if (o == null) {
                        wait();
                    } else {
                        finalizeObject(o);
                    }
                } catch (Throwable t) {
                    // A failing finalizer must not stop the others.
                }
            }
        }
    }

    private static void finalizeObject(Object o) {
        Reflect r = Reflect.nativeGetForObject(o);
        if (r == null) {
            return;
        }
        Method m = new Method();
        if (r.nativeGetMethodConstructor("finalize", "()V", 0, m, false)) {
            try {
                m.nativeInvoke(o, new Wrapper[0], new Wrapper());
            } catch (Throwable t) {
                // Exceptions thrown by finalize() are ignored, as in Java.
            }
        }
    }
}
