package java.util.concurrent;

import java.util.Collection;
import java.util.LinkedList;

/** An unbounded thread-safe queue in arrival order; its iterators walk a snapshot. */
public class ConcurrentLinkedQueue<E> extends MonitorQueue<E> implements java.io.Serializable {

    private static final long serialVersionUID = 196745693267521676L;

    public ConcurrentLinkedQueue() {
        super(new LinkedList<E>(), Integer.MAX_VALUE);
    }

    public ConcurrentLinkedQueue(Collection<? extends E> c) {
        this();
        addAll(c);
    }

    /** The stream form: no fields, then the elements head first and a null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        writeElements(s, toArray());
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        init(new LinkedList<E>(), Integer.MAX_VALUE);
        readElements(s);
    }
}
