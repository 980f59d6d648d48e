package java.util.stream;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.HashSet;
import java.util.Iterator;
import java.util.List;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.Optional;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.IntFunction;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;

/**
 * A stage of a stream of objects. Each stage pulls its elements from the
 * iterator of the stage before it, one at a time, so elements pass through
 * the whole pipeline one by one and short-circuiting operations stop pulling
 * as soon as they have their answer. sorted() is the barrier: it pulls
 * everything before handing out its first element.
 */
final class RefPipeline<T> extends AbstractStage implements Stream<T> {
    private final Iterator<T> source;

    RefPipeline(Pipeline pipeline, Iterator<T> source, Sizer sizer) {
        super(pipeline, sizer);
        this.source = source;
    }

    /** Uses this stage and hands out its elements. */
    private Iterator<T> take() {
        link();
        return source;
    }

    private <R> Stream<R> chain(Iterator<R> it, Sizer s) {
        return new RefPipeline<R>(pipeline, it, s);
    }

    // -------------------------------------------------------- intermediate

    public Stream<T> filter(final Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        final Iterator<T> up = take();
        return chain(new Lookahead<T>() {
            boolean advance() {
                while (up.hasNext()) {
                    T t = up.next();
                    if (predicate.test(t)) {
                        found = t;
                        return true;
                    }
                }
                return false;
            }
        }, null);
    }

