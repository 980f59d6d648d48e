package java.util.stream;

import java.util.Iterator;
import java.util.Spliterator;

/** What every kind of stream offers: iteration, the parallel flag and close handlers. */
public interface BaseStream<T, S extends BaseStream<T, S>> extends AutoCloseable {
    Iterator<T> iterator();

    Spliterator<T> spliterator();

    boolean isParallel();

    S sequential();

    S parallel();

    S unordered();

    S onClose(Runnable closeHandler);

    void close();
}
