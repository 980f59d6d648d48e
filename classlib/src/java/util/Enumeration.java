package java.util;

/** The older form of Iterator. */
public interface Enumeration<E> {
    boolean hasMoreElements();

    E nextElement();
}
