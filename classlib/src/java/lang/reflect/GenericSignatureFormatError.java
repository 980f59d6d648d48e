package java.lang.reflect;

/** A generic signature in a class file does not follow the signature grammar. */
public class GenericSignatureFormatError extends ClassFormatError {

    private static final long serialVersionUID = 6709919147137911034L;

    public GenericSignatureFormatError() {
        super();
    }

    public GenericSignatureFormatError(String message) {
        super(message);
    }
}
