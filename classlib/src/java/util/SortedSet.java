package java.util;

/** A set kept in order. */
public interface SortedSet<E> extends Set<E>, SequencedSet<E> {
    default void addFirst(E e) {
        throw new UnsupportedOperationException();
    }

    default void addLast(E e) {
        throw new UnsupportedOperationException();
    }

    default E getFirst() {
        return first();
    }

    default E getLast() {
        return last();
    }

    default E removeFirst() {
        E e = first();
        remove(e);
        return e;
    }

    default E removeLast() {
        E e = last();
        remove(e);
        return e;
    }

    /** A live view in reverse order (sorted sets here are navigable ones). */
    default SortedSet<E> reversed() {
        if (this instanceof NavigableSet) {
            return ((NavigableSet<E>) this).descendingSet();
        }
        throw new UnsupportedOperationException("reversed() of a sorted set that is not navigable");
    }

    Comparator<? super E> comparator();

    SortedSet<E> subSet(E fromElement, E toElement);

    SortedSet<E> headSet(E toElement);

    SortedSet<E> tailSet(E fromElement);

    E first();

    E last();
}
