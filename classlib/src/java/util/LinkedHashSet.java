package java.util;

/** A HashSet that iterates in insertion order. */
public class LinkedHashSet<E> extends HashSet<E> implements SequencedSet<E>, Cloneable, java.io.Serializable {
    /** Adds `e` (or moves it) to the front. */
    public void addFirst(E e) {
        linkedMap().putFirst(e, present());
    }

    /** Adds `e` (or moves it) to the end. */
    public void addLast(E e) {
        linkedMap().putLast(e, present());
    }

    public E getFirst() {
        return firstKey(linkedMap().firstEntry());
    }

    public E getLast() {
        return firstKey(linkedMap().lastEntry());
    }

    public E removeFirst() {
        return firstKey(linkedMap().pollFirstEntry());
    }

    public E removeLast() {
        return firstKey(linkedMap().pollLastEntry());
    }

    private static <E> E firstKey(Map.Entry<E, Object> e) {
        if (e == null) {
            throw new NoSuchElementException();
        }
        return e.getKey();
    }

    /** A live view in reverse order. */
    public SequencedSet<E> reversed() {
        return linkedMap().reversed().sequencedKeySet();
    }


    private static final long serialVersionUID = -2851667679971038690L;

    public LinkedHashSet(int initialCapacity, float loadFactor) {
        super(initialCapacity, loadFactor, true);
    }

    public LinkedHashSet(int initialCapacity) {
        super(initialCapacity, .75f, true);
    }

    public LinkedHashSet() {
        super(16, .75f, true);
    }

    public LinkedHashSet(Collection<? extends E> c) {
        super(Math.max(2 * c.size(), 11), .75f, true);
        addAll(c);
    }
}
