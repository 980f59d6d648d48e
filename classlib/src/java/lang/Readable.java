package java.lang;

/** A source of chars (declared for API compatibility of Reader). */
public interface Readable {
}
