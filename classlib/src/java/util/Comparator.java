package java.util;

/** An ordering of objects. */
public interface Comparator<T> {
    int compare(T a, T b);

    boolean equals(Object obj);

    default Comparator<T> reversed() {
        return Collections.reverseOrder(this);
    }
}
