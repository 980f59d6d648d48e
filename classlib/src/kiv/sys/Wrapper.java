package kiv.sys;

/**
 * A boxed value of any type, used by reflection and cross-thread calls.
 * type is the descriptor letter; ints, chars, shorts, bytes and booleans
 * are kept in longValue, floats in doubleValue, objects in objValue. The VM
 * makes and fills Wrappers itself, so the field order is fixed.
 */
public class Wrapper extends Number {

    public int type;
    public Object objValue;
    public long longValue;
    public double doubleValue;

    public static final int NONE = 0;
    public static final int VOID = 86;
    public static final int BYTE = 66;
    public static final int CHAR = 67;
    public static final int SHORT = 83;
    public static final int INT = 73;
    public static final int BOOLEAN = 90;
    public static final int FLOAT = 70;
    public static final int LONG = 74;
    public static final int DOUBLE = 68;
    public static final int OBJECT = 76;
    public static final int ARRAY = 91;

    public Wrapper() {
    }

    public Wrapper(Object o) {
        setObject(o);
    }

    public Wrapper setObject(Object o) {
        type = OBJECT;
        objValue = o;
        return this;
    }

    public Wrapper setInt(int v) {
        type = INT;
        objValue = null;
        longValue = v;
        return this;
    }

    public Wrapper setLong(long v) {
        type = LONG;
        objValue = null;
        longValue = v;
        return this;
    }

    public Wrapper setBoolean(boolean v) {
        type = BOOLEAN;
        objValue = null;
        longValue = v ? 1 : 0;
        return this;
    }

    public Wrapper setDouble(double v) {
        type = DOUBLE;
        objValue = null;
        doubleValue = v;
        return this;
    }

    public Wrapper setFloat(float v) {
        type = FLOAT;
        objValue = null;
        doubleValue = v;
        return this;
    }

    public Wrapper setChar(char v) {
        type = CHAR;
        objValue = null;
        longValue = v;
        return this;
    }

    public Wrapper setShort(short v) {
        type = SHORT;
        objValue = null;
        longValue = v;
        return this;
    }

    public Wrapper setByte(byte v) {
        type = BYTE;
        objValue = null;
        longValue = v;
        return this;
    }

    public Object getObject() {
        return type == OBJECT || type == ARRAY ? objValue : null;
    }

    public boolean getBoolean() {
        return type == BOOLEAN && longValue != 0;
    }

    public int intValue() {
        return type == FLOAT || type == DOUBLE ? (int) doubleValue : (int) longValue;
    }

    public long longValue() {
        return type == FLOAT || type == DOUBLE ? (long) doubleValue : longValue;
    }

    public float floatValue() {
        return (float) doubleValue();
    }

    public double doubleValue() {
        return type == FLOAT || type == DOUBLE ? doubleValue : (double) longValue;
    }

    /** The value as a standard box (Integer, Double, ...), or the object. */
    public Object toBox() {
        switch (type) {
            case BYTE:
                return Byte.valueOf((byte) longValue);
            case CHAR:
                return Character.valueOf((char) longValue);
            case SHORT:
                return Short.valueOf((short) longValue);
            case INT:
                return Integer.valueOf((int) longValue);
            case BOOLEAN:
                return Boolean.valueOf(longValue != 0);
            case LONG:
                return Long.valueOf(longValue);
            case FLOAT:
                return Float.valueOf((float) doubleValue);
            case DOUBLE:
                return Double.valueOf(doubleValue);
            case OBJECT:
            case ARRAY:
                return objValue;
            default:
                return null;
        }
    }

    public String toString() {
        Object box = toBox();
        return String.valueOf(box);
    }
}
