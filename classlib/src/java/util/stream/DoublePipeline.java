package java.util.stream;

import java.util.Arrays;
import java.util.DoubleSummaryStatistics;
import java.util.HashSet;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.OptionalDouble;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.DoubleBinaryOperator;
import java.util.function.DoubleConsumer;
import java.util.function.DoubleFunction;
import java.util.function.DoublePredicate;
import java.util.function.DoubleToIntFunction;
import java.util.function.DoubleToLongFunction;
import java.util.function.DoubleUnaryOperator;
import java.util.function.ObjDoubleConsumer;
import java.util.function.Supplier;

/**
 * A stage of a stream of double values: the primitive form of RefPipeline,
 * pulling unboxed values from the stage before it one at a time.
 */
final class DoublePipeline extends AbstractStage implements DoubleStream {
    private final PrimitiveIterator.OfDouble source;

    DoublePipeline(Pipeline pipeline, PrimitiveIterator.OfDouble source, Sizer sizer) {
        super(pipeline, sizer);
        this.source = source;
    }

    /** Uses this stage and hands out its values. */
    private PrimitiveIterator.OfDouble take() {
        link();
        return source;
    }

    private DoubleStream chain(PrimitiveIterator.OfDouble it, Sizer s) {
        return new DoublePipeline(pipeline, it, s);
    }

    // -------------------------------------------------------- intermediate

    public DoubleStream filter(final DoublePredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfDouble up = take();
        return chain(new Lookahead() {
            boolean advance() {
                while (up.hasNext()) {
                    double v = up.nextDouble();
                    if (predicate.test(v)) {
                        found = v;
                        return true;
                    }
                }
                return false;
            }
        }, null);
    }

