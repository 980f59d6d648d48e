package java.nio.file.attribute;

/** An attribute given to a file as it is made. The library sets none. */
public interface FileAttribute<T> {

    String name();

    T value();
}
