package java.util;

/**
 * Runs TimerTasks on one background thread, at their times, once or
 * repeatedly (fixed delay or fixed rate). Tasks wait in a queue ordered by
 * execution time; the thread sleeps on the queue's monitor until the first
 * is due or the queue changes.
 */
public class Timer {

    private final ArrayList<TimerTask> queue = new ArrayList<TimerTask>();
    private boolean cancelled;
    private final Thread thread;
    private static int serial;

    public Timer() {
        this("Timer-" + nextSerial(), false);
    }

    public Timer(boolean isDaemon) {
        this("Timer-" + nextSerial(), isDaemon);
    }

    public Timer(String name) {
        this(name, false);
    }

    public Timer(String name, boolean isDaemon) {
        thread = new Thread(name) {
            public void run() {
                mainLoop();
            }
        };
        thread.setDaemon(isDaemon);
        thread.start();
    }

    private static synchronized int nextSerial() {
        return serial++;
    }

    public void schedule(TimerTask task, long delay) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        enqueue(task, System.currentTimeMillis() + delay, 0);
    }

    public void schedule(TimerTask task, long delay, long period) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        if (period <= 0) {
            throw new IllegalArgumentException("Non-positive period.");
        }
        enqueue(task, System.currentTimeMillis() + delay, -period);
    }

    public void scheduleAtFixedRate(TimerTask task, long delay, long period) {
        if (delay < 0) {
            throw new IllegalArgumentException("Negative delay.");
        }
        if (period <= 0) {
            throw new IllegalArgumentException("Non-positive period.");
        }
        enqueue(task, System.currentTimeMillis() + delay, period);
    }

    private void enqueue(TimerTask task, long time, long period) {
        synchronized (queue) {
            if (cancelled) {
                throw new IllegalStateException("Timer already cancelled.");
            }
            synchronized (task) {
                if (task.state != TimerTask.VIRGIN) {
                    throw new IllegalStateException("Task already scheduled or cancelled");
                }
                task.nextExecutionTime = time;
                task.period = period;
                task.state = TimerTask.SCHEDULED;
            }
            insert(task);
            queue.notifyAll();
        }
    }

    /** Keeps the queue ordered by execution time (earlier tasks first, ties in scheduling order). */
    private void insert(TimerTask task) {
        int i = queue.size();
        while (i > 0 && queue.get(i - 1).nextExecutionTime > task.nextExecutionTime) {
            i--;
        }
        queue.add(i, task);
    }

    public void cancel() {
        synchronized (queue) {
            cancelled = true;
            queue.clear();
            queue.notifyAll();
        }
    }

    public int purge() {
        int removed = 0;
        synchronized (queue) {
            for (int i = queue.size() - 1; i >= 0; i--) {
                if (queue.get(i).state == TimerTask.CANCELLED) {
                    queue.remove(i);
                    removed++;
                }
            }
        }
        return removed;
    }

    private void mainLoop() {
        while (true) {
            TimerTask task;
            synchronized (queue) {
                while (queue.isEmpty() && !cancelled) {
                    try {
                        queue.wait();
                    } catch (InterruptedException e) {
                        // Keep waiting.
                    }
                }
                if (cancelled) {
                    return;
                }
                task = queue.get(0);
                long wait = 0;
                synchronized (task) {
                    if (task.state == TimerTask.CANCELLED) {
                        queue.remove(0);
                        continue;
                    }
                    long now = System.currentTimeMillis();
                    if (task.nextExecutionTime > now) {
                        wait = task.nextExecutionTime - now;
                    } else {
                        queue.remove(0);
                        if (task.period == 0) {
                            task.state = TimerTask.EXECUTED;
                        } else {
                            task.nextExecutionTime = task.period < 0 ? now - task.period
                                    : task.nextExecutionTime + task.period;
                            insert(task);
                        }
                    }
                }
                if (wait > 0) {
                    try {
                        queue.wait(wait);
                    } catch (InterruptedException e) {
                        // Look at the queue again.
                    }
                    continue;
                }
            }
            try {
                task.run();
            } catch (RuntimeException e) {
                // Java's timer dies with the task's exception: later tasks never run.
                synchronized (queue) {
                    cancelled = true;
                    queue.clear();
                }
                throw e;
            }
        }
    }
}