    public <R> Stream<R> map(final Function<? super T, ? extends R> mapper) {
        Objects.requireNonNull(mapper);
        final Iterator<T> up = take();
        return chain(new Iterator<R>() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public R next() {
                return mapper.apply(up.next());
            }
        }, sizer);
    }

    public IntStream mapToInt(final ToIntFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        final Iterator<T> up = take();
        return new IntPipeline(pipeline, new PrimitiveIterator.OfInt() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public int nextInt() {
                return mapper.applyAsInt(up.next());
            }
        }, sizer);
    }

    public LongStream mapToLong(final ToLongFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        final Iterator<T> up = take();
        return new LongPipeline(pipeline, new PrimitiveIterator.OfLong() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public long nextLong() {
                return mapper.applyAsLong(up.next());
            }
        }, sizer);
    }

    public DoubleStream mapToDouble(final ToDoubleFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        final Iterator<T> up = take();
        return new DoublePipeline(pipeline, new PrimitiveIterator.OfDouble() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public double nextDouble() {
                return mapper.applyAsDouble(up.next());
            }
        }, sizer);
    }

    public <R> Stream<R> flatMap(final Function<? super T, ? extends Stream<? extends R>> mapper) {
        Objects.requireNonNull(mapper);
        final Iterator<T> up = take();
        return chain(new Lookahead<R>() {
            private Stream<? extends R> inner;
            private Iterator<? extends R> innerIt;

            boolean advance() {
                while (true) {
                    if (innerIt != null) {
                        if (innerIt.hasNext()) {
                            found = innerIt.next();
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
        }, null);
    }

    public IntStream flatMapToInt(final Function<? super T, ? extends IntStream> mapper) {
        Objects.requireNonNull(mapper);
        return new IntPipeline(pipeline, Streams.flatten(take(), mapper), null);
    }

    public LongStream flatMapToLong(final Function<? super T, ? extends LongStream> mapper) {
        Objects.requireNonNull(mapper);
        return new LongPipeline(pipeline, Streams.flattenLong(take(), mapper), null);
    }

    public DoubleStream flatMapToDouble(final Function<? super T, ? extends DoubleStream> mapper) {
        Objects.requireNonNull(mapper);
        return new DoublePipeline(pipeline, Streams.flattenDouble(take(), mapper), null);
    }

    public Stream<T> distinct() {
        final Iterator<T> up = take();
        return chain(new Lookahead<T>() {
            private final HashSet<T> seen = new HashSet<T>();

            boolean advance() {
                while (up.hasNext()) {
                    T t = up.next();
                    if (seen.add(t)) {
                        found = t;
                        return true;
                    }
                }
                return false;
            }
        }, null);
    }

    @SuppressWarnings("unchecked")
    public Stream<T> sorted() {
        return sorted((Comparator<? super T>) Comparator.naturalOrder());
    }

    public Stream<T> sorted(final Comparator<? super T> comparator) {
        Objects.requireNonNull(comparator);
        final Iterator<T> up = take();
        return chain(new Iterator<T>() {
            private Object[] sorted;
            private int index;

            private void fill() {
                if (sorted == null) {
                    ArrayList<T> all = new ArrayList<T>();
                    while (up.hasNext()) {
                        all.add(up.next());
                    }
                    sorted = all.toArray();
                    sortArray(sorted, comparator);
                }
            }

            public boolean hasNext() {
                fill();
                return index < sorted.length;
            }

            @SuppressWarnings("unchecked")
            public T next() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                T t = (T) sorted[index];
                sorted[index++] = null;
                return t;
            }
        }, sizer);
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    static void sortArray(Object[] a, Comparator<?> comparator) {
        Arrays.sort(a, (Comparator) comparator);
    }

    public Stream<T> peek(final Consumer<? super T> action) {
        Objects.requireNonNull(action);
        final Iterator<T> up = take();
        return chain(new Iterator<T>() {
            public boolean hasNext() {
                return up.hasNext();
            }

            public T next() {
                T t = up.next();
                action.accept(t);
                return t;
            }
        }, sizer);
    }

    public Stream<T> limit(final long maxSize) {
        checkCount(maxSize);
        final Iterator<T> up = take();
        return chain(new Iterator<T>() {
            private long count;

            public boolean hasNext() {
                return count < maxSize && up.hasNext();
            }

            public T next() {
                if (count >= maxSize) {
                    throw new NoSuchElementException();
                }
                count++;
                return up.next();
            }
        }, Sizer.limit(sizer, maxSize));
    }

    public Stream<T> skip(final long n) {
        checkCount(n);
        final Iterator<T> up = take();
        if (n == 0) {
            return chain(up, sizer);
        }
        return chain(new Iterator<T>() {
            private boolean skipped;

            public boolean hasNext() {
                if (!skipped) {
                    skipped = true;
                    for (long i = 0; i < n && up.hasNext(); i++) {
                        up.next();
                    }
                }
                return up.hasNext();
            }

            public T next() {
                if (!hasNext()) {
                    throw new NoSuchElementException();
                }
                return up.next();
            }
        }, Sizer.skip(sizer, n));
    }

    public Stream<T> takeWhile(final Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        final Iterator<T> up = take();
        return chain(new Lookahead<T>() {
            private boolean done;

            boolean advance() {
                if (done || !up.hasNext()) {
                    return false;
                }
                T t = up.next();
                if (!predicate.test(t)) {
                    done = true;
                    return false;
                }
                found = t;
                return true;
            }
        }, null);
    }

    public Stream<T> dropWhile(final Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        final Iterator<T> up = take();
        return chain(new Lookahead<T>() {
            private boolean dropping = true;

            boolean advance() {
                while (up.hasNext()) {
                    T t = up.next();
                    if (dropping && predicate.test(t)) {
                        continue;
                    }
                    dropping = false;
                    found = t;
                    return true;
                }
                return false;
            }
        }, null);
    }

    // ------------------------------------------------------------ terminal

    public void forEach(Consumer<? super T> action) {
        Objects.requireNonNull(action);
        Iterator<T> it = take();
        while (it.hasNext()) {
            action.accept(it.next());
        }
    }

    public void forEachOrdered(Consumer<? super T> action) {
        forEach(action);
    }

    private ArrayList<T> drain() {
        Iterator<T> it = take();
        ArrayList<T> all = new ArrayList<T>();
        while (it.hasNext()) {
            all.add(it.next());
        }
        return all;
    }

    public Object[] toArray() {
        return drain().toArray();
    }

    public <A> A[] toArray(IntFunction<A[]> generator) {
        ArrayList<T> all = drain();
        A[] array = generator.apply(all.size());
        if (array.length != all.size()) {
            throw new IllegalStateException("Begin size " + all.size() + " is not equal to fixed size " + array.length);
        }
        Object[] slots = array;
        for (int i = 0; i < slots.length; i++) {
            Object e = all.get(i);
            try {
                slots[i] = e;
            } catch (ArrayStoreException wrongType) {
                throw new ArrayStoreException(e.getClass().getName());
            }
        }
        return array;
    }

    @SuppressWarnings("unchecked")
    public List<T> toList() {
        return Collections.unmodifiableList(new ArrayList<T>(Arrays.asList((T[]) drain().toArray())));
    }

    public T reduce(T identity, BinaryOperator<T> accumulator) {
        Objects.requireNonNull(accumulator);
        Iterator<T> it = take();
        T result = identity;
        while (it.hasNext()) {
            result = accumulator.apply(result, it.next());
        }
        return result;
    }

    public Optional<T> reduce(BinaryOperator<T> accumulator) {
        Objects.requireNonNull(accumulator);
        Iterator<T> it = take();
        if (!it.hasNext()) {
            return Optional.empty();
        }
        T result = it.next();
        while (it.hasNext()) {
            result = accumulator.apply(result, it.next());
        }
        return Optional.of(result);
    }

    public <U> U reduce(U identity, BiFunction<U, ? super T, U> accumulator, BinaryOperator<U> combiner) {
        Objects.requireNonNull(accumulator);
        Objects.requireNonNull(combiner);
        Iterator<T> it = take();
        U result = identity;
        while (it.hasNext()) {
            result = accumulator.apply(result, it.next());
        }
        return result;
    }

    public <R> R collect(Supplier<R> supplier, BiConsumer<R, ? super T> accumulator, BiConsumer<R, R> combiner) {
        Objects.requireNonNull(supplier);
        Objects.requireNonNull(accumulator);
        Objects.requireNonNull(combiner);
        Iterator<T> it = take();
        R container = supplier.get();
        while (it.hasNext()) {
            accumulator.accept(container, it.next());
        }
        return container;
    }

    @SuppressWarnings("unchecked")
    public <R, A> R collect(Collector<? super T, A, R> collector) {
        Objects.requireNonNull(collector);
        Iterator<T> it = take();
        A container = collector.supplier().get();
        BiConsumer<A, ? super T> accumulator = collector.accumulator();
        while (it.hasNext()) {
            ((BiConsumer<A, T>) accumulator).accept(container, it.next());
        }
        if (collector.characteristics().contains(Collector.Characteristics.IDENTITY_FINISH)) {
            return (R) container;
        }
        return collector.finisher().apply(container);
    }

    public Optional<T> min(Comparator<? super T> comparator) {
        return reduce(BinaryOperator.<T>minBy(comparator));
    }

    public Optional<T> max(Comparator<? super T> comparator) {
        return reduce(BinaryOperator.<T>maxBy(comparator));
    }

    public long count() {
        long n = knownSize();
        Iterator<T> it = take();
        if (n >= 0) {
            return n;
        }
        n = 0;
        while (it.hasNext()) {
            it.next();
            n++;
        }
        return n;
    }

    public boolean anyMatch(Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        Iterator<T> it = take();
        while (it.hasNext()) {
            if (predicate.test(it.next())) {
                return true;
            }
        }
        return false;
    }

    public boolean allMatch(Predicate<? super T> predicate) {
        Objects.requireNonNull(predicate);
        Iterator<T> it = take();
        while (it.hasNext()) {
            if (!predicate.test(it.next())) {
                return false;
            }
        }
        return true;
    }

    public boolean noneMatch(Predicate<? super T> predicate) {
        return !anyMatch(predicate);
    }

    public Optional<T> findFirst() {
        Iterator<T> it = take();
        return it.hasNext() ? Optional.of(it.next()) : Optional.<T>empty();
    }

    public Optional<T> findAny() {
        return findFirst();
    }

    // ---------------------------------------------------------- BaseStream

    public Iterator<T> iterator() {
        return take();
    }

    public Spliterator<T> spliterator() {
        long n = knownSize();
        Iterator<T> it = take();
        return n >= 0 ? Spliterators.spliterator(it, n, Spliterator.ORDERED)
                : Spliterators.spliteratorUnknownSize(it, Spliterator.ORDERED);
    }

    public Stream<T> sequential() {
        pipeline.parallel = false;
        return this;
    }

    public Stream<T> parallel() {
        pipeline.parallel = true;
        return this;
    }

    public Stream<T> unordered() {
        return this;
    }

    public Stream<T> onClose(Runnable closeHandler) {
        checkNotLinked();
        pipeline.addCloseHandler(Objects.requireNonNull(closeHandler));
        return this;
    }

    /**
     * An iterator that has to look ahead to know whether there is a next
     * element: advance() stores it in found and answers whether there was one.
     */
    abstract static class Lookahead<E> implements Iterator<E> {
        E found;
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

        public final E next() {
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            ready = false;
            E e = found;
            found = null;
            return e;
        }
    }
}
