import java.util.ArrayList;
import java.util.List;
import java.util.function.IntBinaryOperator;
import java.util.function.IntUnaryOperator;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

// The cost of calling a lambda against the calls it replaces: a virtual
// call, an interface call on an anonymous class, non-capturing and capturing
// lambdas, a method reference, and a stream pipeline. Each section runs a
// fixed number of calls and prints its time per call; the ratio between
// sections is what to compare across VMs.
public class Calls {
    abstract static class Op {
        abstract int apply(int x);
    }

    static final class AddOne extends Op {
        @Override int apply(int x) { return x + 1; }
    }

    static int addOne(int x) { return x + 1; }

    static int sum(int a, int b) { return a + b; }

    static int runVirtual(Op op, int n) {
        int acc = 0;
        for (int i = 0; i < n; i++) acc = op.apply(acc);
        return acc;
    }

    static int runInterface(IntUnaryOperator op, int n) {
        int acc = 0;
        for (int i = 0; i < n; i++) acc = op.applyAsInt(acc);
        return acc;
    }

    static int runBinary(IntBinaryOperator op, int n) {
        int acc = 0;
        for (int i = 0; i < n; i++) acc = op.applyAsInt(acc, 1);
        return acc;
    }

    static long time(String name, int n, java.util.function.IntSupplier body) {
        long start = System.nanoTime();
        int result = body.getAsInt();
        long elapsed = System.nanoTime() - start;
        System.out.printf("%s %.1f %d%n", name, elapsed / (double) n, result);
        return elapsed;
    }

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 3_000_000;
        int step = 2;
        IntUnaryOperator anonymous = new IntUnaryOperator() {
            @Override public int applyAsInt(int x) { return x + 1; }
        };
        // Warm-up: links every call site once.
        runVirtual(new AddOne(), 10);
        runInterface(anonymous, 10);
        runInterface(x -> x + 1, 10);
        time("virtual", n, () -> runVirtual(new AddOne(), n));
        time("anonymous", n, () -> runInterface(anonymous, n));
        time("lambda", n, () -> runInterface(x -> x + 1, n));
        time("capturing", n, () -> runInterface(x -> x + step, n));
        time("static-ref", n, () -> runInterface(Calls::addOne, n));
        time("binary-ref", n, () -> runBinary(Calls::sum, n));
        time("boxing-ref", n, () -> runBinary(Integer::sum, n));
        List<Integer> numbers = new ArrayList<>();
        for (int i = 0; i < 1000; i++) numbers.add(i);
        int rounds = n / 1000;
        time("stream", rounds * 1000, () -> {
            int total = 0;
            for (int r = 0; r < rounds; r++) {
                total += numbers.stream().filter(v -> v % 3 != 0).mapToInt(v -> v * 2).sum();
            }
            return total;
        });
        time("collect", rounds * 100, () -> {
            int total = 0;
            for (int r = 0; r < rounds / 10; r++) {
                total += IntStream.range(0, 1000).boxed().collect(Collectors.groupingBy(v -> v % 7)).size();
            }
            return total;
        });
    }
}
