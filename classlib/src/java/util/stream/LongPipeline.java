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
 * pulling unboxed values from the stage before it one at a time; terminal
 * operations that take every value push them down the chain instead.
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

            void pushAll(final LongConsumer action) {
                up.forEachRemaining(new LongConsumer() {
                    public void accept(long v) {
                        if (predicate.test(v)) {
                            action.accept(v);
                        }
                    }
                });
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

            public void forEachRemaining(final LongConsumer action) {
                up.forEachRemaining(new LongConsumer() {
                    public void accept(long v) {
                        action.accept(mapper.applyAsLong(v));
                    }
                });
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

            public void forEachRemaining(final java.util.function.Consumer<? super U> action) {
                up.forEachRemaining(new LongConsumer() {
                    public void accept(long v) {
                        action.accept(mapper.apply(v));
                    }
                });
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

            public void forEachRemaining(final java.util.function.IntConsumer action) {
                up.forEachRemaining(new LongConsumer() {
                    public void accept(long v) {
                        action.accept(mapper.applyAsInt(v));
                    }
                });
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

            public void forEachRemaining(final java.util.function.DoubleConsumer action) {
                up.forEachRemaining(new LongConsumer() {
                    public void accept(long v) {
                        action.accept(mapper.applyAsDouble(v));
                    }
                });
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

            public void forEachRemaining(final java.util.function.DoubleConsumer action) {
                up.forEachRemaining(new LongConsumer() {
                    public void accept(long v) {
                        action.accept(v);
                    }
                });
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

            public void forEachRemaining(final LongConsumer downstream) {
                up.forEachRemaining(new LongConsumer() {
                    public void accept(long v) {
                        action.accept(v);
                        downstream.accept(v);
                    }
                });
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

            public void forEachRemaining(final java.util.function.Consumer<? super Long> action) {
                up.forEachRemaining(new LongConsumer() {
                    public void accept(long v) {
                        action.accept(Long.valueOf(v));
                    }
                });
            }
        }, sizer);
    }

    // ------------------------------------------------------------ terminal

    public void forEach(LongConsumer action) {
        Objects.requireNonNull(action);
        take().forEachRemaining(action);
    }

    public void forEachOrdered(LongConsumer action) {
        forEach(action);
    }

    /** Every remaining value of it, in order. */
    static long[] drain(PrimitiveIterator.OfLong it) {
        Buffer buffer = new Buffer();
        it.forEachRemaining(buffer);
        return buffer.n == buffer.values.length ? buffer.values : Arrays.copyOf(buffer.values, buffer.n);
    }

    /** Collects values into a growing array. */
    private static final class Buffer implements LongConsumer {
        long[] values = new long[16];
        int n;

        public void accept(long v) {
            if (n == values.length) {
                values = Arrays.copyOf(values, n * 2);
            }
            values[n++] = v;
        }
    }

    /** The running result of a reduction. */
    private static final class Folder implements LongConsumer {
        private final LongBinaryOperator op;
        long result;

        Folder(long identity, LongBinaryOperator op) {
            this.result = identity;
            this.op = op;
        }

        public void accept(long v) {
            result = op.applyAsLong(result, v);
        }
    }

    public long[] toArray() {
        return drain(take());
    }

    public long reduce(long identity, LongBinaryOperator op) {
        Objects.requireNonNull(op);
        Folder folder = new Folder(identity, op);
        take().forEachRemaining(folder);
        return folder.result;
    }

    public OptionalLong reduce(LongBinaryOperator op) {
        Objects.requireNonNull(op);
        PrimitiveIterator.OfLong it = take();
        if (!it.hasNext()) {
            return OptionalLong.empty();
        }
        Folder folder = new Folder(it.nextLong(), op);
        it.forEachRemaining(folder);
        return OptionalLong.of(folder.result);
    }

    public <R> R collect(Supplier<R> supplier, final ObjLongConsumer<R> accumulator, BiConsumer<R, R> combiner) {
        Objects.requireNonNull(supplier);
        Objects.requireNonNull(accumulator);
        Objects.requireNonNull(combiner);
        PrimitiveIterator.OfLong it = take();
        final R container = supplier.get();
        it.forEachRemaining(new LongConsumer() {
            public void accept(long v) {
                accumulator.accept(container, v);
            }
        });
        return container;
    }

    public long sum() {
        final long[] sum = {0};
        take().forEachRemaining(new LongConsumer() {
            public void accept(long v) {
                sum[0] += v;
            }
        });
        return sum[0];
    }

    public OptionalDouble average() {
        final long[] countAndSum = {0, 0};
        take().forEachRemaining(new LongConsumer() {
            public void accept(long v) {
                countAndSum[0]++;
                countAndSum[1] += v;
            }
        });
        long count = countAndSum[0];
        return count > 0 ? OptionalDouble.of((double) countAndSum[1] / count) : OptionalDouble.empty();
    }

    public OptionalLong min() {
        PrimitiveIterator.OfLong it = take();
        if (!it.hasNext()) {
            return OptionalLong.empty();
        }
        Folder folder = new Folder(it.nextLong(), new LongBinaryOperator() {
            public long applyAsLong(long a, long b) {
                return Math.min(a, b);
            }
        });
        it.forEachRemaining(folder);
        return OptionalLong.of(folder.result);
    }

    public OptionalLong max() {
        PrimitiveIterator.OfLong it = take();
        if (!it.hasNext()) {
            return OptionalLong.empty();
        }
        Folder folder = new Folder(it.nextLong(), new LongBinaryOperator() {
            public long applyAsLong(long a, long b) {
                return Math.max(a, b);
            }
        });
        it.forEachRemaining(folder);
        return OptionalLong.of(folder.result);
    }

    public long count() {
        long n = knownSize();
        PrimitiveIterator.OfLong it = take();
        if (n >= 0) {
            return n;
        }
        final long[] counted = {0};
        it.forEachRemaining(new LongConsumer() {
            public void accept(long v) {
                counted[0]++;
            }
        });
        return counted[0];
    }

    public LongSummaryStatistics summaryStatistics() {
        PrimitiveIterator.OfLong it = take();
        LongSummaryStatistics stats = new LongSummaryStatistics();
        it.forEachRemaining((LongConsumer) stats);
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

        public final void forEachRemaining(LongConsumer action) {
            Objects.requireNonNull(action);
            if (ready) {
                ready = false;
                action.accept(found);
            }
            if (!ended) {
                ended = true;
                pushAll(action);
            }
        }

        /** Hands every remaining value to action; stages that can push override it. */
        void pushAll(LongConsumer action) {
            while (advance()) {
                action.accept(found);
            }
        }
    }
}
