package java.lang.reflect;

/** A type of the Java language. Only classes are types here: generic signatures are not read. */
public interface Type {

    String getTypeName();
}
