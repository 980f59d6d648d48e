package java.util.stream;

import java.util.Arrays;
import java.util.Comparator;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;

/** Builders, ranges, concatenation and other helpers behind the stream factories. */
final class Streams {

    private Streams() {
    }

    static final ToIntFunction<Integer> UNBOX_INT = new ToIntFunction<Integer>() {
        public int applyAsInt(Integer value) {
            return value.intValue();
        }
    };

    static final ToLongFunction<Long> UNBOX_LONG = new ToLongFunction<Long>() {
        public long applyAsLong(Long value) {
            return value.longValue();
        }
    };

    static final ToDoubleFunction<Double> UNBOX_DOUBLE = new ToDoubleFunction<Double>() {
        public double applyAsDouble(Double value) {
            return value.doubleValue();
        }
    };

    // ------------------------------------------------------------- builders

    static final class RefBuilder<T> implements Stream.Builder<T> {
        private Object[] elements = new Object[8];
        private int count;
        private boolean built;

        public void accept(T t) {
            if (built) {
                throw new IllegalStateException();
            }
            if (count == elements.length) {
                elements = Arrays.copyOf(elements, count * 2);
            }
            elements[count++] = t;
        }

        public Stream<T> build() {
            if (built) {
                throw new IllegalStateException();
            }
            built = true;
            return StreamSupport.stream(Spliterators.<T>spliterator(elements, 0, count, Spliterator.ORDERED), false);
        }
    }

    static final class IntBuilder implements IntStream.Builder {
        private int[] elements = new int[8];
        private int count;
        private boolean built;

        public void accept(int t) {
            if (built) {
                throw new IllegalStateException();
            }
            if (count == elements.length) {
                elements = Arrays.copyOf(elements, count * 2);
            }
            elements[count++] = t;
        }

        public IntStream build() {
            if (built) {
                throw new IllegalStateException();
            }
            built = true;
            return StreamSupport.intStream(Spliterators.spliterator(elements, 0, count, Spliterator.ORDERED), false);
        }
    }

    static final class LongBuilder implements LongStream.Builder {
        private long[] elements = new long[8];
        private int count;
        private boolean built;

        public void accept(long t) {
            if (built) {
                throw new IllegalStateException();
            }
            if (count == elements.length) {
                elements = Arrays.copyOf(elements, count * 2);
            }
            elements[count++] = t;
        }

        public LongStream build() {
            if (built) {
                throw new IllegalStateException();
            }
            built = true;
            return StreamSupport.longStream(Spliterators.spliterator(elements, 0, count, Spliterator.ORDERED), false);
        }
    }

    static final class DoubleBuilder implements DoubleStream.Builder {
        private double[] elements = new double[8];
        private int count;
        private boolean built;

        public void accept(double t) {
            if (built) {
                throw new IllegalStateException();
            }
            if (count == elements.length) {
                elements = Arrays.copyOf(elements, count * 2);
            }
            elements[count++] = t;
        }

        public DoubleStream build() {
            if (built) {
                throw new IllegalStateException();
            }
            built = true;
            return StreamSupport.doubleStream(Spliterators.spliterator(elements, 0, count, Spliterator.ORDERED), false);
        }
    }

    // --------------------------------------------------------------- ranges

    /** first..last inclusive, first <= last; never overflows, even up to Integer.MAX_VALUE. */
    static final class IntRange implements Spliterator.OfInt {
        private int next;
        private final int last;
        private boolean done;

        IntRange(int first, int last) {
            this.next = first;
            this.last = last;
        }

        IntStream stream() {
            return new IntPipeline(new Pipeline(false), new PrimitiveIterator.OfInt() {
                public boolean hasNext() {
                    return !done;
                }

                public int nextInt() {
                    if (done) {
                        throw new NoSuchElementException();
                    }
                    int v = next;
                    if (v == last) {
                        done = true;
                    } else {
                        next++;
                    }
                    return v;
                }
            }, Sizer.of(this));
        }

        public boolean tryAdvance(java.util.function.IntConsumer action) {
            throw new UnsupportedOperationException();
        }

        public Spliterator.OfInt trySplit() {
            return null;
        }

        public long estimateSize() {
            return done ? 0 : (long) last - next + 1;
        }

