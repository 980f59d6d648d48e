import java.util.*;
import java.util.concurrent.*;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.locks.*;

// Executors and futures, scheduled tasks, latches, barriers, semaphores,
// locks and conditions, blocking queues and the concurrent collections,
// each used by several threads at once. Outputs do not depend on how the
// threads interleave.
public class Concurrency {
    static void executors() throws Exception {
        System.out.println("Executors");
        ExecutorService pool = Executors.newFixedThreadPool(3);
        List<Future<Integer>> futures = new ArrayList<Future<Integer>>();
        for (int i = 1; i <= 10; i++) {
            final int n = i;
            futures.add(pool.submit(new Callable<Integer>() {
                public Integer call() throws Exception {
                    Thread.sleep(5);
                    return n * n;
                }
            }));
        }
        int sum = 0;
        for (Future<Integer> f : futures) sum += f.get();
        System.out.println("  sum of squares " + sum);
        Future<?> failing = pool.submit(new Callable<Object>() {
            public Object call() throws Exception {
                throw new java.io.IOException("task failed");
            }
        });
        try {
            failing.get();
        } catch (ExecutionException e) {
            System.out.println("  ExecutionException cause " + e.getCause());
        }
        final CountDownLatch hold = new CountDownLatch(1);
        Future<String> blocked = pool.submit(new Callable<String>() {
            public String call() throws Exception {
                hold.await();
                return "never";
            }
        });
        try {
            blocked.get(20, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("  TimeoutException while the task waits");
        }
        System.out.println("  cancel " + blocked.cancel(true) + " cancelled " + blocked.isCancelled() + " done " + blocked.isDone());
        try {
            blocked.get();
        } catch (CancellationException e) {
            System.out.println("  CancellationException");
        }
        List<Callable<String>> tasks = new ArrayList<Callable<String>>();
        for (final String s : new String[] {"a", "b", "c"}) {
            tasks.add(new Callable<String>() {
                public String call() {
                    return s.toUpperCase();
                }
            });
        }
        StringBuilder sb = new StringBuilder();
        for (Future<String> f : pool.invokeAll(tasks)) sb.append(f.get());
        System.out.println("  invokeAll " + sb);
        pool.shutdown();
        System.out.println("  terminated " + pool.awaitTermination(5, TimeUnit.SECONDS) + " " + pool.isTerminated());
        try {
            pool.execute(new Runnable() { public void run() { } });
        } catch (RejectedExecutionException e) {
            System.out.println("  RejectedExecutionException after shutdown");
        }

        ExecutorService single = Executors.newSingleThreadExecutor();
        final List<Integer> order = Collections.synchronizedList(new ArrayList<Integer>());
        for (int i = 0; i < 5; i++) {
            final int n = i;
            single.execute(new Runnable() { public void run() { order.add(n); } });
        }
        single.shutdown();
        single.awaitTermination(5, TimeUnit.SECONDS);
        System.out.println("  single thread order " + order);

        ExecutorService cached = Executors.newCachedThreadPool();
        final CountDownLatch allIn = new CountDownLatch(4);
        final CountDownLatch release = new CountDownLatch(1);
        for (int i = 0; i < 4; i++) {
            cached.execute(new Runnable() {
                public void run() {
                    allIn.countDown();
                    try { release.await(); } catch (InterruptedException e) { }
                }
            });
        }
        System.out.println("  cached pool runs 4 at once " + allIn.await(5, TimeUnit.SECONDS));
        release.countDown();
        cached.shutdown();
        System.out.println("  cached terminated " + cached.awaitTermination(5, TimeUnit.SECONDS));
    }

    static void scheduled() throws Exception {
        System.out.println("Scheduled");
        // One thread: the delayed tasks run one after another in the order they fall due.
        ScheduledExecutorService s = Executors.newScheduledThreadPool(1);
        final List<String> ran = Collections.synchronizedList(new ArrayList<String>());
        int[] delays = {60, 20, 40};
        List<ScheduledFuture<?>> fs = new ArrayList<ScheduledFuture<?>>();
        for (final int d : delays) {
            fs.add(s.schedule(new Runnable() { public void run() { ran.add("d" + d); } }, d, TimeUnit.MILLISECONDS));
        }
        ScheduledFuture<String> value = s.schedule(new Callable<String>() {
            public String call() { return "value"; }
        }, 10, TimeUnit.MILLISECONDS);
        System.out.println("  callable " + value.get());
        for (ScheduledFuture<?> f : fs) f.get();
        System.out.println("  delayed order " + ran);
        final AtomicInteger ticks = new AtomicInteger();
        final CountDownLatch three = new CountDownLatch(3);
        ScheduledFuture<?> rate = s.scheduleAtFixedRate(new Runnable() {
            public void run() { ticks.incrementAndGet(); three.countDown(); }
        }, 0, 10, TimeUnit.MILLISECONDS);
        System.out.println("  fixed rate ran three times " + three.await(5, TimeUnit.SECONDS));
        System.out.println("  cancel periodic " + rate.cancel(false) + " " + rate.isCancelled());
        final CountDownLatch two = new CountDownLatch(2);
        ScheduledFuture<?> delay = s.scheduleWithFixedDelay(new Runnable() {
            public void run() { two.countDown(); }
        }, 5, 5, TimeUnit.MILLISECONDS);
        System.out.println("  fixed delay ran twice " + two.await(5, TimeUnit.SECONDS));
        delay.cancel(false);
        s.shutdown();
        System.out.println("  terminated " + s.awaitTermination(5, TimeUnit.SECONDS));
    }

    static void synchronizers() throws Exception {
        System.out.println("Synchronizers");
        final CyclicBarrier barrier = new CyclicBarrier(3, new Runnable() {
            int round;
            public void run() { System.out.println("  barrier round " + (++round)); }
        });
        Thread[] ts = new Thread[3];
        final int[] arrivals = new int[3];
        for (int i = 0; i < 3; i++) {
            final int k = i;
            ts[i] = new Thread() {
                public void run() {
                    try {
                        for (int r = 0; r < 2; r++) {
                            barrier.await();
                            synchronized (arrivals) { arrivals[k]++; }
                        }
                    } catch (Exception e) {
                        System.out.println("  " + e);
                    }
                }
            };
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("  arrivals " + Arrays.toString(arrivals) + " broken " + barrier.isBroken());
        final CyclicBarrier lonely = new CyclicBarrier(2);
        try {
            lonely.await(20, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("  barrier timeout, broken " + lonely.isBroken());
        }
        try {
            lonely.await();
        } catch (BrokenBarrierException e) {
            System.out.println("  BrokenBarrierException");
        }

        final Semaphore permits = new Semaphore(2);
        final int[] inside = {0, 0};
        Thread[] users = new Thread[6];
        for (int i = 0; i < users.length; i++) {
            users[i] = new Thread() {
                public void run() {
                    try {
                        permits.acquire();
                        synchronized (inside) { inside[0]++; inside[1] = Math.max(inside[1], inside[0]); }
                        Thread.sleep(5);
                        synchronized (inside) { inside[0]--; }
                        permits.release();
                    } catch (InterruptedException e) { }
                }
            };
            users[i].start();
        }
        for (Thread t : users) t.join();
        System.out.println("  at most " + inside[1] + " inside, permits back " + permits.availablePermits()
            + " tryAcquire(3) " + permits.tryAcquire(3) + " timed " + permits.tryAcquire(3, 10, TimeUnit.MILLISECONDS));

        final CountDownLatch latch = new CountDownLatch(3);
        for (int i = 0; i < 3; i++) new Thread() { public void run() { latch.countDown(); } }.start();
        latch.await();
        System.out.println("  latch count " + latch.getCount());
    }

    static void locks() throws Exception {
        System.out.println("Locks");
        final ReentrantLock lock = new ReentrantLock();
        final Condition notEmpty = lock.newCondition();
        final Condition notFull = lock.newCondition();
        final LinkedList<Integer> buffer = new LinkedList<Integer>();
        final int[] total = {0};
        Thread producer = new Thread() {
            public void run() {
                for (int i = 1; i <= 50; i++) {
                    lock.lock();
                    try {
                        while (buffer.size() == 3) notFull.await();
                        buffer.add(i);
                        notEmpty.signal();
                    } catch (InterruptedException e) {
                        return;
                    } finally {
                        lock.unlock();
                    }
                }
            }
        };
        Thread consumer = new Thread() {
            public void run() {
                for (int i = 1; i <= 50; i++) {
                    lock.lock();
                    try {
                        while (buffer.isEmpty()) notEmpty.await();
                        int v = buffer.removeFirst();
                        if (v != i) System.out.println("  out of order " + v);
                        total[0] += v;
                        notFull.signal();
                    } catch (InterruptedException e) {
                        return;
                    } finally {
                        lock.unlock();
                    }
                }
            }
        };
        producer.start();
        consumer.start();
        producer.join();
        consumer.join();
        System.out.println("  condition buffer total " + total[0]);
        lock.lock();
        lock.lock();
        System.out.println("  holds " + lock.getHoldCount() + " locked " + lock.isLocked() + " mine " + lock.isHeldByCurrentThread());
        final boolean[] other = new boolean[2];
        Thread t = new Thread() {
            public void run() {
                other[0] = lock.tryLock();
                try { other[1] = lock.tryLock(10, TimeUnit.MILLISECONDS); } catch (InterruptedException e) { }
            }
        };
        t.start();
        t.join();
        System.out.println("  other thread tryLock " + other[0] + " timed " + other[1]);
        lock.unlock();
        lock.unlock();
        try {
            lock.unlock();
        } catch (IllegalMonitorStateException e) {
            System.out.println("  IllegalMonitorStateException on extra unlock");
        }
        lock.lock();
        boolean signalled = notEmpty.await(10, TimeUnit.MILLISECONDS);
        System.out.println("  await timeout " + signalled + " still held " + lock.isHeldByCurrentThread());
        lock.unlock();
        final Thread waiter = new Thread() {
            public void run() {
                lock.lock();
                try {
                    notEmpty.await();
                    System.out.println("  await returned");
                } catch (InterruptedException e) {
                    System.out.println("  await interrupted, lock held " + lock.isHeldByCurrentThread());
                } finally {
                    lock.unlock();
                }
            }
        };
        waiter.start();
        while (!lock.hasQueuedThreads() && waiter.isAlive() && !waiterWaiting(lock)) Thread.sleep(1);
        waiter.interrupt();
        waiter.join();

        final ReentrantReadWriteLock rw = new ReentrantReadWriteLock();
        rw.readLock().lock();
        rw.readLock().lock();
        final boolean[] got = new boolean[3];
        Thread reader = new Thread() {
            public void run() {
                got[0] = rw.readLock().tryLock();
                if (got[0]) rw.readLock().unlock();
                got[1] = rw.writeLock().tryLock();
            }
        };
        reader.start();
        reader.join();
        System.out.println("  readers " + rw.getReadLockCount() + " my holds " + rw.getReadHoldCount()
            + " other reader " + got[0] + " other writer " + got[1]);
        rw.readLock().unlock();
        rw.readLock().unlock();
        rw.writeLock().lock();
        rw.writeLock().lock();
        rw.readLock().lock();
        Thread writer2 = new Thread() {
            public void run() { got[2] = rw.readLock().tryLock(); }
        };
        writer2.start();
        writer2.join();
        System.out.println("  write holds " + rw.getWriteHoldCount() + " downgraded read " + rw.getReadHoldCount()
            + " other reader while written " + got[2]);
        rw.writeLock().unlock();
        rw.writeLock().unlock();
        rw.readLock().unlock();
        System.out.println("  free " + !rw.isWriteLocked() + " " + rw.getReadLockCount());
    }

    static boolean waiterWaiting(ReentrantLock lock) {
        // The waiter has given the lock up inside await once the lock is free
        // and it was taken at least once; tryLock tells without blocking.
        if (lock.tryLock()) {
            lock.unlock();
            return true;
        }
        return false;
    }

    static void queues() throws Exception {
        System.out.println("Queues");
        final ArrayBlockingQueue<Integer> q = new ArrayBlockingQueue<Integer>(2);
        Thread producer = new Thread() {
            public void run() {
                try {
                    for (int i = 0; i < 20; i++) q.put(i);
                    q.put(-1);
                } catch (InterruptedException e) { }
            }
        };
        producer.start();
        StringBuilder sb = new StringBuilder();
        int v;
        while ((v = q.take()) != -1) sb.append(v).append(' ');
        producer.join();
        System.out.println("  taken " + sb.toString().trim());
        System.out.println("  offer " + q.offer(1) + q.offer(2) + q.offer(3) + " remaining " + q.remainingCapacity()
            + " timed offer " + q.offer(4, 10, TimeUnit.MILLISECONDS));
        List<Integer> drained = new ArrayList<Integer>();
        System.out.println("  drained " + q.drainTo(drained) + " " + drained + " poll " + q.poll() + " timed poll " + q.poll(10, TimeUnit.MILLISECONDS));
        try {
            q.put(null);
        } catch (NullPointerException e) {
            System.out.println("  null refused");
        }
        PriorityBlockingQueue<String> pq = new PriorityBlockingQueue<String>();
        for (String s : new String[] {"pear", "apple", "fig", "banana"}) pq.add(s);
        StringBuilder p = new StringBuilder();
        while (!pq.isEmpty()) p.append(pq.take()).append(' ');
        System.out.println("  priority " + p.toString().trim());
        final LinkedBlockingQueue<String> lq = new LinkedBlockingQueue<String>();
        Thread late = new Thread() {
            public void run() {
                try { Thread.sleep(20); lq.put("late"); } catch (InterruptedException e) { }
            }
        };
        late.start();
        System.out.println("  waited for " + lq.take());
        late.join();
        ConcurrentLinkedQueue<Integer> cq = new ConcurrentLinkedQueue<Integer>(Arrays.asList(1, 2, 3));
        for (Integer x : cq) if (x == 2) cq.add(4);
        System.out.println("  concurrent queue " + cq + " poll " + cq.poll() + " peek " + cq.peek());
    }

    static void collections() throws Exception {
        System.out.println("Collections");
        CopyOnWriteArrayList<String> list = new CopyOnWriteArrayList<String>(Arrays.asList("a", "b", "c"));
        for (String s : list) list.add(s + s);
        System.out.println("  copy on write " + list + " addIfAbsent " + list.addIfAbsent("a") + list.addIfAbsent("z"));
        Iterator<String> it = list.iterator();
        list.clear();
        int n = 0;
        while (it.hasNext()) { it.next(); n++; }
        System.out.println("  snapshot kept " + n + " after clear " + list.size());
        final ConcurrentSkipListMap<Integer, String> map = new ConcurrentSkipListMap<Integer, String>();
        Thread[] ts = new Thread[4];
        for (int i = 0; i < 4; i++) {
            final int k = i;
            ts[i] = new Thread() {
                public void run() {
                    for (int j = 0; j < 25; j++) map.put(j * 4 + k, "v" + (j * 4 + k));
                }
            };
            ts[i].start();
        }
        for (Thread t : ts) t.join();
        System.out.println("  skip list size " + map.size() + " first " + map.firstKey() + " last " + map.lastKey()
            + " floor(50) " + map.floorKey(50) + " higher(50) " + map.higherEntry(50) + " head(3) " + map.headMap(3));
        for (Map.Entry<Integer, String> e : map.entrySet()) if (e.getKey() % 2 == 0) map.remove(e.getKey());
        System.out.println("  odd left " + map.size() + " poll first " + map.pollFirstEntry() + " putIfAbsent " + map.putIfAbsent(3, "x") + map.putIfAbsent(1000, "y"));
    }

    public static void main(String[] args) throws Exception {
        executors();
        scheduled();
        synchronizers();
        locks();
        queues();
        collections();
    }
}
