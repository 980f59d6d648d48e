package java.util.concurrent.locks;

import java.util.concurrent.TimeUnit;

/**
 * A reentrant mutual exclusion lock. Its state (owner and hold count) lives
 * in an inner synchronizer and is guarded by that object's monitor; threads
 * that must wait for the lock or a condition wait on that monitor, so they
 * cost nothing while they wait.
 */
public class ReentrantLock implements Lock, java.io.Serializable {

    private static final long serialVersionUID = 7373984872572414699L;

    /**
     * The lock's state (the hold count) and the monitor its waiting threads
     * wait on. Only the hold count goes into a stream; a lock read back is
     * unlocked.
     */
    abstract static class Sync extends AbstractQueuedSynchronizer {
        private static final long serialVersionUID = -5179523762034025860L;

        private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
            s.defaultReadObject();
            setState(0);
        }
    }

    static final class NonfairSync extends Sync {
        private static final long serialVersionUID = 7316153563782823691L;
    }

    static final class FairSync extends Sync {
        private static final long serialVersionUID = -3000897897090466540L;
    }

    private final Sync sync;

    public ReentrantLock() {
        this(false);
    }

    public ReentrantLock(boolean fair) {
        sync = fair ? new FairSync() : new NonfairSync();
    }

    public void lock() {
        synchronized (sync) {
            try {
                sync.acquire(0, false);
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
            sync.acquire(0, true);
        }
    }

    public boolean tryLock() {
        synchronized (sync) {
            Thread me = Thread.currentThread();
            if (sync.owner() == null || sync.owner() == me) {
                sync.take(me);
                sync.setState(sync.getState() + 1);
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
            return sync.acquire(System.currentTimeMillis() + ms, true);
        }
    }

    public void unlock() {
        synchronized (sync) {
            if (sync.owner() != Thread.currentThread()) {
                throw new IllegalMonitorStateException();
            }
            int holds = sync.getState() - 1;
            sync.setState(holds);
            if (holds == 0) {
                sync.take(null);
                sync.notifyAll();
            }
        }
    }

    public Condition newCondition() {
        return sync.new ConditionObject();
    }

    public int getHoldCount() {
        synchronized (sync) {
            return sync.owner() == Thread.currentThread() ? sync.getState() : 0;
        }
    }

    public boolean isHeldByCurrentThread() {
        synchronized (sync) {
            return sync.owner() == Thread.currentThread();
        }
    }

    public boolean isLocked() {
        synchronized (sync) {
            return sync.owner() != null;
        }
    }

    public final boolean isFair() {
        return sync instanceof FairSync;
    }

    public final boolean hasQueuedThreads() {
        synchronized (sync) {
            return sync.waiting > 0;
        }
    }

    public final int getQueueLength() {
        synchronized (sync) {
            return sync.waiting;
        }
    }

    protected Thread getOwner() {
        synchronized (sync) {
            return sync.owner();
        }
    }

    public String toString() {
        Thread o = getOwner();
        return super.toString() + (o == null ? "[Unlocked]" : "[Locked by thread " + o.getName() + "]");
    }

}
