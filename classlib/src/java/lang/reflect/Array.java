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

    public static Object newInstance(Class<?> componentType, int... dimensions) {
        if (dimensions.length == 0) {
            throw new IllegalArgumentException("Empty dimensions array");
        }
        return newMulti(componentType, dimensions, 0);
    }

    private static Object newMulti(Class<?> componentType, int[] dimensions, int d) {
        Class<?> element = componentType;
        for (int i = d + 1; i < dimensions.length; i++) {
            element = newInstance(element, 0).getClass();
        }
        Object array = newInstance(element, dimensions[d]);
        if (d + 1 < dimensions.length) {
            Object[] outer = (Object[]) array;
            for (int i = 0; i < outer.length; i++) {
                outer[i] = newMulti(componentType, dimensions, d + 1);
            }
        }
        return array;
    }

    private static IllegalArgumentException notAnArray(Object array) {
        if (array == null) {
            throw new NullPointerException();
        }
        return new IllegalArgumentException("Argument is not an array");
    }

    private static void checkIndex(int index, int length) {
        if (index < 0 || index >= length) {
            throw new ArrayIndexOutOfBoundsException("Index " + index + " out of bounds for length " + length);
        }
    }

    public static Object get(Object array, int index) {
        if (array instanceof Object[]) {
            Object[] a = (Object[]) array;
            checkIndex(index, a.length);
            return a[index];
        }
        if (array instanceof int[]) {
            int[] a = (int[]) array;
            checkIndex(index, a.length);
            return Integer.valueOf(a[index]);
        }
        if (array instanceof long[]) {
            long[] a = (long[]) array;
            checkIndex(index, a.length);
            return Long.valueOf(a[index]);
        }
        if (array instanceof double[]) {
            double[] a = (double[]) array;
            checkIndex(index, a.length);
            return Double.valueOf(a[index]);
        }
        if (array instanceof float[]) {
            float[] a = (float[]) array;
            checkIndex(index, a.length);
            return Float.valueOf(a[index]);
        }
        if (array instanceof boolean[]) {
            boolean[] a = (boolean[]) array;
            checkIndex(index, a.length);
            return Boolean.valueOf(a[index]);
        }
        if (array instanceof char[]) {
            char[] a = (char[]) array;
            checkIndex(index, a.length);
            return Character.valueOf(a[index]);
        }
        if (array instanceof short[]) {
            short[] a = (short[]) array;
            checkIndex(index, a.length);
            return Short.valueOf(a[index]);
        }
        if (array instanceof byte[]) {
            byte[] a = (byte[]) array;
            checkIndex(index, a.length);
            return Byte.valueOf(a[index]);
        }
        throw notAnArray(array);
    }

    public static void set(Object array, int index, Object value) {
        if (array instanceof Object[]) {
            Object[] a = (Object[]) array;
            checkIndex(index, a.length);
            if (value != null && !a.getClass().getComponentType().isInstance(value)) {
                throw new IllegalArgumentException("array element type mismatch");
            }
            a[index] = value;
            return;
        }
        if (array == null) {
            throw new NullPointerException();
        }
        Class<?> component = array.getClass().getComponentType();
        if (component == null) {
            throw notAnArray(array);
        }
        kiv.sys.Wrapper w = Support.toWrapper(value, component);
        if (w == null) {
            throw new IllegalArgumentException("argument type mismatch");
        }
        checkIndex(index, getLength(array));
        if (array instanceof int[]) {
            ((int[]) array)[index] = (int) w.longValue;
        } else if (array instanceof long[]) {
            ((long[]) array)[index] = w.longValue;
        } else if (array instanceof double[]) {
            ((double[]) array)[index] = w.doubleValue;
        } else if (array instanceof float[]) {
            ((float[]) array)[index] = (float) w.doubleValue;
        } else if (array instanceof boolean[]) {
            ((boolean[]) array)[index] = w.longValue != 0;
        } else if (array instanceof char[]) {
            ((char[]) array)[index] = (char) w.longValue;
        } else if (array instanceof short[]) {
            ((short[]) array)[index] = (short) w.longValue;
        } else {
            ((byte[]) array)[index] = (byte) w.longValue;
        }
    }

    private static Object primitive(Object array, int index, Class<?> wanted) {
        Object value = get(array, index);
        if (value instanceof Object[] || !array.getClass().getComponentType().isPrimitive()
                || Support.toWrapper(value, wanted) == null) {
            throw new IllegalArgumentException("Argument is not an array of primitive type convertible to "
                    + wanted.getName());
        }
        if (value instanceof Character) {
            return Integer.valueOf(((Character) value).charValue());
        }
        return value;
    }

    public static boolean getBoolean(Object array, int index) {
        return ((Boolean) primitive(array, index, boolean.class)).booleanValue();
    }

    public static byte getByte(Object array, int index) {
        return ((Number) primitive(array, index, byte.class)).byteValue();
    }

    public static char getChar(Object array, int index) {
        Object v = get(array, index);
        if (!(v instanceof Character)) {
            throw new IllegalArgumentException("Argument is not an array of char");
        }
        return ((Character) v).charValue();
    }

    public static short getShort(Object array, int index) {
        return ((Number) primitive(array, index, short.class)).shortValue();
    }

    public static int getInt(Object array, int index) {
        return ((Number) primitive(array, index, int.class)).intValue();
    }

    public static long getLong(Object array, int index) {
        return ((Number) primitive(array, index, long.class)).longValue();
    }

    public static float getFloat(Object array, int index) {
        return ((Number) primitive(array, index, float.class)).floatValue();
    }

    public static double getDouble(Object array, int index) {
        return ((Number) primitive(array, index, double.class)).doubleValue();
    }

    public static void setBoolean(Object array, int index, boolean z) {
        set(array, index, Boolean.valueOf(z));
    }

    public static void setByte(Object array, int index, byte b) {
        set(array, index, Byte.valueOf(b));
    }

    public static void setChar(Object array, int index, char c) {
        set(array, index, Character.valueOf(c));
    }

    public static void setShort(Object array, int index, short s) {
        set(array, index, Short.valueOf(s));
    }

    public static void setInt(Object array, int index, int i) {
        set(array, index, Integer.valueOf(i));
    }

    public static void setLong(Object array, int index, long l) {
        set(array, index, Long.valueOf(l));
    }

    public static void setFloat(Object array, int index, float f) {
        set(array, index, Float.valueOf(f));
    }

    public static void setDouble(Object array, int index, double d) {
        set(array, index, Double.valueOf(d));
    }
}
