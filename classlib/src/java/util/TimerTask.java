package java.util;

/** A task a Timer runs once or repeatedly. */
public abstract class TimerTask implements Runnable {

    static final int VIRGIN = 0;
    static final int SCHEDULED = 1;
    static final int EXECUTED = 2;
    static final int CANCELLED = 3;

    int state = VIRGIN;
    long nextExecutionTime;
    // 0 for a one-shot task; > 0 fixed rate; < 0 fixed delay.
    long period;

    protected TimerTask() {
    }

    public abstract void run();

    public boolean cancel() {
        synchronized (this) {
            boolean wasScheduled = state == SCHEDULED;
            state = CANCELLED;
            return wasScheduled;
        }
    }

    public long scheduledExecutionTime() {
        synchronized (this) {
            return period < 0 ? nextExecutionTime + period : nextExecutionTime - period;
        }
    }
}
