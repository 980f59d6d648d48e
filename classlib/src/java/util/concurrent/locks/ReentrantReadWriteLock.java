package java.util.concurrent.locks;

import java.util.HashMap;
import java.util.concurrent.TimeUnit;

/**
 * A read-write lock: many readers or one writer. Both locks are reentrant;
 * the writer may also take the read lock (downgrading), a reader may not
 * take the write lock. State lives under the monitor of an inner object.
 */
public class ReentrantReadWriteLock implements ReadWriteLock, java.io.Serializable {

    private final Object sync = new Object();
    private final boolean fair;
    private Thread writer;
    private int writeHolds;
    private final HashMap<Thread, int[]> readHolds = new HashMap<Thread, int[]>();
    private int readers;
    private int waitingWriters;
    private final ReadLock readLock = new ReadLock();
    private final WriteLock writeLock = new WriteLock();

    public ReentrantReadWriteLock() {
        this(false);
    }

    public ReentrantReadWriteLock(boolean fair) {
        this.fair = fair;
    }

    public ReadLock readLock() {
        return readLock;
    }

    public WriteLock writeLock() {
        return writeLock;
    }

    public final boolean isFair() {
        return fair;
    }

    public int getReadLockCount() {
        synchronized (sync) {
            return readers;
        }
    }

    public boolean isWriteLocked() {
        synchronized (sync) {
            return writer != null;
        }
    }

    public boolean isWriteLockedByCurrentThread() {
        synchronized (sync) {
            return writer == Thread.currentThread();
        }
    }

    public int getWriteHoldCount() {
        synchronized (sync) {
            return writer == Thread.currentThread() ? writeHolds : 0;
        }
    }

    public int getReadHoldCount() {
        synchronized (sync) {
            int[] n = readHolds.get(Thread.currentThread());
            return n == null ? 0 : n[0];
        }
    }

    // Waits until `ready` says the lock can be taken; false on timeout.
    private boolean waitFor(boolean write, long deadline, boolean interruptible) throws InterruptedException {
        boolean interrupted = false;
        if (write) {
            waitingWriters++;
        }
        try {
            while (!(write ? canWrite() : canRead())) {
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
            return true;
        } finally {
            if (write) {
                waitingWriters--;
            }
            if (interrupted) {
                Thread.currentThread().interrupt();
            }
        }
    }

    private boolean canRead() {
        Thread me = Thread.currentThread();
        if (writer == me || readHolds.containsKey(me)) {
            return true;   // the writer downgrades, a reader re-enters
        }
        // New readers let a waiting writer go first, so writers do not starve.
        return writer == null && waitingWriters == 0;
    }

    private boolean canWrite() {
        Thread me = Thread.currentThread();
        return (writer == null || writer == me) && (readers == 0);
    }

    private void takeRead() {
        Thread me = Thread.currentThread();
        int[] n = readHolds.get(me);
        if (n == null) {
            readHolds.put(me, new int[] {1});
        } else {
            n[0]++;
        }
        readers++;
    }

    private void takeWrite() {
        writer = Thread.currentThread();
        writeHolds++;
    }

    /** The shared lock. */
    public class ReadLock implements Lock, java.io.Serializable {

        protected ReadLock() {
        }

        public void lock() {
            synchronized (sync) {
                try {
                    waitFor(false, 0, false);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
                takeRead();
            }
        }

        public void lockInterruptibly() throws InterruptedException {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            synchronized (sync) {
                waitFor(false, 0, true);
                takeRead();
            }
        }

        public boolean tryLock() {
            synchronized (sync) {
                if (!canRead()) {
                    return false;
                }
                takeRead();
                return true;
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
                if (!waitFor(false, System.currentTimeMillis() + ms, true)) {
                    return false;
                }
                takeRead();
                return true;
            }
        }

        public void unlock() {
            synchronized (sync) {
                Thread me = Thread.currentThread();
                int[] n = readHolds.get(me);
                if (n == null) {
                    throw new IllegalMonitorStateException("attempt to unlock read lock, not locked by current thread");
                }
                if (--n[0] == 0) {
                    readHolds.remove(me);
                }
                if (--readers == 0) {
                    sync.notifyAll();
                }
            }
        }

        public Condition newCondition() {
            throw new UnsupportedOperationException();
        }
    }

    /** The exclusive lock. */
    public class WriteLock implements Lock, java.io.Serializable {

        protected WriteLock() {
        }

        private void checkNoUpgrade() {
            if (writer != Thread.currentThread() && readHolds.containsKey(Thread.currentThread())) {
                // Waiting would never end: this thread's own read hold blocks it.
                throw new IllegalMonitorStateException("read lock held: cannot take the write lock");
            }
        }

        public void lock() {
            synchronized (sync) {
                checkNoUpgrade();
                try {
                    waitFor(true, 0, false);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                }
                takeWrite();
            }
        }

        public void lockInterruptibly() throws InterruptedException {
            if (Thread.interrupted()) {
                throw new InterruptedException();
            }
            synchronized (sync) {
                checkNoUpgrade();
                waitFor(true, 0, true);
                takeWrite();
            }
        }

        public boolean tryLock() {
            synchronized (sync) {
                if (!canWrite()) {
                    return false;
                }
                takeWrite();
                return true;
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
                if (!waitFor(true, System.currentTimeMillis() + ms, true)) {
                    return false;
                }
                takeWrite();
                return true;
            }
        }

        public void unlock() {
            synchronized (sync) {
                if (writer != Thread.currentThread()) {
                    throw new IllegalMonitorStateException();
                }
                if (--writeHolds == 0) {
                    writer = null;
                    sync.notifyAll();
                }
            }
        }

        public boolean isHeldByCurrentThread() {
            return isWriteLockedByCurrentThread();
        }

        public int getHoldCount() {
            return getWriteHoldCount();
        }

        public Condition newCondition() {
            throw new UnsupportedOperationException("conditions of the write lock are not supported");
        }
    }
}
