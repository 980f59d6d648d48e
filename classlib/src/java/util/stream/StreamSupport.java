package java.util.stream;

import java.util.Objects;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.Supplier;

/** Makes streams from spliterators. A parallel stream is flagged as such but runs sequentially. */
public final class StreamSupport {

    private StreamSupport() {
    }

    public static <T> Stream<T> stream(Spliterator<T> spliterator, boolean parallel) {
        Objects.requireNonNull(spliterator);
        return new RefPipeline<T>(new Pipeline(parallel), Spliterators.iterator(spliterator),
                Sizer.of(spliterator));
    }

    public static <T> Stream<T> stream(Supplier<? extends Spliterator<T>> supplier, int characteristics,
            boolean parallel) {
        return stream(new Streams.DeferredSpliterator<T>(supplier, characteristics), parallel);
    }

    public static IntStream intStream(Spliterator.OfInt spliterator, boolean parallel) {
        Objects.requireNonNull(spliterator);
        return new IntPipeline(new Pipeline(parallel), Spliterators.iterator(spliterator), Sizer.of(spliterator));
    }

    public static IntStream intStream(final Supplier<? extends Spliterator.OfInt> supplier, int characteristics,
            boolean parallel) {
        Objects.requireNonNull(supplier);
        return StreamSupport.stream(new Streams.DeferredSpliterator<Integer>(supplier, characteristics), parallel)
                .mapToInt(Streams.UNBOX_INT);
    }

    public static LongStream longStream(Spliterator.OfLong spliterator, boolean parallel) {
        Objects.requireNonNull(spliterator);
        return new LongPipeline(new Pipeline(parallel), Spliterators.iterator(spliterator), Sizer.of(spliterator));
    }

    public static LongStream longStream(final Supplier<? extends Spliterator.OfLong> supplier, int characteristics,
            boolean parallel) {
        Objects.requireNonNull(supplier);
        return StreamSupport.stream(new Streams.DeferredSpliterator<Long>(supplier, characteristics), parallel)
                .mapToLong(Streams.UNBOX_LONG);
    }

    public static DoubleStream doubleStream(Spliterator.OfDouble spliterator, boolean parallel) {
        Objects.requireNonNull(spliterator);
        return new DoublePipeline(new Pipeline(parallel), Spliterators.iterator(spliterator), Sizer.of(spliterator));
    }

    public static DoubleStream doubleStream(final Supplier<? extends Spliterator.OfDouble> supplier,
            int characteristics, boolean parallel) {
        Objects.requireNonNull(supplier);
        return StreamSupport.stream(new Streams.DeferredSpliterator<Double>(supplier, characteristics), parallel)
                .mapToDouble(Streams.UNBOX_DOUBLE);
    }
}
