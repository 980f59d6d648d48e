package java.lang;

/** An enum constant was asked for by a name it does not have. */
public class EnumConstantNotPresentException extends RuntimeException {
    private static final long serialVersionUID = -6046998521960521108L;

    private Class<? extends Enum> enumType;
    private String constantName;

    public EnumConstantNotPresentException() {
        super();
    }

    public EnumConstantNotPresentException(String message) {
        super(message);
    }

    public EnumConstantNotPresentException(Class<? extends Enum> enumType, String constantName) {
        super(enumType.getName() + "." + constantName);
        this.enumType = enumType;
        this.constantName = constantName;
    }

    public Class<? extends Enum> enumType() {
        return enumType;
    }

    public String constantName() {
        return constantName;
    }
}
