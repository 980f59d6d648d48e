package java.util;

/** A set of constants of one enum type, kept in ordinal order. */
public class EnumSet<E extends Enum<E>> extends AbstractSet<E> implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 1009687484059888093L;

    private final Class<E> elementType;
    private final E[] universe;
    private final boolean[] members;
    private int size;

    private EnumSet(Class<E> elementType) {
        this.elementType = elementType;
        this.universe = elementType.getEnumConstants();
        this.members = new boolean[universe.length];
    }

    public static <E extends Enum<E>> EnumSet<E> noneOf(Class<E> elementType) {
        return new EnumSet<E>(elementType);
    }

    public static <E extends Enum<E>> EnumSet<E> allOf(Class<E> elementType) {
        EnumSet<E> s = new EnumSet<E>(elementType);
        for (int i = 0; i < s.universe.length; i++) {
            s.add(s.universe[i]);
        }
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> copyOf(EnumSet<E> s) {
        EnumSet<E> copy = new EnumSet<E>(s.elementType);
        copy.addAll(s);
        return copy;
    }

    public static <E extends Enum<E>> EnumSet<E> copyOf(Collection<E> c) {
        if (c instanceof EnumSet) {
            return copyOf((EnumSet<E>) c);
        }
        Iterator<E> it = c.iterator();
        if (!it.hasNext()) {
            throw new IllegalArgumentException("Collection is empty");
        }
        E first = it.next();
        EnumSet<E> s = new EnumSet<E>(first.getDeclaringClass());
        s.addAll(c);
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> complementOf(EnumSet<E> s) {
        EnumSet<E> c = new EnumSet<E>(s.elementType);
        for (int i = 0; i < c.universe.length; i++) {
            if (!s.members[i]) {
                c.add(c.universe[i]);
            }
        }
        return c;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E first, E... rest) {
        EnumSet<E> s = new EnumSet<E>(first.getDeclaringClass());
        s.add(first);
        for (int i = 0; i < rest.length; i++) {
            s.add(rest[i]);
        }
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e) {
        EnumSet<E> s = new EnumSet<E>(e.getDeclaringClass());
        s.add(e);
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2) {
        EnumSet<E> s = of(e1);
        s.add(e2);
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> of(E e1, E e2, E e3) {
        EnumSet<E> s = of(e1, e2);
        s.add(e3);
        return s;
    }

    public static <E extends Enum<E>> EnumSet<E> range(E from, E to) {
        if (from.compareTo(to) > 0) {
            throw new IllegalArgumentException(from + " > " + to);
        }
        EnumSet<E> s = new EnumSet<E>(from.getDeclaringClass());
        for (int i = from.ordinal(); i <= to.ordinal(); i++) {
            s.add(s.universe[i]);
        }
        return s;
    }

    private int index(Object o) {
        if (!(o instanceof Enum) || ((Enum<?>) o).getDeclaringClass() != elementType) {
            return -1;
        }
        return ((Enum<?>) o).ordinal();
    }

    public boolean add(E e) {
        int i = index(e);
        if (i < 0) {
            throw new ClassCastException(e == null ? "null" : e.getClass().getName());
        }
        if (members[i]) {
            return false;
        }
        members[i] = true;
        size++;
        return true;
    }

    public boolean remove(Object o) {
        int i = index(o);
        if (i < 0 || !members[i]) {
            return false;
        }
        members[i] = false;
        size--;
        return true;
    }

    public boolean contains(Object o) {
        int i = index(o);
        return i >= 0 && members[i];
    }

    public int size() {
        return size;
    }

    public void clear() {
        for (int i = 0; i < members.length; i++) {
            members[i] = false;
        }
        size = 0;
    }

    public Iterator<E> iterator() {
        return new Iterator<E>() {
            private int next = advance(0);
            private int last = -1;

            private int advance(int from) {
                while (from < members.length && !members[from]) {
                    from++;
                }
                return from;
            }

            public boolean hasNext() {
                return next < members.length;
            }

            public E next() {
                if (next >= members.length) {
                    throw new NoSuchElementException();
                }
                last = next;
                next = advance(next + 1);
                return universe[last];
            }

            public void remove() {
                if (last < 0) {
                    throw new IllegalStateException();
                }
                if (members[last]) {
                    members[last] = false;
                    size--;
                }
                last = -1;
            }
        };
    }

    public EnumSet<E> clone() {
        return copyOf(this);
    }

    /** Streams carry a set as its element type and its elements. */
    private static final class SerializationProxy<E extends Enum<E>> implements java.io.Serializable {
        private static final long serialVersionUID = 362491234563181265L;
        private final Class<E> elementType;
        private final Enum<?>[] elements;

        SerializationProxy(EnumSet<E> set) {
            elementType = set.elementType;
            elements = set.toArray(new Enum<?>[0]);
        }

        private Object readResolve() throws java.io.InvalidObjectException {
            if (elementType == null || !elementType.isEnum() || elements == null) {
                throw new java.io.InvalidObjectException("damaged enum set");
            }
            EnumSet<E> result = noneOf(elementType);
            for (Enum<?> e : elements) {
                if (e == null || e.getDeclaringClass() != elementType) {
                    throw new java.io.InvalidObjectException("element of another type: " + e);
                }
                result.add((E) e);
            }
            return result;
        }
    }

    private Object writeReplace() {
        return new SerializationProxy<E>(this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Proxy required");
    }
}
