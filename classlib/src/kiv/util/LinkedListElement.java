package kiv.util;

/** An element of a doubly linked list; the natives walk next and prev. */
public class LinkedListElement {

    public LinkedListElement next;
    public LinkedListElement prev;

    /** Follows next n times (n < 0: to the last element); null when the list ends first. */
    public static native LinkedListElement getNext(LinkedListElement element, int n);

    /** Follows prev n times (n < 0: to the first); the start element when the list ends first. */
    public static native LinkedListElement getPrev(LinkedListElement element, int n);

    /** The number of elements from first to last through next. */
    public static native int countInRange(LinkedListElement first, LinkedListElement last);
}