    public DoubleStream map(final DoubleUnaryOperator mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfDouble up = take();
        return chain(new PrimitiveIterator.OfDouble() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public double nextDouble() {
                return mapper.applyAsDouble(up.nextDouble());
            }
        }, sizer);
    }

    public <U> Stream<U> mapToObj(final DoubleFunction<? extends U> mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfDouble up = take();
        return new RefPipeline<U>(pipeline, new Iterator<U>() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public U next() {
                return mapper.apply(up.nextDouble());
            }
        }, sizer);
    }

    public IntStream mapToInt(final DoubleToIntFunction mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfDouble up = take();
        return new IntPipeline(pipeline, new PrimitiveIterator.OfInt() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public int nextInt() {
                return mapper.applyAsInt(up.nextDouble());
            }
        }, sizer);
    }

    public LongStream mapToLong(final DoubleToLongFunction mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfDouble up = take();
        return new LongPipeline(pipeline, new PrimitiveIterator.OfLong() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public long nextLong() {
                return mapper.applyAsLong(up.nextDouble());
            }
        }, sizer);
    }

    public DoubleStream flatMap(final DoubleFunction<? extends DoubleStream> mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfDouble up = take();
        return chain(new Lookahead() {
            private DoubleStream inner;
            private PrimitiveIterator.OfDouble innerIt;

            boolean advance() {
                while (true) {
                    if (innerIt != null) {
                        if (innerIt.hasNext()) {
                            found = innerIt.nextDouble();
                            return true;
                        }
                        innerIt = null;
                        inner.close();
                        inner = null;
                    }
                    if (!up.hasNext()) {
                        return false;
                    }
                    inner = mapper.apply(up.nextDouble());
                    if (inner != null) {
                        innerIt = inner.iterator();
                    }
                }
            }
        }, null);
    }

    public DoubleStream distinct() {
        final PrimitiveIterator.OfDouble up = take();
        return chain(new Lookahead() {
            private final HashSet<Double> seen = new HashSet<Double>();

            boolean advance() {
                while (up.hasNext()) {
                    double v = up.nextDouble();
                    if (seen.add(Double.valueOf(v))) {
                        found = v;
                        return true;
                    }
                }
                return false;
            }
        }, null);
    }

    public DoubleStream sorted() {
        final PrimitiveIterator.OfDouble up = take();
        return chain(new PrimitiveIterator.OfDouble() {
            private double[] sorted;
            private int index;

            public boolean hasNext() {
                if (sorted == null) {
                    sorted = drain(up);
                    Arrays.sort(sorted);
                }
                return index < sorted.length;
            }

            public double nextDouble() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return sorted[index++];
            }
        }, sizer);
    }

    public DoubleStream peek(final DoubleConsumer action) {
        Objects.requireNonNull(action);
        final PrimitiveIterator.OfDouble up = take();
        return chain(new PrimitiveIterator.OfDouble() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public double nextDouble() {
                double v = up.nextDouble();
                action.accept(v);
                return v;
            }
        }, sizer);
    }

    public DoubleStream limit(final long maxSize) {
        checkCount(maxSize);
        final PrimitiveIterator.OfDouble up = take();
        return chain(new PrimitiveIterator.OfDouble() {
            private long count;

            public boolean hasNext() {
                return count < maxSize && up.hasNext();
            }

            public double nextDouble() {
                if (count >= maxSize) {
                    throw new NoSuchElementException();
                }
                count++;
                return up.nextDouble();
            }
        }, Sizer.limit(sizer, maxSize));
    }

    public DoubleStream skip(final long n) {
        checkCount(n);
        final PrimitiveIterator.OfDouble up = take();
        if (n == 0) {
            return chain(up, sizer);
        }
        return chain(new PrimitiveIterator.OfDouble() {
            private boolean skipped;

            public boolean hasNext() {
                if (!skipped) {
                    skipped = true;
                    for (long i = 0; i < n && up.hasNext(); i++) {
                        up.nextDouble();
                    }
                }
                return up.hasNext();
            }

            public double nextDouble() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return up.nextDouble();
            }
        }, Sizer.skip(sizer, n));
    }

    public DoubleStream takeWhile(final DoublePredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfDouble up = take();
        return chain(new Lookahead() {
            private boolean done;

            boolean advance() {
                if (done || !up.hasNext()) {
                    return false;
                }
                double v = up.nextDouble();
                if (!predicate.test(v)) {
                    done = true;
                    return false;
                }
                found = v;
                return true;
            }
        }, null);
    }

    public DoubleStream dropWhile(final DoublePredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfDouble up = take();
        return chain(new Lookahead() {
            private boolean dropping = true;

            boolean advance() {
                while (up.hasNext()) {
                    double v = up.nextDouble();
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

    public Stream<Double> boxed() {
        final PrimitiveIterator.OfDouble up = take();
        return new RefPipeline<Double>(pipeline, new Iterator<Double>() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public Double next() {
                return Double.valueOf(up.nextDouble());
            }
        }, sizer);
    }

    // ------------------------------------------------------------ terminal

    public void forEach(DoubleConsumer action) {
        Objects.requireNonNull(action);
        PrimitiveIterator.OfDouble it = take();
        while (it.hasNext()) {
            action.accept(it.nextDouble());
        }
    }

    public void forEachOrdered(DoubleConsumer action) {
        forEach(action);
    }

    /** Every remaining value of it, in order. */
    static double[] drain(PrimitiveIterator.OfDouble it) {
        double[] buf = new double[16];
        int n = 0;
        while (it.hasNext()) {
            if (n == buf.length) {
                buf = Arrays.copyOf(buf, n * 2);
            }
            buf[n++] = it.nextDouble();
        }
        return n == buf.length ? buf : Arrays.copyOf(buf, n);
    }

    public double[] toArray() {
        return drain(take());
    }

    public double reduce(double identity, DoubleBinaryOperator op) {
        Objects.requireNonNull(op);
        PrimitiveIterator.OfDouble it = take();
        double result = identity;
        while (it.hasNext()) {
            result = op.applyAsDouble(result, it.nextDouble());
        }
        return result;
    }

    public OptionalDouble reduce(DoubleBinaryOperator op) {
        Objects.requireNonNull(op);
        PrimitiveIterator.OfDouble it = take();
        if (!it.hasNext()) {
            return OptionalDouble.empty();
        }
        double result = it.nextDouble();
        while (it.hasNext()) {
            result = op.applyAsDouble(result, it.nextDouble());
        }
        return OptionalDouble.of(result);
    }

    public <R> R collect(Supplier<R> supplier, ObjDoubleConsumer<R> accumulator, BiConsumer<R, R> combiner) {
        Objects.requireNonNull(supplier);
        Objects.requireNonNull(accumulator);
        Objects.requireNonNull(combiner);
        PrimitiveIterator.OfDouble it = take();
        R container = supplier.get();
        while (it.hasNext()) {
            accumulator.accept(container, it.nextDouble());
        }
        return container;
    }

    /** The compensated sum, as DoubleSummaryStatistics computes it. */
    public double sum() {
        return summaryStatistics().getSum();
    }

    public OptionalDouble average() {
        DoubleSummaryStatistics stats = summaryStatistics();
        return stats.getCount() > 0 ? OptionalDouble.of(stats.getAverage()) : OptionalDouble.empty();
    }

    public OptionalDouble min() {
        PrimitiveIterator.OfDouble it = take();
        if (!it.hasNext()) {
            return OptionalDouble.empty();
        }
        double result = it.nextDouble();
        while (it.hasNext()) {
            result = Math.min(result, it.nextDouble());
        }
        return OptionalDouble.of(result);
    }

    public OptionalDouble max() {
        PrimitiveIterator.OfDouble it = take();
        if (!it.hasNext()) {
            return OptionalDouble.empty();
        }
        double result = it.nextDouble();
        while (it.hasNext()) {
            result = Math.max(result, it.nextDouble());
        }
        return OptionalDouble.of(result);
    }

    public long count() {
        long n = knownSize();
        PrimitiveIterator.OfDouble it = take();
        if (n >= 0) {
            return n;
        }
        n = 0;
        while (it.hasNext()) {
            it.nextDouble();
            n++;
        }
        return n;
    }

    public DoubleSummaryStatistics summaryStatistics() {
        PrimitiveIterator.OfDouble it = take();
        DoubleSummaryStatistics stats = new DoubleSummaryStatistics();
        while (it.hasNext()) {
            stats.accept(it.nextDouble());
        }
        return stats;
    }

    public boolean anyMatch(DoublePredicate predicate) {
        Objects.requireNonNull(predicate);
        PrimitiveIterator.OfDouble it = take();
        while (it.hasNext()) {
            if (predicate.test(it.nextDouble())) {
                return true;
            }
        }
        return false;
    }

    public boolean allMatch(DoublePredicate predicate) {
        Objects.requireNonNull(predicate);
        PrimitiveIterator.OfDouble it = take();
        while (it.hasNext()) {
            if (!predicate.test(it.nextDouble())) {
                return false;
            }
        }
        return true;
    }

    public boolean noneMatch(DoublePredicate predicate) {
        return !anyMatch(predicate);
    }

    public OptionalDouble findFirst() {
        PrimitiveIterator.OfDouble it = take();
        return it.hasNext() ? OptionalDouble.of(it.nextDouble()) : OptionalDouble.empty();
    }

    public OptionalDouble findAny() {
        return findFirst();
    }

    // ---------------------------------------------------------- BaseStream

    public PrimitiveIterator.OfDouble iterator() {
        return take();
    }

    public Spliterator.OfDouble spliterator() {
        long n = knownSize();
        PrimitiveIterator.OfDouble it = take();
        return n >= 0 ? Spliterators.spliterator(it, n, Spliterator.ORDERED)
                : Spliterators.spliteratorUnknownSize(it, Spliterator.ORDERED);
    }

    public DoubleStream sequential() {
        pipeline.parallel = false;
        return this;
    }

    public DoubleStream parallel() {
        pipeline.parallel = true;
        return this;
    }

    public DoubleStream unordered() {
        return this;
    }

    public DoubleStream onClose(Runnable closeHandler) {
        checkNotLinked();
        pipeline.addCloseHandler(Objects.requireNonNull(closeHandler));
        return this;
    }

    /** A value iterator that must look ahead: advance() stores the next value in found. */
    abstract static class Lookahead implements PrimitiveIterator.OfDouble {
        double found;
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

        public final double nextDouble() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            ready = false;
            return found;
        }
    }
}
