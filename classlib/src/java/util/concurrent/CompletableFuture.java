package java.util.concurrent;

import java.util.ArrayList;
import java.util.List;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.Supplier;

/**
 * A future completed explicitly or by the stage it depends on. Dependent
 * stages run in the thread that completes their source (or the thread that
 * adds them to an already completed one); the Async forms run on an
 * executor, by default a shared pool of daemon threads. A failure reaches
 * dependents wrapped in a CompletionException, as does an exception thrown
 * by a stage's function.
 */
public class CompletableFuture<T> implements Future<T>, CompletionStage<T> {

    /** The stored outcome of a failed or cancelled future. */
    private static final class Failure {
        final Throwable ex;

        Failure(Throwable ex) {
            this.ex = ex;
        }
    }

    /** The stored outcome of a future completed with null. */
    private static final Object NIL = new Object();

    private static Executor asyncPool;
    private static ScheduledExecutorService delayer;

    private Object result;
    private List<Runnable> dependents;

    public CompletableFuture() {
    }

    private CompletableFuture(Object r) {
        this.result = r;
    }

    // ---- the shared threads

    private static ThreadFactory daemonThreads(final String prefix) {
        return new ThreadFactory() {
            private int count;

            public synchronized Thread newThread(Runnable r) {
                Thread t = new Thread(r, prefix + (++count));
                t.setDaemon(true);
                return t;
            }
        };
    }

    static synchronized Executor asyncPool() {
        if (asyncPool == null) {
            asyncPool = Executors.newCachedThreadPool(daemonThreads("CompletableFuture-worker-"));
        }
        return asyncPool;
    }

    private static synchronized ScheduledExecutorService delayer() {
        if (delayer == null) {
            delayer = Executors.newScheduledThreadPool(1, daemonThreads("CompletableFutureDelayScheduler-"));
        }
        return delayer;
    }

    public Executor defaultExecutor() {
        return asyncPool();
    }

    public <U> CompletableFuture<U> newIncompleteFuture() {
        return new CompletableFuture<U>();
    }

    // ---- outcomes

    private static Object encodeValue(Object v) {
        return v == null ? NIL : v;
    }

    /** The outcome for a dependent of a failed source, or for a function that threw. */
    private static Failure wrap(Throwable ex) {
        return new Failure(ex instanceof CompletionException ? ex : new CompletionException(ex));
    }

    @SuppressWarnings("unchecked")
    private static <V> V valueOf(Object r) {
        return r == NIL ? null : (V) r;
    }

    private static Throwable failureOf(Object r) {
        return r instanceof Failure ? ((Failure) r).ex : null;
    }

    private boolean completeWith(Object r) {
        List<Runnable> run;
        synchronized (this) {
            if (result != null) {
                return false;
            }
            result = r;
            run = dependents;
            dependents = null;
            notifyAll();
        }
        if (run != null) {
            for (int i = 0; i < run.size(); i++) {
                run.get(i).run();
            }
        }
        return true;
    }

    /** Runs r once this future is complete: now if it already is. */
    private void whenDone(Runnable r) {
        synchronized (this) {
            if (result == null) {
                if (dependents == null) {
                    dependents = new ArrayList<Runnable>();
                }
                dependents.add(r);
                return;
            }
        }
        r.run();
    }

    public boolean complete(T value) {
        return completeWith(encodeValue(value));
    }

    public boolean completeExceptionally(Throwable ex) {
        if (ex == null) {
            throw new NullPointerException();
        }
        return completeWith(new Failure(ex));
    }

    public boolean cancel(boolean mayInterruptIfRunning) {
        boolean cancelled = completeWith(new Failure(new CancellationException()));
        return cancelled || isCancelled();
    }

    public void obtrudeValue(T value) {
        synchronized (this) {
            result = encodeValue(value);
            notifyAll();
        }
    }

    public void obtrudeException(Throwable ex) {
        if (ex == null) {
            throw new NullPointerException();
        }
        synchronized (this) {
            result = new Failure(ex);
            notifyAll();
        }
    }

    public synchronized boolean isDone() {
        return result != null;
    }

    public synchronized boolean isCancelled() {
        return result instanceof Failure && ((Failure) result).ex instanceof CancellationException;
    }

