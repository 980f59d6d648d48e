package java.util.stream;

import java.util.Arrays;
import java.util.HashSet;
import java.util.IntSummaryStatistics;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.OptionalDouble;
import java.util.OptionalInt;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.IntBinaryOperator;
import java.util.function.IntConsumer;
import java.util.function.IntFunction;
import java.util.function.IntPredicate;
import java.util.function.IntToDoubleFunction;
import java.util.function.IntToLongFunction;
import java.util.function.IntUnaryOperator;
import java.util.function.ObjIntConsumer;
import java.util.function.Supplier;

/**
 * A stage of a stream of int values: the primitive form of RefPipeline,
 * pulling unboxed values from the stage before it one at a time.
 */
final class IntPipeline extends AbstractStage implements IntStream {
    private final PrimitiveIterator.OfInt source;

    IntPipeline(Pipeline pipeline, PrimitiveIterator.OfInt source, Sizer sizer) {
        super(pipeline, sizer);
        this.source = source;
    }

    /** Uses this stage and hands out its values. */
    private PrimitiveIterator.OfInt take() {
        link();
        return source;
    }

    private IntStream chain(PrimitiveIterator.OfInt it, Sizer s) {
        return new IntPipeline(pipeline, it, s);
    }

    // -------------------------------------------------------- intermediate

    public IntStream filter(final IntPredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfInt up = take();
        return chain(new Lookahead() {
            boolean advance() {
                while (up.hasNext()) {
                    int v = up.nextInt();
                    if (predicate.test(v)) {
                        found = v;
                        return true;
                    }
                }
                return false;
            }
        }, null);
    }

