package java.lang.reflect;

import kiv.reflect.Reflect;

/** Creating and measuring arrays of any type. */
public final class Array {

    private Array() {
    }

    public static Object newInstance(Class<?> componentType, int length) {
        if (componentType == null) {
            throw new NullPointerException();
        }
        if (length < 0) {
            throw new NegativeArraySizeException(String.valueOf(length));
        }
        String name = componentType.getName();
        String descriptor;
        if (componentType.isArray()) {
            descriptor = name;
        } else if (componentType.isPrimitive()) {
            return newPrimitiveArray(name, length);
        } else {
            descriptor = "L" + name + ";";
        }
        Object array = Reflect.newArrayInstance(descriptor, length);
        if (array == null) {
            throw new IllegalArgumentException(name);
        }
        return array;
    }

    private static Object newPrimitiveArray(String name, int length) {
        switch (name) {
            case "int":
                return new int[length];
            case "long":
                return new long[length];
            case "short":
                return new short[length];
            case "byte":
                return new byte[length];
            case "char":
                return new char[length];
            case "boolean":
                return new boolean[length];
            case "float":
                return new float[length];
            case "double":
                return new double[length];
            default:
                throw new IllegalArgumentException(name);
        }
    }

    public static int getLength(Object array) {
        int n = Reflect.arrayLength(array);
        if (n < 0) {
            if (array == null) {
                throw new NullPointerException();
            }
            throw new IllegalArgumentException("Argument is not an array");
        }
        return n;
    }
}
