package java.util.concurrent.locks;

import java.util.ArrayList;
import java.util.concurrent.TimeUnit;

/**
 * A reentrant mutual exclusion lock. Its state is guarded by the monitor of
 * an inner object; threads that must wait for the lock or a condition wait
 * on that monitor, so they cost nothing while they wait.
 */
public class ReentrantLock implements Lock, java.io.Serializable {

    private final Object sync = new Object();
    private final boolean fair;
    private Thread owner;
    private int holds;
    private int waiting;

    public ReentrantLock() {
        this(false);
    }

    public ReentrantLock(boolean fair) {
        this.fair = fair;
    }

    // With `sync` held: waits at most `deadline` (ms of the clock, 0 = none)
    // for the lock; false when the time ran out.
    private boolean acquire(long deadline, boolean interruptible) throws InterruptedException {
        Thread me = Thread.currentThread();
        if (owner == me) {
            holds++;
            return true;
        }
        boolean interrupted = false;
        waiting++;
        try {
            while (owner != null) {
                long left = 0;
                if (deadline != 0) {
                    left = deadline - System.currentTimeMillis();
                    if (left <= 0) {
                        return false;
                    }
                }
                try {
                    sync.wait(left);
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
        owner = me;
        holds = 1;
        return true;
    }

    public void lock() {
        synchronized (sync) {
            try {
                acquire(0, false);
            } catch (InterruptedException e) {
                throw new IllegalStateException(e.toString());
            }
        }
    }

    public void lockInterruptibly() throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        synchronized (sync) {
            acquire(0, true);
        }
    }

    public boolean tryLock() {
        synchronized (sync) {
            Thread me = Thread.currentThread();
            if (owner == null || owner == me) {
                owner = me;
                holds++;
                return true;
            }
            return false;
        }
    }

    public boolean tryLock(long time, TimeUnit unit) throws InterruptedException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        long ms = unit.toMillis(time);
        synchronized (sync) {
            if (ms <= 0) {
                return tryLock();
            }
            return acquire(System.currentTimeMillis() + ms, true);
        }
    }

    public void unlock() {
        synchronized (sync) {
            if (owner != Thread.currentThread()) {
                throw new IllegalMonitorStateException();
            }
            if (--holds == 0) {
                owner = null;
                sync.notifyAll();
            }
        }
    }

    public Condition newCondition() {
        return new ConditionObject();
    }

    public int getHoldCount() {
        synchronized (sync) {
            return owner == Thread.currentThread() ? holds : 0;
        }
    }

    public boolean isHeldByCurrentThread() {
        synchronized (sync) {
            return owner == Thread.currentThread();
        }
    }

    public boolean isLocked() {
        synchronized (sync) {
            return owner != null;
        }
    }

    public final boolean isFair() {
        return fair;
    }

    public final boolean hasQueuedThreads() {
        synchronized (sync) {
            return waiting > 0;
        }
    }

    public final int getQueueLength() {
        synchronized (sync) {
            return waiting;
        }
    }

    protected Thread getOwner() {
        synchronized (sync) {
            return owner;
        }
    }

    public String toString() {
        Thread o = getOwner();
        return super.toString() + (o == null ? "[Unlocked]" : "[Locked by thread " + o.getName() + "]");
    }

    /** A condition of this lock: waiters are signalled in the order they came. */
    private final class ConditionObject implements Condition {
        private final ArrayList<boolean[]> waiters = new ArrayList<boolean[]>();

        // Gives up the lock, waits for a signal (or the deadline, or an
        // interrupt), then takes the lock again with the same hold count.
        private boolean await(long deadline, boolean interruptible) throws InterruptedException {
            synchronized (sync) {
                Thread me = Thread.currentThread();
                if (owner != me) {
                    throw new IllegalMonitorStateException();
                }
                int saved = holds;
                boolean[] signalled = new boolean[1];
                waiters.add(signalled);
                owner = null;
                holds = 0;
                sync.notifyAll();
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
                        sync.wait(left);
                    } catch (InterruptedException e) {
                        if (interruptible) {
                            interrupt = e;
                            break;
                        }
                        me.interrupt();
                    }
                }
                waiters.remove(signalled);
                boolean wasInterrupted = Thread.interrupted();
                acquire(0, false);
                holds = saved;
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
            synchronized (sync) {
                if (owner != Thread.currentThread()) {
                    throw new IllegalMonitorStateException();
                }
                for (boolean[] w : waiters) {
                    if (!w[0]) {
                        w[0] = true;
                        sync.notifyAll();
                        return;
                    }
                }
            }
        }

        public void signalAll() {
            synchronized (sync) {
                if (owner != Thread.currentThread()) {
                    throw new IllegalMonitorStateException();
                }
                for (boolean[] w : waiters) {
                    w[0] = true;
                }
                sync.notifyAll();
            }
        }
    }
}
