package java.util.concurrent;

/** A cancellable task whose result waiters get through get(). */
public class FutureTask<V> implements RunnableFuture<V> {

    private static final int NEW = 0;
    private static final int DONE = 1;
    private static final int FAILED = 2;
    private static final int CANCELLED = 3;

    private Callable<V> callable;
    private int state = NEW;
    private V result;
    private Throwable failure;
    private Thread runner;

    public FutureTask(Callable<V> callable) {
        if (callable == null) {
            throw new NullPointerException();
        }
        this.callable = callable;
    }

    public FutureTask(final Runnable runnable, final V result) {
        if (runnable == null) {
            throw new NullPointerException();
        }
        this.callable = new Callable<V>() {
            public V call() {
                runnable.run();
                return result;
            }
        };
    }

    public void run() {
        Callable<V> c;
        synchronized (this) {
            if (state != NEW || runner != null) {
                return;
            }
            runner = Thread.currentThread();
            c = callable;
        }
        try {
            V v = c.call();
            set(v);
        } catch (Throwable t) {
            setException(t);
        } finally {
            synchronized (this) {
                runner = null;
            }
            // A cancel that interrupted the task must not leak into the next
            // task of the same pool thread.
            if (isCancelled()) {
                Thread.interrupted();
            }
        }
    }

    /** Runs the task without setting its result, so it can run again; false when it failed or was cancelled. */
    protected boolean runAndReset() {
        Callable<V> c;
        synchronized (this) {
            if (state != NEW || runner != null) {
                return false;
            }
            runner = Thread.currentThread();
            c = callable;
        }
        try {
            c.call();
            return true;
        } catch (Throwable t) {
            setException(t);
            return false;
        } finally {
            synchronized (this) {
                runner = null;
            }
        }
    }

    protected void set(V v) {
        synchronized (this) {
            if (state != NEW) {
                return;
            }
            result = v;
            state = DONE;
            notifyAll();
        }
        done();
    }

    protected void setException(Throwable t) {
        synchronized (this) {
            if (state != NEW) {
                return;
            }
            failure = t;
            state = FAILED;
            notifyAll();
        }
        done();
    }

    protected void done() {
    }

    public boolean cancel(boolean mayInterruptIfRunning) {
        Thread r;
        synchronized (this) {
            if (state != NEW) {
                return false;
            }
            state = CANCELLED;
            r = runner;
            notifyAll();
        }
        if (mayInterruptIfRunning && r != null) {
            r.interrupt();
        }
        done();
        return true;
    }

    public synchronized boolean isCancelled() {
        return state == CANCELLED;
    }

    public synchronized boolean isDone() {
        return state != NEW;
    }

    private V report() throws ExecutionException {
        if (state == CANCELLED) {
            throw new CancellationException();
        }
        if (state == FAILED) {
            throw new ExecutionException(failure);
        }
        return result;
    }

    public synchronized V get() throws InterruptedException, ExecutionException {
        while (state == NEW) {
            wait();
        }
        return report();
    }

    public synchronized V get(long timeout, TimeUnit unit) throws InterruptedException, ExecutionException, TimeoutException {
        long deadline = System.currentTimeMillis() + unit.toMillis(timeout);
        while (state == NEW) {
            long left = deadline - System.currentTimeMillis();
            if (left <= 0) {
                throw new TimeoutException();
            }
            wait(left);
        }
        return report();
    }

    public String toString() {
        String s;
        synchronized (this) {
            s = state == NEW ? "[Not completed]" : state == DONE ? "[Completed normally]"
                : state == FAILED ? "[Completed exceptionally: " + failure + "]" : "[Cancelled]";
        }
        return super.toString() + s;
    }
}
