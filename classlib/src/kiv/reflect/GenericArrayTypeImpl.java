package kiv.reflect;

import java.lang.reflect.GenericArrayType;
import java.lang.reflect.Type;

/** An array of a parameterized type or type variable. */
final class GenericArrayTypeImpl implements GenericArrayType {

    private final Type component;

    GenericArrayTypeImpl(Type component) {
        this.component = component;
    }

    public Type getGenericComponentType() {
        return component;
    }

    public boolean equals(Object o) {
        return o instanceof GenericArrayType && component.equals(((GenericArrayType) o).getGenericComponentType());
    }

    public int hashCode() {
        return component.hashCode();
    }

    public String getTypeName() {
        return toString();
    }

    public String toString() {
        return component.getTypeName() + "[]";
    }
}
