package java.util.stream;

import java.util.Arrays;
import java.util.HashSet;
import java.util.Iterator;
import java.util.LongSummaryStatistics;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.OptionalDouble;
import java.util.OptionalLong;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.LongBinaryOperator;
import java.util.function.LongConsumer;
import java.util.function.LongFunction;
import java.util.function.LongPredicate;
import java.util.function.LongToDoubleFunction;
import java.util.function.LongToIntFunction;
import java.util.function.LongUnaryOperator;
import java.util.function.ObjLongConsumer;
import java.util.function.Supplier;

/**
 * A stage of a stream of long values: the primitive form of RefPipeline,
 * pulling unboxed values from the stage before it one at a time.
 */
final class LongPipeline extends AbstractStage implements LongStream {
    private final PrimitiveIterator.OfLong source;

    LongPipeline(Pipeline pipeline, PrimitiveIterator.OfLong source, Sizer sizer) {
        super(pipeline, sizer);
        this.source = source;
    }

    /** Uses this stage and hands out its values. */
    private PrimitiveIterator.OfLong take() {
        link();
        return source;
    }

    private LongStream chain(PrimitiveIterator.OfLong it, Sizer s) {
        return new LongPipeline(pipeline, it, s);
    }

    // -------------------------------------------------------- intermediate

    public LongStream filter(final LongPredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfLong up = take();
        return chain(new Lookahead() {
            boolean advance() {
                while (up.hasNext()) {
                    long v = up.nextLong();
                    if (predicate.test(v)) {
                        found = v;
                        return true;
                    }
                }
                return false;
            }
        }, null);
    }

