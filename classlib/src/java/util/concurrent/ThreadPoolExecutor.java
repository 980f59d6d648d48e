package java.util.concurrent;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;

/**
 * Runs tasks on a pool of threads fed by a work queue. Up to the core size
 * a new task gets a new thread; beyond it tasks wait in the queue, and when
 * the queue is full more threads are made up to the maximum. Threads beyond
 * the core size end after the keep-alive time without work. Idle threads
 * wait in the queue's take, so they cost nothing; shutdown interrupts them.
 */
public class ThreadPoolExecutor extends AbstractExecutorService {

    private final BlockingQueue<Runnable> workQueue;
    private final ThreadFactory threadFactory;
    private final RejectedExecutionHandler handler;
    private int corePoolSize;
    private int maximumPoolSize;
    private long keepAliveMillis;

    private final Object lock = new Object();
    private final HashSet<Worker> workers = new HashSet<Worker>();
    private boolean shutdown;
    private int largestPoolSize;
    private long completedTasks;

    public static class AbortPolicy implements RejectedExecutionHandler {
        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
            throw new RejectedExecutionException("Task " + r + " rejected from " + e);
        }
    }

    public static class CallerRunsPolicy implements RejectedExecutionHandler {
        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
            if (!e.isShutdown()) {
                r.run();
            }
        }
    }

    public static class DiscardPolicy implements RejectedExecutionHandler {
        public void rejectedExecution(Runnable r, ThreadPoolExecutor e) {
        }
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
                              BlockingQueue<Runnable> workQueue) {
        this(corePoolSize, maximumPoolSize, keepAliveTime, unit, workQueue, Executors.defaultThreadFactory(),
             new AbortPolicy());
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
                              BlockingQueue<Runnable> workQueue, ThreadFactory threadFactory) {
        this(corePoolSize, maximumPoolSize, keepAliveTime, unit, workQueue, threadFactory, new AbortPolicy());
    }

    public ThreadPoolExecutor(int corePoolSize, int maximumPoolSize, long keepAliveTime, TimeUnit unit,
                              BlockingQueue<Runnable> workQueue, ThreadFactory threadFactory,
                              RejectedExecutionHandler handler) {
        if (corePoolSize < 0 || maximumPoolSize <= 0 || maximumPoolSize < corePoolSize || keepAliveTime < 0) {
            throw new IllegalArgumentException();
        }
        if (workQueue == null || threadFactory == null || handler == null) {
            throw new NullPointerException();
        }
        this.corePoolSize = corePoolSize;
        this.maximumPoolSize = maximumPoolSize;
        this.keepAliveMillis = unit.toMillis(keepAliveTime);
        this.workQueue = workQueue;
        this.threadFactory = threadFactory;
        this.handler = handler;
    }

    public void execute(Runnable command) {
        if (command == null) {
            throw new NullPointerException();
        }
        synchronized (lock) {
            if (!shutdown) {
                if (workers.size() < corePoolSize && addWorker(command)) {
                    return;
                }
                if (workQueue.offer(command)) {
                    if (workers.isEmpty()) {
                        addWorker(null);
                    }
                    return;
                }
                if (workers.size() < maximumPoolSize && addWorker(command)) {
                    return;
                }
            }
        }
        handler.rejectedExecution(command, this);
    }

    /** Starts a core thread that waits for work; false when all are running. */
    public boolean prestartCoreThread() {
        synchronized (lock) {
            return !shutdown && workers.size() < corePoolSize && addWorker(null);
        }
    }

    // With `lock` held.
    private boolean addWorker(Runnable first) {
        Worker w = new Worker(first);
        Thread t = threadFactory.newThread(w);
        if (t == null) {
            return false;
        }
        w.thread = t;
        workers.add(w);
        largestPoolSize = Math.max(largestPoolSize, workers.size());
        t.start();
        return true;
    }

    // The next task for a worker, or null when it should end.
    private Runnable nextTask(Worker w) {
        while (true) {
            boolean timed;
            synchronized (lock) {
                if (shutdown && workQueue.isEmpty()) {
                    return null;
                }
                timed = workers.size() > corePoolSize;
                w.idle = true;
            }
            try {
                Runnable r = timed ? workQueue.poll(keepAliveMillis, TimeUnit.MILLISECONDS) : workQueue.take();
                synchronized (lock) {
                    w.idle = false;
                    if (r != null) {
                        return r;
                    }
                    if (workers.size() > corePoolSize) {
                        return null;
                    }
                }
            } catch (InterruptedException e) {
                synchronized (lock) {
                    w.idle = false;
                }
            }
        }
    }

    private void workerDone(Worker w, boolean failed) {
        synchronized (lock) {
            workers.remove(w);
            // A task that threw took its thread with it: keep the pool's size.
            if (failed && !shutdown && workers.size() < Math.max(corePoolSize, workQueue.isEmpty() ? 0 : 1)) {
                addWorker(null);
            }
            if (workers.isEmpty()) {
                lock.notifyAll();
            }
        }
    }

    protected void beforeExecute(Thread t, Runnable r) {
    }

    protected void afterExecute(Runnable r, Throwable t) {
    }

    protected void terminated() {
    }

    public void shutdown() {
        synchronized (lock) {
            shutdown = true;
            for (Worker w : workers) {
                if (w.idle) {
                    w.thread.interrupt();
                }
            }
            if (workers.isEmpty()) {
                lock.notifyAll();
            }
        }
    }

    public List<Runnable> shutdownNow() {
        List<Runnable> pending = new ArrayList<Runnable>();
        synchronized (lock) {
            shutdown = true;
            workQueue.drainTo(pending);
            for (Worker w : workers) {
                w.thread.interrupt();
            }
        }
        return pending;
    }

    public boolean isShutdown() {
        synchronized (lock) {
            return shutdown;
        }
    }

    public boolean isTerminating() {
        synchronized (lock) {
            return shutdown && !workers.isEmpty();
        }
    }

    public boolean isTerminated() {
        synchronized (lock) {
            return shutdown && workers.isEmpty();
        }
    }

    public boolean awaitTermination(long timeout, TimeUnit unit) throws InterruptedException {
        long deadline = System.currentTimeMillis() + unit.toMillis(timeout);
        synchronized (lock) {
            while (!(shutdown && workers.isEmpty())) {
                long left = deadline - System.currentTimeMillis();
                if (left <= 0) {
                    return false;
                }
                lock.wait(left);
            }
            return true;
        }
    }

    public BlockingQueue<Runnable> getQueue() {
        return workQueue;
    }

    public int getPoolSize() {
        synchronized (lock) {
            return workers.size();
        }
    }

    public int getActiveCount() {
        synchronized (lock) {
            int n = 0;
            for (Worker w : workers) {
                if (!w.idle) {
                    n++;
                }
            }
            return n;
        }
    }

    public int getLargestPoolSize() {
        synchronized (lock) {
            return largestPoolSize;
        }
    }

    public long getCompletedTaskCount() {
        synchronized (lock) {
            return completedTasks;
        }
    }

    public int getCorePoolSize() {
        return corePoolSize;
    }

    public void setCorePoolSize(int corePoolSize) {
        if (corePoolSize < 0 || corePoolSize > maximumPoolSize) {
            throw new IllegalArgumentException();
        }
        this.corePoolSize = corePoolSize;
    }

    public int getMaximumPoolSize() {
        return maximumPoolSize;
    }

    public void setMaximumPoolSize(int maximumPoolSize) {
        if (maximumPoolSize <= 0 || maximumPoolSize < corePoolSize) {
            throw new IllegalArgumentException();
        }
        this.maximumPoolSize = maximumPoolSize;
    }

    public long getKeepAliveTime(TimeUnit unit) {
        return unit.convert(keepAliveMillis, TimeUnit.MILLISECONDS);
    }

    public String toString() {
        synchronized (lock) {
            return super.toString() + "[" + (shutdown ? (workers.isEmpty() ? "Terminated" : "Shutting down") : "Running")
                + ", pool size = " + workers.size() + ", queued tasks = " + workQueue.size()
                + ", completed tasks = " + completedTasks + "]";
        }
    }

    private final class Worker implements Runnable {
        Runnable first;
        Thread thread;
        boolean idle;

        Worker(Runnable first) {
            this.first = first;
        }

        public void run() {
            boolean failed = true;
            try {
                Runnable task = first;
                first = null;
                while (task != null || (task = nextTask(this)) != null) {
                    // A shutdownNow interrupt meant for the last task ends here.
                    if (!isShutdown()) {
                        Thread.interrupted();
                    }
                    beforeExecute(thread, task);
                    Throwable thrown = null;
                    try {
                        task.run();
                    } catch (RuntimeException e) {
                        thrown = e;
                        throw e;
                    } catch (Error e) {
                        thrown = e;
                        throw e;
                    } finally {
                        afterExecute(task, thrown);
                        synchronized (lock) {
                            completedTasks++;
                        }
                    }
                    task = null;
                }
                failed = false;
            } finally {
                workerDone(this, failed);
                synchronized (lock) {
                    if (shutdown && workers.isEmpty()) {
                        terminated();
                    }
                }
            }
        }
    }
}
