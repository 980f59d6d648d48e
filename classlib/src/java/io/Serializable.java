package java.io;

/** Marks classes whose objects may be serialized. */
public interface Serializable {
}
