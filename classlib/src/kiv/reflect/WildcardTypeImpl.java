package kiv.reflect;

import java.lang.reflect.Type;
import java.lang.reflect.WildcardType;
import java.util.Arrays;

/** A wildcard type argument; without an upper bound it is bounded by Object. */
final class WildcardTypeImpl implements WildcardType {

    private final Type[] upper;
    private final Type[] lower;

    WildcardTypeImpl(Type[] upper, Type[] lower) {
        this.upper = upper.length == 0 ? new Type[] {Object.class} : upper;
        this.lower = lower;
    }

    public Type[] getUpperBounds() {
        return upper.clone();
    }

    public Type[] getLowerBounds() {
        return lower.clone();
    }

    public boolean equals(Object o) {
        if (!(o instanceof WildcardType)) {
            return false;
        }
        WildcardType that = (WildcardType) o;
        return Arrays.equals(lower, that.getLowerBounds()) && Arrays.equals(upper, that.getUpperBounds());
    }

    public int hashCode() {
        return Arrays.hashCode(lower) ^ Arrays.hashCode(upper);
    }

    public String getTypeName() {
        return toString();
    }

    public String toString() {
        Type[] bounds;
        StringBuilder sb = new StringBuilder();
        if (lower.length > 0) {
            bounds = lower;
            sb.append("? super ");
        } else if (upper.length > 0 && !upper[0].equals(Object.class)) {
            bounds = upper;
            sb.append("? extends ");
        } else {
            return "?";
        }
        for (int i = 0; i < bounds.length; i++) {
            if (i > 0) {
                sb.append(" & ");
            }
            sb.append(bounds[i].getTypeName());
        }
        return sb.toString();
    }
}
