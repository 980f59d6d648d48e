package java.lang.invoke;

import java.lang.reflect.Field;
import java.lang.reflect.Modifier;

/** Bootstrap methods for dynamic constants of class files. */
public final class ConstantBootstraps {
    private ConstantBootstraps() {
    }

    public static Object nullConstant(MethodHandles.Lookup lookup, String name, Class<?> type) {
        if (type.isPrimitive()) throw new IllegalArgumentException(type + " is a primitive class");
        return null;
    }

    public static Class<?> primitiveClass(MethodHandles.Lookup lookup, String name, Class<?> type) {
        if (name.length() == 1 && name.charAt(0) != 'L' && name.charAt(0) != '[') {
            return MethodType.typeAt(name, new int[] {0}, null);
        }
        throw new IllegalArgumentException(name + " is not a primitive descriptor");
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    public static <E extends Enum<E>> E enumConstant(MethodHandles.Lookup lookup, String name, Class<E> type) {
        return (E) Enum.valueOf((Class) type, name);
    }

    public static Object getStaticFinal(MethodHandles.Lookup lookup, String name, Class<?> type,
                                        Class<?> declaringClass) {
        try {
            Field field = declaringClass.getDeclaredField(name);
            int modifiers = field.getModifiers();
            if (!Modifier.isStatic(modifiers) || !Modifier.isFinal(modifiers) || field.getType() != type) {
                throw new IncompatibleClassChangeError(declaringClass.getName() + "." + name);
            }
            field.setAccessible(true);
            return field.get(null);
        } catch (ReflectiveOperationException e) {
            throw new IllegalArgumentException(e);
        }
    }

    public static Object getStaticFinal(MethodHandles.Lookup lookup, String name, Class<?> type) {
        Class<?> declaring = type.isPrimitive() ? wrapperOf(type) : type;
        return getStaticFinal(lookup, name, type, declaring);
    }

    public static Object invoke(MethodHandles.Lookup lookup, String name, Class<?> type, MethodHandle handle,
                                Object... arguments) throws Throwable {
        return explicitCast(lookup, name, type, handle.invokeWithArguments(arguments));
    }

    /** `value` converted to `type`: reference casts, unboxing and primitive conversions. */
    public static Object explicitCast(MethodHandles.Lookup lookup, String name, Class<?> type, Object value) {
        if (type == void.class) return null;
        if (!type.isPrimitive()) return type.cast(value);
        if (value == null) value = Integer.valueOf(0);
        long integral;
        double real;
        if (value instanceof Boolean) {
            integral = ((Boolean) value).booleanValue() ? 1 : 0;
            real = integral;
        } else if (value instanceof Character) {
            integral = ((Character) value).charValue();
            real = integral;
        } else if (value instanceof Number) {
            Number n = (Number) value;
            integral = n.longValue();
            real = value instanceof Float || value instanceof Double ? n.doubleValue() : integral;
            if (value instanceof Float || value instanceof Double) integral = (long) real;
        } else {
            throw new ClassCastException("Cannot cast " + value.getClass().getName() + " to " + type.getName());
        }
        if (type == boolean.class) return Boolean.valueOf((integral & 1) != 0);
        if (type == byte.class) return Byte.valueOf((byte) integral);
        if (type == short.class) return Short.valueOf((short) integral);
        if (type == char.class) return Character.valueOf((char) integral);
        if (type == int.class) return Integer.valueOf(isReal(value) ? (int) real : (int) integral);
        if (type == long.class) return Long.valueOf(isReal(value) ? (long) real : integral);
        if (type == float.class) return Float.valueOf(isReal(value) ? (float) real : (float) integral);
        return Double.valueOf(isReal(value) ? real : (double) integral);
    }

    private static boolean isReal(Object value) {
        return value instanceof Float || value instanceof Double;
    }

    private static Class<?> wrapperOf(Class<?> primitive) {
        if (primitive == boolean.class) return Boolean.class;
        if (primitive == byte.class) return Byte.class;
        if (primitive == short.class) return Short.class;
        if (primitive == char.class) return Character.class;
        if (primitive == int.class) return Integer.class;
        if (primitive == long.class) return Long.class;
        if (primitive == float.class) return Float.class;
        if (primitive == double.class) return Double.class;
        return Void.class;
    }
}
