package java.io;

/** Checks an object once the whole graph it belongs to has been read. */
public interface ObjectInputValidation {

    void validateObject() throws InvalidObjectException;
}
