import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CancellationException;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.CompletionException;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.TimeoutException;
import java.util.function.Supplier;

/** Chains of stages: values, failures as each stage sees them, async runs, combinations and time limits. */
public class CompletableFutures {

    static String outcome(CompletableFuture<?> f) {
        try {
            return "value " + f.join();
        } catch (CompletionException e) {
            return "join: CompletionException(" + e.getCause() + ")";
        } catch (CancellationException e) {
            return "join: cancelled";
        }
    }

    static String got(CompletableFuture<?> f) throws InterruptedException {
        try {
            return "get " + f.get();
        } catch (ExecutionException e) {
            return "get: ExecutionException(" + e.getCause() + ")";
        } catch (CancellationException e) {
            return "get: cancelled";
        }
    }

    static String state(CompletableFuture<?> f) {
        String s = f.toString();
        return s.substring(s.indexOf('['));
    }

    public static void main(String[] args) throws Exception {
        // Values through the chain.
        CompletableFuture<Integer> base = CompletableFuture.supplyAsync(() -> 6);
        CompletableFuture<String> chain = base.thenApply(x -> x * 7)
                .thenCompose(x -> CompletableFuture.supplyAsync(() -> "answer " + x))
                .thenCombine(CompletableFuture.completedFuture("!"), (a, b) -> a + b);
        System.out.println(outcome(chain) + " / " + got(chain));
        List<String> seen = new ArrayList<>();
        chain.thenAccept(s -> seen.add("accept " + s)).thenRun(() -> seen.add("run")).join();
        System.out.println(seen);

        // A failure: how each kind of stage sees it.
        CompletableFuture<Integer> failed = CompletableFuture.supplyAsync((Supplier<Integer>) () -> {
            throw new IllegalStateException("boom");
        });
        CompletableFuture<Integer> skipped = failed.thenApply(x -> x + 1);
        System.out.println("direct " + outcome(failed) + " / " + got(failed));
        System.out.println("dependent " + outcome(skipped) + " / " + got(skipped));
        System.out.println("exceptionally " + outcome(skipped.exceptionally(ex -> ex.getClass().getSimpleName().length())));
        System.out.println("handle " + outcome(failed.handle((v, ex) -> v + " / " + ex)));
        System.out.println("handle ok " + outcome(base.handle((v, ex) -> v + " / " + ex)));
        CompletableFuture<Integer> watched = failed.whenComplete((v, ex) -> System.out.println("  whenComplete saw " + v + " " + ex));
        System.out.println("whenComplete passes on " + outcome(watched));
        CompletableFuture<Integer> throwing = base.whenComplete((v, ex) -> {
            throw new ArithmeticException("in action");
        });
        System.out.println("whenComplete action throws " + outcome(throwing));
        CompletableFuture<Object> explicit = new CompletableFuture<>();
        explicit.completeExceptionally(new IOException("disk"));
        System.out.println("explicit " + outcome(explicit) + " / " + got(explicit) + " / exceptionally sees "
                + explicit.exceptionally(ex -> ex.toString()).join());
        CompletableFuture<Integer> nested = CompletableFuture.supplyAsync(() -> 1)
                .thenCompose(x -> CompletableFuture.<Integer>failedFuture(new IllegalArgumentException("inner")));
        System.out.println("failed inner stage " + outcome(nested));
        System.out.println("compose to null " + base.thenCompose(x -> null).exceptionally(ex -> ex.getCause().getClass().getName()).join());

        // Completing by hand, once.
        CompletableFuture<String> manual = new CompletableFuture<>();
        System.out.println("before: done " + manual.isDone() + " getNow " + manual.getNow("absent") + " " + state(manual));
        CompletableFuture<String> upper = manual.thenApply(String::toUpperCase);
        System.out.println("dependents " + manual.getNumberOfDependents() + " " + state(manual));
        System.out.println("complete " + manual.complete("abc") + " " + state(manual) + " " + state(explicit) + " again " + manual.complete("x") + " -> " + upper.join()
                + " exceptionally-after " + manual.completeExceptionally(new RuntimeException()));
        CompletableFuture<String> cancelled = new CompletableFuture<>();
        CompletableFuture<String> afterCancel = cancelled.thenApply(s -> s);
        System.out.println("cancel " + cancelled.cancel(true) + " " + cancelled.isCancelled() + " "
                + cancelled.isCompletedExceptionally() + " " + outcome(cancelled) + " / " + got(cancelled)
                + " / dependent " + outcome(afterCancel));

        // Async stages run on another thread, the caller's thread keeps going.
        Thread mainThread = Thread.currentThread();
        CountDownLatch release = new CountDownLatch(1);
        CompletableFuture<Boolean> elsewhere = CompletableFuture.supplyAsync(() -> {
            try {
                release.await();
            } catch (InterruptedException e) {
                throw new CompletionException(e);
            }
            return Thread.currentThread() != mainThread;
        });
        System.out.println("waiting, done " + elsewhere.isDone());
        release.countDown();
        System.out.println("ran elsewhere " + elsewhere.join());
        ExecutorService pool = Executors.newFixedThreadPool(2);
        CompletableFuture<Void> onPool = CompletableFuture.runAsync(() -> { }, pool)
                .thenApplyAsync(v -> Thread.currentThread().getName().startsWith("pool-"), pool)
                .thenAccept(b -> System.out.println("on the given pool " + b));
        onPool.get(5, TimeUnit.SECONDS);
        pool.shutdown();

        // Many at once.
        List<CompletableFuture<Integer>> parts = new ArrayList<>();
        for (int i = 1; i <= 10; i++) {
            int n = i;
            parts.add(CompletableFuture.supplyAsync(() -> n * n));
        }
        CompletableFuture<Void> all = CompletableFuture.allOf(parts.toArray(new CompletableFuture[0]));
        System.out.println("allOf " + outcome(all) + " sum " + parts.stream().mapToInt(CompletableFuture::join).sum());
        System.out.println("allOf with a failure " + outcome(CompletableFuture.allOf(base, failed, explicit)));
        System.out.println("allOf of none " + outcome(CompletableFuture.allOf()));
        CompletableFuture<String> never = new CompletableFuture<>();
        System.out.println("anyOf " + outcome(CompletableFuture.anyOf(never, CompletableFuture.completedFuture("fast"))));
        System.out.println("anyOf failed first " + outcome(CompletableFuture.anyOf(explicit, never)));
        System.out.println("either " + outcome(never.applyToEither(CompletableFuture.completedFuture("5"), x -> x + x)));
        System.out.println("both " + outcome(base.thenAcceptBoth(CompletableFuture.completedFuture(1), (a, b) -> seen.add(a + b + ""))) + " " + seen);

        // Time limits.
        try {
            never.get(50, TimeUnit.MILLISECONDS);
        } catch (TimeoutException e) {
            System.out.println("get timed out");
        }
        System.out.println("orTimeout " + outcome(new CompletableFuture<String>().orTimeout(30, TimeUnit.MILLISECONDS)));
        System.out.println("completeOnTimeout " + outcome(new CompletableFuture<String>().completeOnTimeout("late", 30, TimeUnit.MILLISECONDS)));
        System.out.println("in time " + outcome(CompletableFuture.completedFuture("now").orTimeout(1, TimeUnit.MILLISECONDS)));
    }
}
