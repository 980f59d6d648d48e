package java.util.concurrent;

import java.util.AbstractList;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Iterator;
import java.util.List;
import java.util.NoSuchElementException;
import java.util.RandomAccess;

/**
 * A list that copies its array on every change, so readers and iterators
 * work on a snapshot that no writer disturbs. Writers take this list's monitor.
 */
public class CopyOnWriteArrayList<E> extends AbstractList<E> implements List<E>, RandomAccess, Cloneable, java.io.Serializable {

    private static final long serialVersionUID = 8673264195747942595L;

    private transient volatile Object[] array;

    public CopyOnWriteArrayList() {
        array = new Object[0];
    }

    public CopyOnWriteArrayList(Collection<? extends E> c) {
        array = c.toArray();
    }

    public CopyOnWriteArrayList(E[] toCopyIn) {
        array = Arrays.copyOf(toCopyIn, toCopyIn.length, Object[].class);
    }

    @SuppressWarnings("unchecked")
    public E get(int index) {
        Object[] a = array;
        if (index < 0 || index >= a.length) {
            throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + a.length);
        }
        return (E) a[index];
    }

    public int size() {
        return array.length;
    }

    public synchronized E set(int index, E element) {
        E old = get(index);
        Object[] a = array.clone();
        a[index] = element;
        array = a;
        return old;
    }

    public synchronized boolean add(E e) {
        Object[] a = Arrays.copyOf(array, array.length + 1);
        a[a.length - 1] = e;
        array = a;
        return true;
    }

    public synchronized void add(int index, E element) {
        Object[] old = array;
        if (index < 0 || index > old.length) {
            throw new IndexOutOfBoundsException("Index: " + index + ", Size: " + old.length);
        }
        Object[] a = new Object[old.length + 1];
        System.arraycopy(old, 0, a, 0, index);
        a[index] = element;
        System.arraycopy(old, index, a, index + 1, old.length - index);
        array = a;
    }

    public synchronized E remove(int index) {
        E old = get(index);
        Object[] a = array;
        Object[] b = new Object[a.length - 1];
        System.arraycopy(a, 0, b, 0, index);
        System.arraycopy(a, index + 1, b, index, a.length - index - 1);
        array = b;
        return old;
    }

    public synchronized boolean remove(Object o) {
        int i = indexOf(o);
        if (i < 0) {
            return false;
        }
        remove(i);
        return true;
    }

    public synchronized boolean addIfAbsent(E e) {
        if (indexOf(e) >= 0) {
            return false;
        }
        return add(e);
    }

    public synchronized int addAllAbsent(Collection<? extends E> c) {
        int n = 0;
        for (E e : c) {
            if (addIfAbsent(e)) {
                n++;
            }
        }
        return n;
    }

    public synchronized boolean addAll(Collection<? extends E> c) {
        Object[] add = c.toArray();
        if (add.length == 0) {
            return false;
        }
        Object[] a = Arrays.copyOf(array, array.length + add.length);
        System.arraycopy(add, 0, a, array.length, add.length);
        array = a;
        return true;
    }

    public synchronized boolean removeAll(Collection<?> c) {
        return filter(c, false);
    }

    public synchronized boolean retainAll(Collection<?> c) {
        return filter(c, true);
    }

    private boolean filter(Collection<?> c, boolean keepIfIn) {
        Object[] a = array;
        Object[] kept = new Object[a.length];
        int n = 0;
        for (Object o : a) {
            if (c.contains(o) == keepIfIn) {
                kept[n++] = o;
            }
        }
        if (n == a.length) {
            return false;
        }
        array = Arrays.copyOf(kept, n);
        return true;
    }

    public synchronized void clear() {
        array = new Object[0];
    }

    public int indexOf(Object o) {
        Object[] a = array;
        for (int i = 0; i < a.length; i++) {
            if (o == null ? a[i] == null : o.equals(a[i])) {
                return i;
            }
        }
        return -1;
    }

    public boolean contains(Object o) {
        return indexOf(o) >= 0;
    }

    public Object[] toArray() {
        return array.clone();
    }

    @SuppressWarnings("unchecked")
    public <T> T[] toArray(T[] a) {
        Object[] s = array;
        if (a.length < s.length) {
            return (T[]) Arrays.copyOf(s, s.length, a.getClass());
        }
        System.arraycopy(s, 0, a, 0, s.length);
        if (a.length > s.length) {
            a[s.length] = null;
        }
        return a;
    }

    /** Walks the snapshot taken now; it does not support remove. */
    public Iterator<E> iterator() {
        final Object[] snapshot = array;
        return new Iterator<E>() {
            private int next;

            public boolean hasNext() {
                return next < snapshot.length;
            }

            @SuppressWarnings("unchecked")
            public E next() {
                if (next >= snapshot.length) {
                    throw new NoSuchElementException();
                }
                return (E) snapshot[next++];
            }

            public void remove() {
                throw new UnsupportedOperationException();
            }
        };
    }

    public Object clone() {
        return new CopyOnWriteArrayList<E>(this);
    }

    /** Streams carry the length, then the elements. */
    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        Object[] elements = array;
        out.writeInt(elements.length);
        for (Object e : elements) {
            out.writeObject(e);
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        int n = in.readInt();
        if (n < 0) {
            throw new java.io.StreamCorruptedException("negative length " + n);
        }
        // Grown as elements arrive, so a damaged length cannot ask for a huge array up front.
        ArrayList<Object> elements = new ArrayList<Object>(Math.min(n, 1024));
        for (int i = 0; i < n; i++) {
            elements.add(in.readObject());
        }
        array = elements.toArray();
    }
}
