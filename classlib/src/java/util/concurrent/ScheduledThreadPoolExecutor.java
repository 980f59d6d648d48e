package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Iterator;
import java.util.PriorityQueue;

/**
 * A thread pool whose queue hands out each task only when it is due. Pool
 * threads wait on the queue's monitor until the earliest task's time, so an
 * idle scheduled pool costs nothing. Periodic tasks go back into the queue
 * after each run until cancelled, failed or the pool is shut down.
 */
public class ScheduledThreadPoolExecutor extends ThreadPoolExecutor implements ScheduledExecutorService {

    private static long sequence;

    public ScheduledThreadPoolExecutor(int corePoolSize) {
        super(Math.max(corePoolSize, 1), Integer.MAX_VALUE, 0, TimeUnit.MILLISECONDS, new DelayedQueue());
    }

    public ScheduledThreadPoolExecutor(int corePoolSize, ThreadFactory threadFactory) {
        super(Math.max(corePoolSize, 1), Integer.MAX_VALUE, 0, TimeUnit.MILLISECONDS, new DelayedQueue(), threadFactory);
    }

    private static synchronized long nextSequence() {
        return sequence++;
    }

    private <V> ScheduledTask<V> enqueue(ScheduledTask<V> task) {
        if (isShutdown()) {
            throw new RejectedExecutionException("Task " + task + " rejected from " + this);
        }
        // Every task waits in the queue until it is due; the pool only
        // makes sure its threads are there to take it.
        getQueue().offer(task);
        prestartCoreThread();
        return task;
    }

    public void execute(Runnable command) {
        schedule(command, 0, TimeUnit.MILLISECONDS);
    }

    public Future<?> submit(Runnable task) {
        return schedule(task, 0, TimeUnit.MILLISECONDS);
    }

    public <T> Future<T> submit(Callable<T> task) {
        return schedule(task, 0, TimeUnit.MILLISECONDS);
    }

    public ScheduledFuture<?> schedule(Runnable command, long delay, TimeUnit unit) {
        if (command == null) {
            throw new NullPointerException();
        }
        return enqueue(new ScheduledTask<Object>(new FutureTaskCallable<Object>(command), now() + unit.toMillis(delay), 0));
    }

    public <V> ScheduledFuture<V> schedule(Callable<V> callable, long delay, TimeUnit unit) {
        if (callable == null) {
            throw new NullPointerException();
        }
        return enqueue(new ScheduledTask<V>(callable, now() + unit.toMillis(delay), 0));
    }

    public ScheduledFuture<?> scheduleAtFixedRate(Runnable command, long initialDelay, long period, TimeUnit unit) {
        if (period <= 0) {
            throw new IllegalArgumentException();
        }
        return enqueue(new ScheduledTask<Object>(new FutureTaskCallable<Object>(command),
                                                 now() + unit.toMillis(initialDelay), Math.max(1, unit.toMillis(period))));
    }

    public ScheduledFuture<?> scheduleWithFixedDelay(Runnable command, long initialDelay, long delay, TimeUnit unit) {
        if (delay <= 0) {
            throw new IllegalArgumentException();
        }
        return enqueue(new ScheduledTask<Object>(new FutureTaskCallable<Object>(command),
                                                 now() + unit.toMillis(initialDelay), -Math.max(1, unit.toMillis(delay))));
    }

    public void shutdown() {
        // Periodic tasks stop; delayed one-shot tasks still run, as Java's default policy has it.
        DelayedQueue q = (DelayedQueue) getQueue();
        synchronized (q) {
            for (Iterator<ScheduledTask<?>> it = q.heap.iterator(); it.hasNext();) {
                ScheduledTask<?> t = it.next();
                if (t.period != 0) {
                    t.cancel(false);
                    it.remove();
                }
            }
            q.notifyAll();
        }
        super.shutdown();
    }

    static long now() {
        return System.currentTimeMillis();
    }