    public synchronized boolean isCompletedExceptionally() {
        return result instanceof Failure;
    }

    public synchronized int getNumberOfDependents() {
        return dependents == null ? 0 : dependents.size();
    }

    // ---- waiting

    private synchronized Object waitInterruptibly() throws InterruptedException {
        while (result == null) {
            wait();
        }
        return result;
    }

    private synchronized Object waitUninterruptibly() {
        boolean interrupted = false;
        while (result == null) {
            try {
                wait();
            } catch (InterruptedException e) {
                interrupted = true;
            }
        }
        if (interrupted) {
            Thread.currentThread().interrupt();
        }
        return result;
    }

    private static <V> V reportGet(Object r) throws ExecutionException {
        Throwable ex = failureOf(r);
        if (ex == null) {
            return valueOf(r);
        }
        if (ex instanceof CancellationException) {
            throw (CancellationException) ex;
        }
        if (ex instanceof CompletionException && ex.getCause() != null) {
            ex = ex.getCause();
        }
        throw new ExecutionException(ex);
    }

    private static <V> V reportJoin(Object r) {
        Throwable ex = failureOf(r);
        if (ex == null) {
            return valueOf(r);
        }
        if (ex instanceof CancellationException) {
            throw (CancellationException) ex;
        }
        if (ex instanceof CompletionException) {
            throw (CompletionException) ex;
        }
        throw new CompletionException(ex);
    }