    public LongStream map(final LongUnaryOperator mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfLong up = take();
        return chain(new PrimitiveIterator.OfLong() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public long nextLong() {
                return mapper.applyAsLong(up.nextLong());
            }
        }, sizer);
    }

    public <U> Stream<U> mapToObj(final LongFunction<? extends U> mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfLong up = take();
        return new RefPipeline<U>(pipeline, new Iterator<U>() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public U next() {
                return mapper.apply(up.nextLong());
            }
        }, sizer);
    }

    public IntStream mapToInt(final LongToIntFunction mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfLong up = take();
        return new IntPipeline(pipeline, new PrimitiveIterator.OfInt() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public int nextInt() {
                return mapper.applyAsInt(up.nextLong());
            }
        }, sizer);
    }

    public DoubleStream mapToDouble(final LongToDoubleFunction mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfLong up = take();
        return new DoublePipeline(pipeline, new PrimitiveIterator.OfDouble() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public double nextDouble() {
                return mapper.applyAsDouble(up.nextLong());
            }
        }, sizer);
    }

    public DoubleStream asDoubleStream() {
        final PrimitiveIterator.OfLong up = take();
        return new DoublePipeline(pipeline, new PrimitiveIterator.OfDouble() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public double nextDouble() {
                return up.nextLong();
            }
        }, sizer);
    }

    public LongStream flatMap(final LongFunction<? extends LongStream> mapper) {
        Objects.requireNonNull(mapper);
        final PrimitiveIterator.OfLong up = take();
        return chain(new Lookahead() {
            private LongStream inner;
            private PrimitiveIterator.OfLong innerIt;

            boolean advance() {
                while (true) {
                    if (innerIt != null) {
                        if (innerIt.hasNext()) {
                            found = innerIt.nextLong();
                            return true;
                        }
                        innerIt = null;
                        inner.close();
                        inner = null;
                    }
                    if (!up.hasNext()) {
                        return false;
                    }
                    inner = mapper.apply(up.nextLong());
                    if (inner != null) {
                        innerIt = inner.iterator();
                    }
                }
            }
        }, null);
    }

    public LongStream distinct() {
        final PrimitiveIterator.OfLong up = take();
        return chain(new Lookahead() {
            private final HashSet<Long> seen = new HashSet<Long>();

            boolean advance() {
                while (up.hasNext()) {
                    long v = up.nextLong();
                    if (seen.add(Long.valueOf(v))) {
                        found = v;
                        return true;
                    }
                }
                return false;
            }
        }, null);
    }

    public LongStream sorted() {
        final PrimitiveIterator.OfLong up = take();
        return chain(new PrimitiveIterator.OfLong() {
            private long[] sorted;
            private int index;

            public boolean hasNext() {
                if (sorted == null) {
                    sorted = drain(up);
                    Arrays.sort(sorted);
                }
                return index < sorted.length;
            }

            public long nextLong() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return sorted[index++];
            }
        }, sizer);
    }

    public LongStream peek(final LongConsumer action) {
        Objects.requireNonNull(action);
        final PrimitiveIterator.OfLong up = take();
        return chain(new PrimitiveIterator.OfLong() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public long nextLong() {
                long v = up.nextLong();
                action.accept(v);
                return v;
            }
        }, sizer);
    }

    public LongStream limit(final long maxSize) {
        checkCount(maxSize);
        final PrimitiveIterator.OfLong up = take();
        return chain(new PrimitiveIterator.OfLong() {
            private long count;

            public boolean hasNext() {
                return count < maxSize && up.hasNext();
            }

            public long nextLong() {
                if (count >= maxSize) {
                    throw new NoSuchElementException();
                }
                count++;
                return up.nextLong();
            }
        }, Sizer.limit(sizer, maxSize));
    }

    public LongStream skip(final long n) {
        checkCount(n);
        final PrimitiveIterator.OfLong up = take();
        if (n == 0) {
            return chain(up, sizer);
        }
        return chain(new PrimitiveIterator.OfLong() {
            private boolean skipped;

            public boolean hasNext() {
                if (!skipped) {
                    skipped = true;
                    for (long i = 0; i < n && up.hasNext(); i++) {
                        up.nextLong();
                    }
                }
                return up.hasNext();
            }

            public long nextLong() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return up.nextLong();
            }
        }, Sizer.skip(sizer, n));
    }

    public LongStream takeWhile(final LongPredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfLong up = take();
        return chain(new Lookahead() {
            private boolean done;

            boolean advance() {
                if (done || !up.hasNext()) {
                    return false;
                }
                long v = up.nextLong();
                if (!predicate.test(v)) {
                    done = true;
                    return false;
                }
                found = v;
                return true;
            }
        }, null);
    }

    public LongStream dropWhile(final LongPredicate predicate) {
        Objects.requireNonNull(predicate);
        final PrimitiveIterator.OfLong up = take();
        return chain(new Lookahead() {
            private boolean dropping = true;

            boolean advance() {
                while (up.hasNext()) {
                    long v = up.nextLong();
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

    public Stream<Long> boxed() {
        final PrimitiveIterator.OfLong up = take();
        return new RefPipeline<Long>(pipeline, new Iterator<Long>() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public Long next() {
                return Long.valueOf(up.nextLong());
            }
        }, sizer);
    }

    // ------------------------------------------------------------ terminal

    public void forEach(LongConsumer action) {
        Objects.requireNonNull(action);
        PrimitiveIterator.OfLong it = take();
        while (it.hasNext()) {
            action.accept(it.nextLong());
        }
    }

    public void forEachOrdered(LongConsumer action) {
        forEach(action);
    }

    /** Every remaining value of it, in order. */
    static long[] drain(PrimitiveIterator.OfLong it) {
        long[] buf = new long[16];
        int n = 0;
        while (it.hasNext()) {
            if (n == buf.length) {
                buf = Arrays.copyOf(buf, n * 2);
            }
            buf[n++] = it.nextLong();
        }
        return n == buf.length ? buf : Arrays.copyOf(buf, n);
    }

    public long[] toArray() {
        return drain(take());
    }

    public long reduce(long identity, LongBinaryOperator op) {
        Objects.requireNonNull(op);
        PrimitiveIterator.OfLong it = take();
        long result = identity;
        while (it.hasNext()) {
            result = op.applyAsLong(result, it.nextLong());
        }
        return result;
    }

    public OptionalLong reduce(LongBinaryOperator op) {
        Objects.requireNonNull(op);
        PrimitiveIterator.OfLong it = take();
        if (!it.hasNext()) {
            return OptionalLong.empty();
        }
        long result = it.nextLong();
        while (it.hasNext()) {
            result = op.applyAsLong(result, it.nextLong());
        }
        return OptionalLong.of(result);
    }

    public <R> R collect(Supplier<R> supplier, ObjLongConsumer<R> accumulator, BiConsumer<R, R> combiner) {
        Objects.requireNonNull(supplier);
        Objects.requireNonNull(accumulator);
        Objects.requireNonNull(combiner);
        PrimitiveIterator.OfLong it = take();
        R container = supplier.get();
        while (it.hasNext()) {
            accumulator.accept(container, it.nextLong());
        }
        return container;
    }

    public long sum() {
        PrimitiveIterator.OfLong it = take();
        long sum = 0;
        while (it.hasNext()) {
            sum += it.nextLong();
        }
        return sum;
    }

    public OptionalDouble average() {
        PrimitiveIterator.OfLong it = take();
        long count = 0;
        long sum = 0;
        while (it.hasNext()) {
            sum += it.nextLong();
            count++;
        }
        return count > 0 ? OptionalDouble.of((double) sum / count) : OptionalDouble.empty();
    }

    public OptionalLong min() {
        PrimitiveIterator.OfLong it = take();
        if (!it.hasNext()) {
            return OptionalLong.empty();
        }
        long result = it.nextLong();
        while (it.hasNext()) {
            result = Math.min(result, it.nextLong());
        }
        return OptionalLong.of(result);
    }

    public OptionalLong max() {
        PrimitiveIterator.OfLong it = take();
        if (!it.hasNext()) {
            return OptionalLong.empty();
        }
        long result = it.nextLong();
        while (it.hasNext()) {
            result = Math.max(result, it.nextLong());
        }
        return OptionalLong.of(result);
    }

    public long count() {
        long n = knownSize();
        PrimitiveIterator.OfLong it = take();
        if (n >= 0) {
            return n;
        }
        n = 0;
        while (it.hasNext()) {
            it.nextLong();
            n++;
        }
        return n;
    }

    public LongSummaryStatistics summaryStatistics() {
        PrimitiveIterator.OfLong it = take();
        LongSummaryStatistics stats = new LongSummaryStatistics();
        while (it.hasNext()) {
            stats.accept(it.nextLong());
        }
        return stats;
    }

    public boolean anyMatch(LongPredicate predicate) {
        Objects.requireNonNull(predicate);
        PrimitiveIterator.OfLong it = take();
        while (it.hasNext()) {
            if (predicate.test(it.nextLong())) {
                return true;
            }
        }
        return false;
    }

    public boolean allMatch(LongPredicate predicate) {
        Objects.requireNonNull(predicate);
        PrimitiveIterator.OfLong it = take();
        while (it.hasNext()) {
            if (!predicate.test(it.nextLong())) {
                return false;
            }
        }
        return true;
    }

    public boolean noneMatch(LongPredicate predicate) {
        return !anyMatch(predicate);
    }

    public OptionalLong findFirst() {
        PrimitiveIterator.OfLong it = take();
        return it.hasNext() ? OptionalLong.of(it.nextLong()) : OptionalLong.empty();
    }

    public OptionalLong findAny() {
        return findFirst();
    }

    // ---------------------------------------------------------- BaseStream

    public PrimitiveIterator.OfLong iterator() {
        return take();
    }

    public Spliterator.OfLong spliterator() {
        long n = knownSize();
        PrimitiveIterator.OfLong it = take();
        return n >= 0 ? Spliterators.spliterator(it, n, Spliterator.ORDERED)
                : Spliterators.spliteratorUnknownSize(it, Spliterator.ORDERED);
    }

    public LongStream sequential() {
        pipeline.parallel = false;
        return this;
    }

    public LongStream parallel() {
        pipeline.parallel = true;
        return this;
    }

    public LongStream unordered() {
        return this;
    }

    public LongStream onClose(Runnable closeHandler) {
        checkNotLinked();
        pipeline.addCloseHandler(Objects.requireNonNull(closeHandler));
        return this;
    }

    /** A value iterator that must look ahead: advance() stores the next value in found. */
    abstract static class Lookahead implements PrimitiveIterator.OfLong {
        long found;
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

        public final long nextLong() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            ready = false;
            return found;
        }
    }
}