    private static final class FutureTaskCallable<V> implements Callable<V> {
        private final Runnable r;

        FutureTaskCallable(Runnable r) {
            this.r = r;
        }

        public V call() {
            r.run();
            return null;
        }
    }

    private final class ScheduledTask<V> extends FutureTask<V> implements ScheduledFuture<V> {
        long time;
        final long period;   // > 0 fixed rate, < 0 fixed delay, 0 once
        final long seq = nextSequence();

        ScheduledTask(Callable<V> callable, long time, long period) {
            super(callable);
            this.time = time;
            this.period = period;
        }

        public long getDelay(TimeUnit unit) {
            return unit.convert(time - now(), TimeUnit.MILLISECONDS);
        }

        public int compareTo(Delayed other) {
            if (other == this) {
                return 0;
            }
            if (other instanceof ScheduledTask) {
                ScheduledTask<?> o = (ScheduledTask<?>) other;
                if (time != o.time) {
                    return time < o.time ? -1 : 1;
                }
                return seq < o.seq ? -1 : 1;
            }
            long d = getDelay(TimeUnit.MILLISECONDS) - other.getDelay(TimeUnit.MILLISECONDS);
            return d < 0 ? -1 : d > 0 ? 1 : 0;
        }

        public void run() {
            if (period == 0) {
                super.run();
                return;
            }
            if (runAndReset() && !isShutdown()) {
                time = period > 0 ? time + period : now() - period;
                getQueue().offer(this);
            }
        }
    }

    /** Hands out a task only when its time has come. */
    static final class DelayedQueue extends AbstractQueue<Runnable> implements BlockingQueue<Runnable> {
        final PriorityQueue<ScheduledTask<?>> heap = new PriorityQueue<ScheduledTask<?>>();

        @SuppressWarnings("unchecked")
        public synchronized boolean offer(Runnable r) {
            heap.offer((ScheduledTask<?>) r);
            notifyAll();
            return true;
        }

        public void put(Runnable r) {
            offer(r);
        }

        public boolean offer(Runnable r, long timeout, TimeUnit unit) {
            return offer(r);
        }

        public synchronized Runnable poll() {
            ScheduledTask<?> t = heap.peek();
            if (t == null || t.time > now()) {
                return null;
            }
            return heap.poll();
        }

        public synchronized Runnable take() throws InterruptedException {
            while (true) {
                ScheduledTask<?> t = heap.peek();
                if (t == null) {
                    wait();
                } else {
                    long left = t.time - now();
                    if (left <= 0) {
                        return heap.poll();
                    }
                    wait(left);
                }
            }
        }

        public synchronized Runnable poll(long timeout, TimeUnit unit) throws InterruptedException {
            long deadline = now() + unit.toMillis(timeout);
            while (true) {
                ScheduledTask<?> t = heap.peek();
                long n = now();
                if (t != null && t.time <= n) {
                    return heap.poll();
                }
                if (n >= deadline) {
                    return null;
                }
                long until = t == null ? deadline : Math.min(deadline, t.time);
                wait(Math.max(1, until - n));
            }
        }

        public synchronized Runnable peek() {
            return heap.peek();
        }

        public synchronized int size() {
            return heap.size();
        }

        public synchronized boolean isEmpty() {
            return heap.isEmpty();
        }

        public int remainingCapacity() {
            return Integer.MAX_VALUE;
        }

        public synchronized boolean remove(Object o) {
            return heap.remove(o);
        }

        public int drainTo(Collection<? super Runnable> c) {
            return drainTo(c, Integer.MAX_VALUE);
        }

        public synchronized int drainTo(Collection<? super Runnable> c, int max) {
            int n = 0;
            while (n < max && !heap.isEmpty()) {
                c.add(heap.poll());
                n++;
            }
            return n;
        }

        public synchronized Iterator<Runnable> iterator() {
            return new ArrayList<Runnable>(heap).iterator();
        }
    }
}