    public T get() throws InterruptedException, ExecutionException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        return reportGet(waitInterruptibly());
    }

    public T get(long timeout, TimeUnit unit) throws InterruptedException, ExecutionException, TimeoutException {
        if (Thread.interrupted()) {
            throw new InterruptedException();
        }
        long deadline = System.nanoTime() + unit.toNanos(timeout);
        Object r;
        synchronized (this) {
            while (result == null) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    throw new TimeoutException();
                }
                long ms = left / 1000000L;
                wait(ms, (int) (left % 1000000L));
            }
            r = result;
        }
        return reportGet(r);
    }

    public T join() {
        return reportJoin(waitUninterruptibly());
    }

    public T getNow(T valueIfAbsent) {
        Object r;
        synchronized (this) {
            r = result;
        }
        return r == null ? valueIfAbsent : CompletableFuture.<T>reportJoin(r);
    }

    public T resultNow() {
        Object r;
        synchronized (this) {
            r = result;
        }
        if (r == null || r instanceof Failure) {
            throw new IllegalStateException(r == null ? "Task has not completed" : "Task completed with exception");
        }
        return valueOf(r);
    }

    // ---- starting

    public static <U> CompletableFuture<U> supplyAsync(Supplier<U> supplier) {
        return supplyAsync(supplier, asyncPool());
    }

    public static <U> CompletableFuture<U> supplyAsync(final Supplier<U> supplier, Executor executor) {
        if (supplier == null || executor == null) {
            throw new NullPointerException();
        }
        final CompletableFuture<U> d = new CompletableFuture<U>();
        executor.execute(new Runnable() {
            public void run() {
                try {
                    d.completeWith(encodeValue(supplier.get()));
                } catch (Throwable ex) {
                    d.completeWith(wrap(ex));
                }
            }
        });
        return d;
    }

    public static CompletableFuture<Void> runAsync(Runnable runnable) {
        return runAsync(runnable, asyncPool());
    }

    public static CompletableFuture<Void> runAsync(final Runnable runnable, Executor executor) {
        if (runnable == null || executor == null) {
            throw new NullPointerException();
        }
        final CompletableFuture<Void> d = new CompletableFuture<Void>();
        executor.execute(new Runnable() {
            public void run() {
                try {
                    runnable.run();
                    d.completeWith(NIL);
                } catch (Throwable ex) {
                    d.completeWith(wrap(ex));
                }
            }
        });
        return d;
    }

    public CompletableFuture<T> completeAsync(Supplier<? extends T> supplier) {
        return completeAsync(supplier, defaultExecutor());
    }

    public CompletableFuture<T> completeAsync(final Supplier<? extends T> supplier, Executor executor) {
        if (supplier == null || executor == null) {
            throw new NullPointerException();
        }
        executor.execute(new Runnable() {
            public void run() {
                try {
                    completeWith(encodeValue(supplier.get()));
                } catch (Throwable ex) {
                    completeWith(wrap(ex));
                }
            }
        });
        return this;
    }

    public static <U> CompletableFuture<U> completedFuture(U value) {
        return new CompletableFuture<U>(encodeValue(value));
    }

    public static <U> CompletableFuture<U> failedFuture(Throwable ex) {
        if (ex == null) {
            throw new NullPointerException();
        }
        return new CompletableFuture<U>(new Failure(ex));
    }

    public static <U> CompletionStage<U> completedStage(U value) {
        return completedFuture(value);
    }

    public static <U> CompletionStage<U> failedStage(Throwable ex) {
        return failedFuture(ex);
    }

    // ---- dependent stages

    /** What a dependent stage does with its source's outcome. */
    private interface Step<U> {
        void run(Object sourceResult, CompletableFuture<U> d) throws Throwable;
    }

    /**
     * A new stage completed by step once this one completes, run on the
     * executor when one is given. With failFast a failed source fails the
     * new stage directly, without running the step.
     */
    private <U> CompletableFuture<U> then(final Executor executor, final boolean failFast, final Step<U> step) {
        final CompletableFuture<U> d = new CompletableFuture<U>();
        final CompletableFuture<T> source = this;
        whenDone(new Runnable() {
            public void run() {
                final Object r = source.result;
                if (failFast && r instanceof Failure) {
                    d.completeWith(wrap(((Failure) r).ex));
                    return;
                }
                Runnable task = new Runnable() {
                    public void run() {
                        try {
                            step.run(r, d);
                        } catch (Throwable ex) {
                            d.completeWith(wrap(ex));
                        }
                    }
                };
                if (executor == null) {
                    task.run();
                } else {
                    try {
                        executor.execute(task);
                    } catch (Throwable ex) {
                        d.completeWith(wrap(ex));
                    }
                }
            }
        });
        return d;
    }

    private static Executor checked(Executor e) {
        if (e == null) {
            throw new NullPointerException();
        }
        return e;
    }

    private static void checked(Object fn) {
        if (fn == null) {
            throw new NullPointerException();
        }
    }

    public <U> CompletableFuture<U> thenApply(Function<? super T, ? extends U> fn) {
        return applyOn(null, fn);
    }

    public <U> CompletableFuture<U> thenApplyAsync(Function<? super T, ? extends U> fn) {
        return applyOn(defaultExecutor(), fn);
    }

    public <U> CompletableFuture<U> thenApplyAsync(Function<? super T, ? extends U> fn, Executor executor) {
        return applyOn(checked(executor), fn);
    }

    private <U> CompletableFuture<U> applyOn(Executor e, final Function<? super T, ? extends U> fn) {
        checked(fn);
        return then(e, true, new Step<U>() {
            public void run(Object r, CompletableFuture<U> d) {
                d.completeWith(encodeValue(fn.apply(CompletableFuture.<T>valueOf(r))));
            }
        });
    }

    public CompletableFuture<Void> thenAccept(Consumer<? super T> action) {
        return acceptOn(null, action);
    }

    public CompletableFuture<Void> thenAcceptAsync(Consumer<? super T> action) {
        return acceptOn(defaultExecutor(), action);
    }

    public CompletableFuture<Void> thenAcceptAsync(Consumer<? super T> action, Executor executor) {
        return acceptOn(checked(executor), action);
    }

    private CompletableFuture<Void> acceptOn(Executor e, final Consumer<? super T> action) {
        checked(action);
        return then(e, true, new Step<Void>() {
            public void run(Object r, CompletableFuture<Void> d) {
                action.accept(CompletableFuture.<T>valueOf(r));
                d.completeWith(NIL);
            }
        });
    }

    public CompletableFuture<Void> thenRun(Runnable action) {
        return runOn(null, action);
    }

    public CompletableFuture<Void> thenRunAsync(Runnable action) {
        return runOn(defaultExecutor(), action);
    }

    public CompletableFuture<Void> thenRunAsync(Runnable action, Executor executor) {
        return runOn(checked(executor), action);
    }

    private CompletableFuture<Void> runOn(Executor e, final Runnable action) {
        checked(action);
        return then(e, true, new Step<Void>() {
            public void run(Object r, CompletableFuture<Void> d) {
                action.run();
                d.completeWith(NIL);
            }
        });
    }

    public <U> CompletableFuture<U> thenCompose(Function<? super T, ? extends CompletionStage<U>> fn) {
        return composeOn(null, fn);
    }

    public <U> CompletableFuture<U> thenComposeAsync(Function<? super T, ? extends CompletionStage<U>> fn) {
        return composeOn(defaultExecutor(), fn);
    }

    public <U> CompletableFuture<U> thenComposeAsync(Function<? super T, ? extends CompletionStage<U>> fn,
            Executor executor) {
        return composeOn(checked(executor), fn);
    }

    private <U> CompletableFuture<U> composeOn(Executor e, final Function<? super T, ? extends CompletionStage<U>> fn) {
        checked(fn);
        return then(e, true, new Step<U>() {
            public void run(Object r, final CompletableFuture<U> d) {
                final CompletableFuture<U> inner = fn.apply(CompletableFuture.<T>valueOf(r)).toCompletableFuture();
                inner.whenDone(new Runnable() {
                    public void run() {
                        Object ir = inner.result;
                        d.completeWith(ir instanceof Failure ? wrap(((Failure) ir).ex) : ir);
                    }
                });
            }
        });
    }

    public <U> CompletableFuture<U> handle(BiFunction<? super T, Throwable, ? extends U> fn) {
        return handleOn(null, fn);
    }

    public <U> CompletableFuture<U> handleAsync(BiFunction<? super T, Throwable, ? extends U> fn) {
        return handleOn(defaultExecutor(), fn);
    }

    public <U> CompletableFuture<U> handleAsync(BiFunction<? super T, Throwable, ? extends U> fn, Executor executor) {
        return handleOn(checked(executor), fn);
    }

    private <U> CompletableFuture<U> handleOn(Executor e, final BiFunction<? super T, Throwable, ? extends U> fn) {
        checked(fn);
        return then(e, false, new Step<U>() {
            public void run(Object r, CompletableFuture<U> d) {
                Throwable ex = failureOf(r);
                T value = ex == null ? CompletableFuture.<T>valueOf(r) : null;
                d.completeWith(encodeValue(fn.apply(value, ex)));
            }
        });
    }

    public CompletableFuture<T> whenComplete(BiConsumer<? super T, ? super Throwable> action) {
        return whenCompleteOn(null, action);
    }

    public CompletableFuture<T> whenCompleteAsync(BiConsumer<? super T, ? super Throwable> action) {
        return whenCompleteOn(defaultExecutor(), action);
    }

    public CompletableFuture<T> whenCompleteAsync(BiConsumer<? super T, ? super Throwable> action, Executor executor) {
        return whenCompleteOn(checked(executor), action);
    }

    private CompletableFuture<T> whenCompleteOn(Executor e, final BiConsumer<? super T, ? super Throwable> action) {
        checked(action);
        return then(e, false, new Step<T>() {
            public void run(Object r, CompletableFuture<T> d) {
                Throwable ex = failureOf(r);
                try {
                    action.accept(ex == null ? CompletableFuture.<T>valueOf(r) : null, ex);
                } catch (Throwable thrown) {
                    if (ex == null) {
                        d.completeWith(wrap(thrown));
                        return;
                    }
                    if (thrown != ex) {
                        ex.addSuppressed(thrown);
                    }
                }
                d.completeWith(ex == null ? r : wrap(ex));
            }
        });
    }

    public CompletableFuture<T> exceptionally(final Function<Throwable, ? extends T> fn) {
        checked(fn);
        return then(null, false, new Step<T>() {
            public void run(Object r, CompletableFuture<T> d) {
                Throwable ex = failureOf(r);
                d.completeWith(ex == null ? r : encodeValue(fn.apply(ex)));
            }
        });
    }

    public CompletableFuture<T> exceptionallyAsync(final Function<Throwable, ? extends T> fn) {
        checked(fn);
        return then(defaultExecutor(), false, new Step<T>() {
            public void run(Object r, CompletableFuture<T> d) {
                Throwable ex = failureOf(r);
                d.completeWith(ex == null ? r : encodeValue(fn.apply(ex)));
            }
        });
    }

    // ---- two sources

    /** A new stage completed by step once both this and other complete; the first failure wins. */
    private <U, V> CompletableFuture<V> both(Executor e, CompletionStage<? extends U> other, final Step<V> step) {
        final CompletableFuture<? extends U> b = other.toCompletableFuture();
        final CompletableFuture<T> a = this;
        return then(e, true, new Step<V>() {
            public void run(final Object ra, final CompletableFuture<V> d) {
                b.whenDone(new Runnable() {
                    public void run() {
                        Object rb = b.result;
                        if (rb instanceof Failure) {
                            d.completeWith(wrap(((Failure) rb).ex));
                            return;
                        }
                        try {
                            step.run(new Object[] {ra, rb}, d);
                        } catch (Throwable ex) {
                            d.completeWith(wrap(ex));
                        }
                    }
                });
            }
        });
    }

    public <U, V> CompletableFuture<V> thenCombine(CompletionStage<? extends U> other,
            BiFunction<? super T, ? super U, ? extends V> fn) {
        return combineOn(null, other, fn);
    }

    public <U, V> CompletableFuture<V> thenCombineAsync(CompletionStage<? extends U> other,
            BiFunction<? super T, ? super U, ? extends V> fn) {
        return combineOn(defaultExecutor(), other, fn);
    }

    public <U, V> CompletableFuture<V> thenCombineAsync(CompletionStage<? extends U> other,
            BiFunction<? super T, ? super U, ? extends V> fn, Executor executor) {
        return combineOn(checked(executor), other, fn);
    }

    private <U, V> CompletableFuture<V> combineOn(Executor e, CompletionStage<? extends U> other,
            final BiFunction<? super T, ? super U, ? extends V> fn) {
        checked(fn);
        return both(e, other, new Step<V>() {
            public void run(Object pair, CompletableFuture<V> d) {
                Object[] p = (Object[]) pair;
                d.completeWith(encodeValue(fn.apply(CompletableFuture.<T>valueOf(p[0]), CompletableFuture.<U>valueOf(p[1]))));
            }
        });
    }

    public <U> CompletableFuture<Void> thenAcceptBoth(CompletionStage<? extends U> other,
            final BiConsumer<? super T, ? super U> action) {
        checked(action);
        return both(null, other, new Step<Void>() {
            public void run(Object pair, CompletableFuture<Void> d) {
                Object[] p = (Object[]) pair;
                action.accept(CompletableFuture.<T>valueOf(p[0]), CompletableFuture.<U>valueOf(p[1]));
                d.completeWith(NIL);
            }
        });
    }

    public CompletableFuture<Void> runAfterBoth(CompletionStage<?> other, final Runnable action) {
        checked(action);
        return both(null, other, new Step<Void>() {
            public void run(Object pair, CompletableFuture<Void> d) {
                action.run();
                d.completeWith(NIL);
            }
        });
    }

    /** A new stage completed by step with the outcome of whichever of this and other completes first. */
    private <V> CompletableFuture<V> either(CompletionStage<?> other, final Step<V> step) {
        final CompletableFuture<V> d = new CompletableFuture<V>();
        final CompletableFuture<?>[] sources = {this, other.toCompletableFuture()};
        for (int i = 0; i < 2; i++) {
            final CompletableFuture<?> s = sources[i];
            s.whenDone(new Runnable() {
                public void run() {
                    if (d.isDone()) {
                        return;
                    }
                    Object r = s.result;
                    if (r instanceof Failure) {
                        d.completeWith(wrap(((Failure) r).ex));
                        return;
                    }
                    try {
                        step.run(r, d);
                    } catch (Throwable ex) {
                        d.completeWith(wrap(ex));
                    }
                }
            });
        }
        return d;
    }

    public <U> CompletableFuture<U> applyToEither(CompletionStage<? extends T> other, final Function<? super T, U> fn) {
        checked(fn);
        return either(other, new Step<U>() {
            public void run(Object r, CompletableFuture<U> d) {
                d.completeWith(encodeValue(fn.apply(CompletableFuture.<T>valueOf(r))));
            }
        });
    }

    public CompletableFuture<Void> acceptEither(CompletionStage<? extends T> other, final Consumer<? super T> action) {
        checked(action);
        return either(other, new Step<Void>() {
            public void run(Object r, CompletableFuture<Void> d) {
                action.accept(CompletableFuture.<T>valueOf(r));
                d.completeWith(NIL);
            }
        });
    }

    public CompletableFuture<Void> runAfterEither(CompletionStage<?> other, final Runnable action) {
        checked(action);
        return either(other, new Step<Void>() {
            public void run(Object r, CompletableFuture<Void> d) {
                action.run();
                d.completeWith(NIL);
            }
        });
    }

    // ---- many sources

    /** Completes when all complete: with null, or failed with the first failure in argument order. */
    public static CompletableFuture<Void> allOf(final CompletableFuture<?>... cfs) {
        final CompletableFuture<Void> d = new CompletableFuture<Void>();
        if (cfs.length == 0) {
            d.completeWith(NIL);
            return d;
        }
        final int[] left = {cfs.length};
        for (int i = 0; i < cfs.length; i++) {
            cfs[i].whenDone(new Runnable() {
                public void run() {
                    synchronized (left) {
                        if (--left[0] > 0) {
                            return;
                        }
                    }
                    for (int k = 0; k < cfs.length; k++) {
                        Object r = cfs[k].result;
                        if (r instanceof Failure) {
                            d.completeWith(wrap(((Failure) r).ex));
                            return;
                        }
                    }
                    d.completeWith(NIL);
                }
            });
        }
        return d;
    }

    /** Completes as the first of them completes; with none, never. */
    public static CompletableFuture<Object> anyOf(CompletableFuture<?>... cfs) {
        final CompletableFuture<Object> d = new CompletableFuture<Object>();
        for (int i = 0; i < cfs.length; i++) {
            final CompletableFuture<?> s = cfs[i];
            s.whenDone(new Runnable() {
                public void run() {
                    Object r = s.result;
                    d.completeWith(r instanceof Failure ? wrap(((Failure) r).ex) : r);
                }
            });
        }
        return d;
    }

    // ---- time limits

    public CompletableFuture<T> orTimeout(long timeout, TimeUnit unit) {
        if (unit == null) {
            throw new NullPointerException();
        }
        if (!isDone()) {
            final ScheduledFuture<?> f = delayer().schedule(new Runnable() {
                public void run() {
                    completeWith(new Failure(new TimeoutException()));
                }
            }, timeout, unit);
            whenDone(new Runnable() {
                public void run() {
                    f.cancel(false);
                }
            });
        }
        return this;
    }

    public CompletableFuture<T> completeOnTimeout(final T value, long timeout, TimeUnit unit) {
        if (unit == null) {
            throw new NullPointerException();
        }
        if (!isDone()) {
            final ScheduledFuture<?> f = delayer().schedule(new Runnable() {
                public void run() {
                    completeWith(encodeValue(value));
                }
            }, timeout, unit);
            whenDone(new Runnable() {
                public void run() {
                    f.cancel(false);
                }
            });
        }
        return this;
    }

    public static Executor delayedExecutor(final long delay, final TimeUnit unit) {
        return delayedExecutor(delay, unit, asyncPool());
    }

    public static Executor delayedExecutor(final long delay, final TimeUnit unit, final Executor executor) {
        if (unit == null || executor == null) {
            throw new NullPointerException();
        }
        return new Executor() {
            public void execute(final Runnable r) {
                delayer().schedule(new Runnable() {
                    public void run() {
                        executor.execute(r);
                    }
                }, delay, unit);
            }
        };
    }

    public CompletableFuture<T> toCompletableFuture() {
        return this;
    }

    public CompletableFuture<T> copy() {
        return thenApply(new Function<T, T>() {
            public T apply(T t) {
                return t;
            }
        });
    }

    public String toString() {
        Object r;
        int n;
        synchronized (this) {
            r = result;
            n = dependents == null ? 0 : dependents.size();
        }
        String state;
        if (r == null) {
            state = n == 0 ? "[Not completed]" : "[Not completed, " + n + " dependents]";
        } else if (r instanceof Failure) {
            state = "[Completed exceptionally: " + ((Failure) r).ex + "]";
        } else {
            state = "[Completed normally]";
        }
        return super.toString() + state;
    }
}