        public int characteristics() {
            return Spliterator.ORDERED | Spliterator.SIZED | Spliterator.SUBSIZED | Spliterator.IMMUTABLE
                    | Spliterator.NONNULL | Spliterator.DISTINCT | Spliterator.SORTED;
        }

        public Comparator<? super Integer> getComparator() {
            return null;
        }
    }

    /** first..last inclusive, first <= last. */
    static final class LongRange implements Spliterator.OfLong {
        private long next;
        private final long last;
        private boolean done;

        LongRange(long first, long last) {
            this.next = first;
            this.last = last;
        }

        LongStream stream() {
            return new LongPipeline(new Pipeline(false), new PrimitiveIterator.OfLong() {
                public boolean hasNext() {
                    return !done;
                }

                public long nextLong() {
                    if (done) {
                        throw new NoSuchElementException();
                    }
                    long v = next;
                    if (v == last) {
                        done = true;
                    } else {
                        next++;
                    }
                    return v;
                }
            }, Sizer.of(this));
        }

        public boolean tryAdvance(java.util.function.LongConsumer action) {
            throw new UnsupportedOperationException();
        }

        public Spliterator.OfLong trySplit() {
            return null;
        }

        /** The count, or -1 when it does not fit a long (a range over almost all longs). */
        public long estimateSize() {
            if (done) {
                return 0;
            }
            long n = last - next + 1;
            return n > 0 ? n : Long.MAX_VALUE;
        }

        public long getExactSizeIfKnown() {
            if (done) {
                return 0;
            }
            long n = last - next + 1;
            return n > 0 ? n : -1;
        }

        public int characteristics() {
            return Spliterator.ORDERED | Spliterator.SIZED | Spliterator.SUBSIZED | Spliterator.IMMUTABLE
                    | Spliterator.NONNULL | Spliterator.DISTINCT | Spliterator.SORTED;
        }

        public Comparator<? super Long> getComparator() {
            return null;
        }
    }

    // -------------------------------------------------------------- concat

    /** Closing the concatenation closes both inputs. */
    private static Runnable closeBoth(final BaseStream<?, ?> a, final BaseStream<?, ?> b) {
        return new Runnable() {
            public void run() {
                try {
                    a.close();
                } catch (Throwable t) {
                    try {
                        b.close();
                    } catch (Throwable u) {
                        t.addSuppressed(u);
                    }
                    throwUnchecked(t);
                }
                b.close();
            }
        };
    }

    private static void throwUnchecked(Throwable t) {
        if (t instanceof RuntimeException) {
            throw (RuntimeException) t;
        }
        throw (Error) t;
    }

    private static Sizer sizerOf(BaseStream<?, ?> s) {
        return s instanceof AbstractStage ? ((AbstractStage) s).sizer : null;
    }

    private static boolean parallelOf(BaseStream<?, ?> a, BaseStream<?, ?> b) {
        return a.isParallel() || b.isParallel();
    }

