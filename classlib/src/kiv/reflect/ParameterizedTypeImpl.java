package kiv.reflect;

import java.lang.reflect.MalformedParameterizedTypeException;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.util.Arrays;

/** A generic class applied to type arguments, with its owner type for member classes. */
final class ParameterizedTypeImpl implements ParameterizedType {

    private final Class<?> rawType;
    private final Type[] arguments;
    private final Type ownerType;

    private ParameterizedTypeImpl(Class<?> rawType, Type[] arguments, Type ownerType) {
        this.rawType = rawType;
        this.arguments = arguments;
        this.ownerType = ownerType != null ? ownerType : rawType.getDeclaringClass();
    }

    /** Refuses arguments whose number differs from the class's type parameters (none: any owner-only use). */
    static ParameterizedTypeImpl make(Class<?> rawType, Type[] arguments, Type ownerType) {
        int formals = rawType.getTypeParameters().length;
        if (arguments.length != 0 && formals != arguments.length) {
            throw new MalformedParameterizedTypeException("Mismatch of count of formal and actual type arguments in constructor of "
                    + rawType.getName() + ": " + formals + " formal argument(s) " + arguments.length + " actual argument(s)");
        }
        return new ParameterizedTypeImpl(rawType, arguments, ownerType);
    }

    public Type[] getActualTypeArguments() {
        return arguments.clone();
    }

    public Class<?> getRawType() {
        return rawType;
    }

    public Type getOwnerType() {
        return ownerType;
    }

    public boolean equals(Object o) {
        if (this == o) {
            return true;
        }
        if (!(o instanceof ParameterizedType)) {
            return false;
        }
        ParameterizedType that = (ParameterizedType) o;
        Type thatOwner = that.getOwnerType();
        return rawType.equals(that.getRawType())
                && (ownerType == null ? thatOwner == null : ownerType.equals(thatOwner))
                && Arrays.equals(arguments, that.getActualTypeArguments());
    }

    public int hashCode() {
        return Arrays.hashCode(arguments) ^ (ownerType == null ? 0 : ownerType.hashCode()) ^ rawType.hashCode();
    }

    public String getTypeName() {
        return toString();
    }

    public String toString() {
        StringBuilder sb = new StringBuilder();
        if (ownerType != null) {
            sb.append(ownerType.getTypeName()).append('$');
            if (ownerType instanceof ParameterizedTypeImpl) {
                String prefix = ((ParameterizedTypeImpl) ownerType).rawType.getName() + "$";
                sb.append(rawType.getName().replace(prefix, ""));
            } else {
                sb.append(rawType.getSimpleName());
            }
        } else {
            sb.append(rawType.getName());
        }
        if (arguments.length > 0) {
            sb.append('<');
            for (int i = 0; i < arguments.length; i++) {
                if (i > 0) {
                    sb.append(", ");
                }
                sb.append(arguments[i].getTypeName());
            }
            sb.append('>');
        }
        return sb.toString();
    }
}
