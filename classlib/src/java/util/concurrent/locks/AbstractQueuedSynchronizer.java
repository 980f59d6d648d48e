package java.util.concurrent.locks;

import java.util.ArrayList;
import java.util.concurrent.TimeUnit;

/**
 * The state word of a synchronizer, read and changed under the object's
 * monitor, and the exclusive lock the library's locks build on it: the owner
 * thread and the hold count (the state). Waiting threads, those of the
 * conditions too, wait on that monitor. The state is what a stream carries.
 */
public abstract class AbstractQueuedSynchronizer extends AbstractOwnableSynchronizer {

    private static final long serialVersionUID = 7373984972572414691L;

    private volatile int state;
    /** Threads waiting for the exclusive lock. */
    transient int waiting;

    protected AbstractQueuedSynchronizer() {
    }

    protected final int getState() {
        return state;
    }

    protected final void setState(int newState) {
        state = newState;
    }

    protected final synchronized boolean compareAndSetState(int expect, int update) {
        if (state != expect) {
            return false;
        }
        state = update;
        return true;
    }

    final Thread owner() {
        return getExclusiveOwnerThread();
    }

    final void take(Thread t) {
        setExclusiveOwnerThread(t);
    }

    // With this object's monitor held: waits at most `deadline` (ms of the
    // clock, 0 = none) for the exclusive lock; false when the time ran out.
    final boolean acquire(long deadline, boolean interruptible) throws InterruptedException {
        Thread me = Thread.currentThread();
        if (getExclusiveOwnerThread() == me) {
            setState(getState() + 1);
            return true;
        }
        boolean interrupted = false;
        waiting++;
        try {
            while (getExclusiveOwnerThread() != null) {
                long left = 0;
                if (deadline != 0) {
                    left = deadline - System.currentTimeMillis();
                    if (left <= 0) {
                        return false;
                    }
                }
                try {
                    wait(left);
                } catch (InterruptedException e) {
                    if (interruptible) {
                        throw e;
                    }
                    interrupted = true;
                }
            }
        } finally {
            waiting--;
            if (interrupted) {
                me.interrupt();
            }
        }
        setExclusiveOwnerThread(me);
        setState(1);
        return true;
    }

    /** A condition of this synchronizer's lock: waiters are signalled in the order they came. */
    public class ConditionObject implements Condition, java.io.Serializable {
        private static final long serialVersionUID = 1173984872572414699L;

        private transient ArrayList<boolean[]> waiters = new ArrayList<boolean[]>();

        public ConditionObject() {
        }

        // Conditions read from a stream start without waiters.
        private ArrayList<boolean[]> waiters() {
            if (waiters == null) {
                waiters = new ArrayList<boolean[]>();
            }
            return waiters;
        }

        // Gives up the lock, waits for a signal (or the deadline, or an
        // interrupt), then takes the lock again with the same hold count.
        private boolean await(long deadline, boolean interruptible) throws InterruptedException {
            synchronized (AbstractQueuedSynchronizer.this) {
                Thread me = Thread.currentThread();
                if (getExclusiveOwnerThread() != me) {
                    throw new IllegalMonitorStateException();
                }
                int saved = getState();
                boolean[] signalled = new boolean[1];
                waiters().add(signalled);
                setExclusiveOwnerThread(null);
                setState(0);
                AbstractQueuedSynchronizer.this.notifyAll();
                InterruptedException interrupt = null;
                boolean timedOut = false;
                while (!signalled[0]) {
                    long left = 0;
                    if (deadline != 0) {
                        left = deadline - System.currentTimeMillis();
                        if (left <= 0) {
                            timedOut = true;
                            break;
                        }
                    }
                    try {
                        AbstractQueuedSynchronizer.this.wait(left);
                    } catch (InterruptedException e) {
                        if (interruptible) {
                            interrupt = e;
                            break;
                        }
                        me.interrupt();
                    }
                }
                waiters().remove(signalled);
                boolean wasInterrupted = Thread.interrupted();
                acquire(0, false);
                setState(saved);
                if (wasInterrupted) {
                    me.interrupt();
                }
                if (interrupt != null) {
                    Thread.interrupted();
                    throw interrupt;
                }
                return !timedOut;
            }
        }

        public void await() throws InterruptedException {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            await(0, true);
        }

        public void awaitUninterruptibly() {
            try {
                await(0, false);
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }

        public long awaitNanos(long nanosTimeout) throws InterruptedException {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            long start = System.nanoTime();
            long ms = Math.max(1, nanosTimeout / 1000000L);
            if (nanosTimeout <= 0) {
                return nanosTimeout;
            }
            await(System.currentTimeMillis() + ms, true);
            return nanosTimeout - (System.nanoTime() - start);
        }

        public boolean await(long time, TimeUnit unit) throws InterruptedException {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            long ms = unit.toMillis(time);
            if (ms <= 0 && time > 0) {
                ms = 1;
            }
            if (ms <= 0) {
                return false;
            }
            return await(System.currentTimeMillis() + ms, true);
        }

        public void signal() {
            synchronized (AbstractQueuedSynchronizer.this) {
                if (getExclusiveOwnerThread() != Thread.currentThread()) {
                    throw new IllegalMonitorStateException();
                }
                for (boolean[] w : waiters()) {
                    if (!w[0]) {
                        w[0] = true;
                        AbstractQueuedSynchronizer.this.notifyAll();
                        return;
                    }
                }
            }
        }

        public void signalAll() {
            synchronized (AbstractQueuedSynchronizer.this) {
                if (getExclusiveOwnerThread() != Thread.currentThread()) {
                    throw new IllegalMonitorStateException();
                }
                for (boolean[] w : waiters()) {
                    w[0] = true;
                }
                AbstractQueuedSynchronizer.this.notifyAll();
            }
        }
    }
}
