package java.lang;

/** A class file is of a version this VM does not read. */
public class UnsupportedClassVersionError extends ClassFormatError {

    public UnsupportedClassVersionError() {
        super();
    }

    public UnsupportedClassVersionError(String message) {
        super(message);
    }
}
