package java.util.concurrent;

/** Makers of the common executors and thread factories. */
public class Executors {

    private Executors() {
    }

    public static ExecutorService newFixedThreadPool(int nThreads) {
        return new ThreadPoolExecutor(nThreads, nThreads, 0L, TimeUnit.MILLISECONDS, new LinkedBlockingQueue<Runnable>());
    }

    public static ExecutorService newFixedThreadPool(int nThreads, ThreadFactory threadFactory) {
        return new ThreadPoolExecutor(nThreads, nThreads, 0L, TimeUnit.MILLISECONDS, new LinkedBlockingQueue<Runnable>(),
                                      threadFactory);
    }

    public static ExecutorService newSingleThreadExecutor() {
        return newFixedThreadPool(1);
    }

    public static ExecutorService newSingleThreadExecutor(ThreadFactory threadFactory) {
        return newFixedThreadPool(1, threadFactory);
    }

    /**
     * Threads made as needed and kept 60 s when idle. Tasks wait in an
     * unbounded queue only when the pool is at its (very large) maximum.
     */
    public static ExecutorService newCachedThreadPool() {
        return new ThreadPoolExecutor(0, Integer.MAX_VALUE, 60L, TimeUnit.SECONDS, new HandOffQueue());
    }

    public static ExecutorService newCachedThreadPool(ThreadFactory threadFactory) {
        return new ThreadPoolExecutor(0, Integer.MAX_VALUE, 60L, TimeUnit.SECONDS, new HandOffQueue(), threadFactory);
    }

    public static ExecutorService newWorkStealingPool() {
        return newCachedThreadPool();
    }

    public static ExecutorService newWorkStealingPool(int parallelism) {
        return newFixedThreadPool(parallelism);
    }

    public static ScheduledExecutorService newScheduledThreadPool(int corePoolSize) {
        return new ScheduledThreadPoolExecutor(corePoolSize);
    }

    public static ScheduledExecutorService newScheduledThreadPool(int corePoolSize, ThreadFactory threadFactory) {
        return new ScheduledThreadPoolExecutor(corePoolSize, threadFactory);
    }

    public static ScheduledExecutorService newSingleThreadScheduledExecutor() {
        return new ScheduledThreadPoolExecutor(1);
    }

    public static <T> Callable<T> callable(final Runnable task, final T result) {
        if (task == null) {
            throw new NullPointerException();
        }
        return new Callable<T>() {
            public T call() {
                task.run();
                return result;
            }
        };
    }

    public static Callable<Object> callable(Runnable task) {
        return callable(task, null);
    }

    public static ThreadFactory defaultThreadFactory() {
        return new DefaultThreadFactory();
    }

    private static final class DefaultThreadFactory implements ThreadFactory {
        private static int poolNumber;
        private final int pool;
        private int thread;

        DefaultThreadFactory() {
            synchronized (DefaultThreadFactory.class) {
                pool = ++poolNumber;
            }
        }

        public synchronized Thread newThread(Runnable r) {
            Thread t = new Thread(r, "pool-" + pool + "-thread-" + (++thread));
            t.setDaemon(false);
            return t;
        }
    }

    /**
     * The queue of a cached pool: an offer succeeds only when an idle thread
     * is waiting to take the task at once, so that busy pools grow instead.
     */
    static final class HandOffQueue extends MonitorQueue<Runnable> {
        private int takers;

        HandOffQueue() {
            super(new java.util.ArrayDeque<Runnable>(), Integer.MAX_VALUE);
        }

        public synchronized boolean offer(Runnable r) {
            if (takers <= items.size()) {
                return false;
            }
            return super.offer(r);
        }

        public synchronized Runnable take() throws InterruptedException {
            takers++;
            try {
                return super.take();
            } finally {
                takers--;
            }
        }

        public synchronized Runnable poll(long timeout, TimeUnit unit) throws InterruptedException {
            takers++;
            try {
                return super.poll(timeout, unit);
            } finally {
                takers--;
            }
        }
    }
}