    static <T> Stream<T> concat(Stream<? extends T> a, Stream<? extends T> b) {
        Objects.requireNonNull(a);
        Objects.requireNonNull(b);
        Sizer sizer = Sizer.concat(sizerOf(a), sizerOf(b));
        final Iterator<? extends T> first = a.iterator();
        final Iterator<? extends T> second = b.iterator();
        Pipeline p = new Pipeline(parallelOf(a, b));
        p.addCloseHandler(closeBoth(a, b));
        return new RefPipeline<T>(p, new Iterator<T>() {
            private boolean inSecond;

            public boolean hasNext() {
                if (!inSecond) {
                    if (first.hasNext()) {
                        return true;
                    }
                    inSecond = true;
                }
                return second.hasNext();
            }

            public T next() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return inSecond ? second.next() : first.next();
            }
        }, sizer);
    }

    static IntStream concat(IntStream a, IntStream b) {
        Sizer sizer = Sizer.concat(sizerOf(a), sizerOf(b));
        final PrimitiveIterator.OfInt first = a.iterator();
        final PrimitiveIterator.OfInt second = b.iterator();
        Pipeline p = new Pipeline(parallelOf(a, b));
        p.addCloseHandler(closeBoth(a, b));
        return new IntPipeline(p, new PrimitiveIterator.OfInt() {
            private boolean inSecond;

            public boolean hasNext() {
                if (!inSecond) {
                    if (first.hasNext()) {
                        return true;
                    }
                    inSecond = true;
                }
                return second.hasNext();
            }

            public int nextInt() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return inSecond ? second.nextInt() : first.nextInt();
            }
        }, sizer);
    }

    static LongStream concat(LongStream a, LongStream b) {
        Sizer sizer = Sizer.concat(sizerOf(a), sizerOf(b));
        final PrimitiveIterator.OfLong first = a.iterator();
        final PrimitiveIterator.OfLong second = b.iterator();
        Pipeline p = new Pipeline(parallelOf(a, b));
        p.addCloseHandler(closeBoth(a, b));
        return new LongPipeline(p, new PrimitiveIterator.OfLong() {
            private boolean inSecond;

            public boolean hasNext() {
                if (!inSecond) {
                    if (first.hasNext()) {
                        return true;
                    }
                    inSecond = true;
                }
                return second.hasNext();
            }

            public long nextLong() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return inSecond ? second.nextLong() : first.nextLong();
            }
        }, sizer);
    }

    static DoubleStream concat(DoubleStream a, DoubleStream b) {
        Sizer sizer = Sizer.concat(sizerOf(a), sizerOf(b));
        final PrimitiveIterator.OfDouble first = a.iterator();
        final PrimitiveIterator.OfDouble second = b.iterator();
        Pipeline p = new Pipeline(parallelOf(a, b));
        p.addCloseHandler(closeBoth(a, b));
        return new DoublePipeline(p, new PrimitiveIterator.OfDouble() {
            private boolean inSecond;

            public boolean hasNext() {
                if (!inSecond) {
                    if (first.hasNext()) {
                        return true;
                    }
                    inSecond = true;
                }
                return second.hasNext();
            }

            public double nextDouble() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return inSecond ? second.nextDouble() : first.nextDouble();
            }
        }, sizer);
    }

    // ------------------------------------------------- flatMap to primitives

    static <T> PrimitiveIterator.OfInt flatten(final Iterator<T> up, final Function<? super T, ? extends IntStream> mapper) {
        return new IntPipeline.Lookahead() {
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
                    inner = mapper.apply(up.next());
                    if (inner != null) {
                        innerIt = inner.iterator();
                    }
                }
            }
        };
    }

    static <T> PrimitiveIterator.OfLong flattenLong(final Iterator<T> up, final Function<? super T, ? extends LongStream> mapper) {
        return new LongPipeline.Lookahead() {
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
                    inner = mapper.apply(up.next());
                    if (inner != null) {
                        innerIt = inner.iterator();
                    }
                }
            }
        };
    }

    static <T> PrimitiveIterator.OfDouble flattenDouble(final Iterator<T> up,
            final Function<? super T, ? extends DoubleStream> mapper) {
        return new DoublePipeline.Lookahead() {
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
                    inner = mapper.apply(up.next());
                    if (inner != null) {
                        innerIt = inner.iterator();
                    }
                }
            }
        };
    }

    // ----------------------------------------------------- deferred sources

    /** A spliterator fetched from its supplier only when the stream first needs it. */
    static final class DeferredSpliterator<T> implements Spliterator<T> {
        private final Supplier<? extends Spliterator<?>> supplier;
        private final int characteristics;
        private Spliterator<T> s;

        DeferredSpliterator(Supplier<? extends Spliterator<?>> supplier, int characteristics) {
            this.supplier = Objects.requireNonNull(supplier);
            this.characteristics = characteristics;
        }

        @SuppressWarnings("unchecked")
        private Spliterator<T> get() {
            if (s == null) {
                s = (Spliterator<T>) supplier.get();
            }
            return s;
        }

        public boolean tryAdvance(Consumer<? super T> action) {
            return get().tryAdvance(action);
        }

        public void forEachRemaining(Consumer<? super T> action) {
            get().forEachRemaining(action);
        }

        public Spliterator<T> trySplit() {
            return null;
        }

        public long estimateSize() {
            return get().estimateSize();
        }

        public int characteristics() {
            return characteristics;
        }
    }
}
