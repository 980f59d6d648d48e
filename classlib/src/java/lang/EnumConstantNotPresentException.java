package java.lang;

/** An enum constant was asked for by a name it does not have. */
public class EnumConstantNotPresentException extends RuntimeException {

    public EnumConstantNotPresentException() {
        super();
    }

    public EnumConstantNotPresentException(String message) {
        super(message);
    }
}