    public IntStream map(final IntUnaryOperator mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfInt up = take();
        return chain(new PrimitiveIterator.OfInt() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public int nextInt() {
                return mapper.applyAsInt(up.nextInt());
            }
        }, sizer);
    }

    public <U> Stream<U> mapToObj(final IntFunction<? extends U> mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfInt up = take();
        return new RefPipeline<U>(pipeline, new Iterator<U>() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public U next() {
                return mapper.apply(up.nextInt());
            }
        }, sizer);
    }

    public LongStream mapToLong(final IntToLongFunction mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfInt up = take();
        return new LongPipeline(pipeline, new PrimitiveIterator.OfLong() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public long nextLong() {
                return mapper.applyAsLong(up.nextInt());
            }
        }, sizer);
    }

    public DoubleStream mapToDouble(final IntToDoubleFunction mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfInt up = take();
        return new DoublePipeline(pipeline, new PrimitiveIterator.OfDouble() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public double nextDouble() {
                return mapper.applyAsDouble(up.nextInt());
            }
        }, sizer);
    }

    public LongStream asLongStream() {
        final PrimitiveIterator.OfInt up = take();
        return new LongPipeline(pipeline, new PrimitiveIterator.OfLong() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public long nextLong() {
                return up.nextInt();
            }
        }, sizer);
    }

    public DoubleStream asDoubleStream() {
        final PrimitiveIterator.OfInt up = take();
        return new DoublePipeline(pipeline, new PrimitiveIterator.OfDouble() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public double nextDouble() {
                return up.nextInt();
            }
        }, sizer);
    }

    public IntStream flatMap(final IntFunction<? extends IntStream> mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfInt up = take();
        return chain(new Lookahead() {
            private IntStream inner;
            private PrimitiveIterator.OfInt innerIt;

            boolean advance() {
                while (true) {
                    if (innerIt != null) {
                        if (innerIt.hasNext()) {
                            found = innerIt.nextInt();
                            return true;
                        }
                        innerIt = null;
                        inner.close();
                        inner = null;
                    }
                    if (!up.hasNext()) {
                        return false;
                    }
                    inner = mapper.apply(up.nextInt());
                    if (inner != null) {
                        innerIt = inner.iterator();
                    }
                }
            }
        }, null);
    }

    public IntStream distinct() {
        final PrimitiveIterator.OfInt up = take();
        return chain(new Lookahead() {
            private final HashSet<Integer> seen = new HashSet<Integer>();

            boolean advance() {
                while (up.hasNext()) {
                    int v = up.nextInt();
                    if (seen.add(Integer.valueOf(v))) {
                        found = v;
                        return true;
                    }
                }
                return false;
            }
        }, null);
    }

    public IntStream sorted() {
        final PrimitiveIterator.OfInt up = take();
        return chain(new PrimitiveIterator.OfInt() {
            private int[] sorted;
            private int index;

            public boolean hasNext() {
                if (sorted == null) {
                    sorted = drain(up);
                    Arrays.sort(sorted);
                }
                return index < sorted.length;
            }

            public int nextInt() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return sorted[index++];
            }
        }, sizer);
    }

    public IntStream peek(final IntConsumer action) {
        Objects.requireNonNull(action);
        final PrimitiveIterator.OfInt up = take();
        return chain(new PrimitiveIterator.OfInt() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public int nextInt() {
                int v = up.nextInt();
                action.accept(v);
                return v;
            }
        }, sizer);
    }

    public IntStream limit(final long maxSize) {
        checkCount(maxSize);
        final PrimitiveIterator.OfInt up = take();
        return chain(new PrimitiveIterator.OfInt() {
            private long count;

            public boolean hasNext() {
                return count < maxSize && up.hasNext();
            }

            public int nextInt() {
                if (count >= maxSize) {
                    throw new NoSuchElementException();
                }
                count++;
                return up.nextInt();
            }
        }, Sizer.limit(sizer, maxSize));
    }

    public IntStream skip(final long n) {
        checkCount(n);
        final PrimitiveIterator.OfInt up = take();
        if (n == 0) {
            return chain(up, sizer);
        }
        return chain(new PrimitiveIterator.OfInt() {
            private boolean skipped;

            public boolean hasNext() {
                if (!skipped) {
                    skipped = true;
                    for (long i = 0; i < n && up.hasNext(); i++) {
                        up.nextInt();
                    }
                }
                return up.hasNext();
            }

            public int nextInt() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return up.nextInt();
            }
        }, Sizer.skip(sizer, n));
    }

    public IntStream takeWhile(final IntPredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfInt up = take();
        return chain(new Lookahead() {
            private boolean done;

            boolean advance() {
                if (done || !up.hasNext()) {
                    return false;
                }
                int v = up.nextInt();
                if (!predicate.test(v)) {
                    done = true;
                    return false;
                }
                found = v;
                return true;
            }
        }, null);
    }

    public IntStream dropWhile(final IntPredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfInt up = take();
        return chain(new Lookahead() {
            private boolean dropping = true;

            boolean advance() {
                while (up.hasNext()) {
                    int v = up.nextInt();
                    if (dropping && predicate.test(v)) {
                        continue;
                    }
                    dropping = false;
                    found = v;
                    return true;
                }
                return false;
            }
        }, null);
    }

    public Stream<Integer> boxed() {
        final PrimitiveIterator.OfInt up = take();
        return new RefPipeline<Integer>(pipeline, new Iterator<Integer>() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public Integer next() {
                return Integer.valueOf(up.nextInt());
            }
        }, sizer);
    }

    // ------------------------------------------------------------ terminal

    public void forEach(IntConsumer action) {
        Objects.requireNonNull(action);
        PrimitiveIterator.OfInt it = take();
        while (it.hasNext()) {
            action.accept(it.nextInt());
        }
    }

    public void forEachOrdered(IntConsumer action) {
        forEach(action);
    }

    /** Every remaining value of it, in order. */
    static int[] drain(PrimitiveIterator.OfInt it) {
        int[] buf = new int[16];
        int n = 0;
        while (it.hasNext()) {
            if (n == buf.length) {
                buf = Arrays.copyOf(buf, n * 2);
            }
            buf[n++] = it.nextInt();
        }
        return n == buf.length ? buf : Arrays.copyOf(buf, n);
    }

    public int[] toArray() {
        return drain(take());
    }

    public int reduce(int identity, IntBinaryOperator op) {
        Objects.requireNonNull(op);
        PrimitiveIterator.OfInt it = take();
        int result = identity;
        while (it.hasNext()) {
            result = op.applyAsInt(result, it.nextInt());
        }
        return result;
    }

    public OptionalInt reduce(IntBinaryOperator op) {
        Objects.requireNonNull(op);
        PrimitiveIterator.OfInt it = take();
        if (!it.hasNext()) {
            return OptionalInt.empty();
        }
        int result = it.nextInt();
        while (it.hasNext()) {
            result = op.applyAsInt(result, it.nextInt());
        }
        return OptionalInt.of(result);
    }

    public <R> R collect(Supplier<R> supplier, ObjIntConsumer<R> accumulator, BiConsumer<R, R> combiner) {
        Objects.requireNonNull(supplier);
        Objects.requireNonNull(accumulator);
        Objects.requireNonNull(combiner);
        PrimitiveIterator.OfInt it = take();
        R container = supplier.get();
        while (it.hasNext()) {
            accumulator.accept(container, it.nextInt());
        }
        return container;
    }

    public int sum() {
        PrimitiveIterator.OfInt it = take();
        int sum = 0;
        while (it.hasNext()) {
            sum += it.nextInt();
        }
        return sum;
    }

    public OptionalDouble average() {
        PrimitiveIterator.OfInt it = take();
        long count = 0;
        long sum = 0;
        while (it.hasNext()) {
            sum += it.nextInt();
            count++;
        }
        return count > 0 ? OptionalDouble.of((double) sum / count) : OptionalDouble.empty();
    }

    public OptionalInt min() {
        PrimitiveIterator.OfInt it = take();
        if (!it.hasNext()) {
            return OptionalInt.empty();
        }
        int result = it.nextInt();
        while (it.hasNext()) {
            result = Math.min(result, it.nextInt());
        }
        return OptionalInt.of(result);
    }

    public OptionalInt max() {
        PrimitiveIterator.OfInt it = take();
        if (!it.hasNext()) {
            return OptionalInt.empty();
        }
        int result = it.nextInt();
        while (it.hasNext()) {
            result = Math.max(result, it.nextInt());
        }
        return OptionalInt.of(result);
    }

    public long count() {
        long n = knownSize();
        PrimitiveIterator.OfInt it = take();
        if (n >= 0) {
            return n;
        }
        n = 0;
        while (it.hasNext()) {
            it.nextInt();
            n++;
        }
        return n;
    }

    public IntSummaryStatistics summaryStatistics() {
        PrimitiveIterator.OfInt it = take();
        IntSummaryStatistics stats = new IntSummaryStatistics();
        while (it.hasNext()) {
            stats.accept(it.nextInt());
        }
        return stats;
    }

    public boolean anyMatch(IntPredicate predicate) {
        Objects.requireNonNull(predicate);
        PrimitiveIterator.OfInt it = take();
        while (it.hasNext()) {
            if (predicate.test(it.nextInt())) {
                return true;
            }
        }
        return false;
    }

    public boolean allMatch(IntPredicate predicate) {
        Objects.requireNonNull(predicate);
        PrimitiveIterator.OfInt it = take();
        while (it.hasNext()) {
            if (!predicate.test(it.nextInt())) {
                return false;
            }
        }
        return true;
    }

    public boolean noneMatch(IntPredicate predicate) {
        return !anyMatch(predicate);
    }

    public OptionalInt findFirst() {
        PrimitiveIterator.OfInt it = take();
        return it.hasNext() ? OptionalInt.of(it.nextInt()) : OptionalInt.empty();
    }

    public OptionalInt findAny() {
        return findFirst();
    }

    // ---------------------------------------------------------- BaseStream

    public PrimitiveIterator.OfInt iterator() {
        return take();
    }

    public Spliterator.OfInt spliterator() {
        long n = knownSize();
        PrimitiveIterator.OfInt it = take();
        return n >= 0 ? Spliterators.spliterator(it, n, Spliterator.ORDERED)
                : Spliterators.spliteratorUnknownSize(it, Spliterator.ORDERED);
    }

    public IntStream sequential() {
        pipeline.parallel = false;
        return this;
    }

    public IntStream parallel() {
        pipeline.parallel = true;
        return this;
    }

    public IntStream unordered() {
        return this;
    }

    public IntStream onClose(Runnable closeHandler) {
        checkNotLinked();
        pipeline.addCloseHandler(Objects.requireNonNull(closeHandler));
        return this;
    }

    /** A value iterator that must look ahead: advance() stores the next value in found. */
    abstract static class Lookahead implements PrimitiveIterator.OfInt {
        int found;
        private boolean ready;
        private boolean ended;

        abstract boolean advance();

        public final boolean hasNext() {
            if (ready) {
                return true;
            }
            if (ended) {
                return false;
            }
            if (advance()) {
                ready = true;
                return true;
            }
            ended = true;
            return false;
        }

        public final int nextInt() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            ready = false;
            return found;
        }
    }
}
