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
            descriptor = primitiveDescriptor(name);
        } else {
            descriptor = "L" + name + ";";
        }
        Object array = Reflect.newArrayInstance(descriptor, length);
        if (array == null) {
            throw new IllegalArgumentException(name);
        }
        return array;
    }

    private static String primitiveDescriptor(String name) {
        switch (name) {
            case "int":
                return "I";
            case "long":
                return "J";
            case "short":
                return "S";
            case "byte":
                return "B";
            case "char":
                return "C";
            case "boolean":
                return "Z";
            case "float":
                return "F";
            case "double":
                return "D";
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
