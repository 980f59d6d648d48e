package java.util.concurrent;

/**
 * Lets a fixed number of threads wait for each other; the last to arrive
 * runs the barrier action and releases them all, and the barrier is ready
 * for the next round. A thread that leaves early (interrupted, timed out)
 * breaks the barrier for the others.
 */
public class CyclicBarrier {

    private final int parties;
    private final Runnable action;
    private int waiting;
    private int generation;
    private boolean broken;

    public CyclicBarrier(int parties, Runnable barrierAction) {
        if (parties <= 0) {
            throw new IllegalArgumentException();
        }
        this.parties = parties;
        this.action = barrierAction;
    }

    public CyclicBarrier(int parties) {
        this(parties, null);
    }

    public int await() throws InterruptedException, BrokenBarrierException {
        try {
            return doAwait(0);
        } catch (TimeoutException e) {
            throw new Error(e.toString());
        }
    }

    public int await(long timeout, TimeUnit unit) throws InterruptedException, BrokenBarrierException, TimeoutException {
        long ms = unit.toMillis(timeout);
        return doAwait(ms <= 0 ? -1 : System.currentTimeMillis() + ms);
    }

    private synchronized int doAwait(long deadline) throws InterruptedException, BrokenBarrierException, TimeoutException {
        if (broken) {
            throw new BrokenBarrierException();
        }
        if (Thread.interrupted()) {
            breakBarrier();
            throw new InterruptedException();
        }
        int index = parties - 1 - waiting;
        if (index == 0) {
            boolean ran = false;
            try {
                if (action != null) {
                    action.run();
                }
                ran = true;
            } finally {
                if (!ran) {
                    breakBarrier();
                }
            }
            waiting = 0;
            generation++;
            notifyAll();
            return 0;
        }
        waiting++;
        int myGeneration = generation;
        while (true) {
            try {
                if (deadline == 0) {
                    wait();
                } else {
                    long left = deadline - System.currentTimeMillis();
                    if (left <= 0) {
                        breakBarrier();
                        throw new TimeoutException();
                    }
                    wait(left);
                }
            } catch (InterruptedException e) {
                if (generation == myGeneration && !broken) {
                    breakBarrier();
                    throw e;
                }
                Thread.currentThread().interrupt();
            }
            if (generation != myGeneration) {
                return index;
            }
            if (broken) {
                throw new BrokenBarrierException();
            }
        }
    }

    private void breakBarrier() {
        broken = true;
        waiting = 0;
        notifyAll();
    }

    public int getParties() {
        return parties;
    }

    public synchronized boolean isBroken() {
        return broken;
    }

    public synchronized void reset() {
        if (waiting > 0) {
            breakBarrier();
        }
        broken = false;
        waiting = 0;
        generation++;
    }

    public synchronized int getNumberWaiting() {
        return waiting;
    }
}
