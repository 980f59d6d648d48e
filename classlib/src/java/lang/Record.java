package java.lang;

/**
 * The superclass of every record class. The record's own toString, equals and
 * hashCode come from the class itself (the compiler links them through
 * invokedynamic to the VM's record methods).
 */
public abstract class Record {

    protected Record() {
    }

    public abstract boolean equals(Object obj);

    public abstract int hashCode();

    public abstract String toString();
}
