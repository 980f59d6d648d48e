package java.lang.reflect;

import kiv.sys.Wrapper;

/**
 * A field of a class. Values pass through the VM's kiv.reflect.Field, which
 * is marked public once made so that it answers for private fields too: the
 * checks of Java's access rules are made here.
 */
public final class Field extends AccessibleObject implements Member {

    private final kiv.reflect.Field field;
    private final int modifiers;
    private Class<?> type;

    /** Made by java.lang.Class around the VM's record of the field. */
    public Field(kiv.reflect.Field field) {
        this.field = field;
        this.modifiers = field.modifiers & 0x10DF;
        field.modifiers = (field.modifiers & ~(Modifier.PRIVATE | Modifier.PROTECTED)) | Modifier.PUBLIC;
    }

    Object annotationSource() {
        return field;
    }

    public Class<?> getDeclaringClass() {
        return field.declaringClass;
    }

    public String getName() {
        return field.fieldName;
    }

    public int getModifiers() {
        return isEnumConstant() ? modifiers | Modifier.ENUM : modifiers;
    }

    public boolean isSynthetic() {
        return (modifiers & Modifier.SYNTHETIC) != 0;
    }

    public boolean isEnumConstant() {
        Class<?> d = field.declaringClass;
        return Modifier.isStatic(modifiers) && d.isEnum() && field.fullType.equals("L" + d.getName().replace('.', '/') + ";");
    }

    public Class<?> getType() {
        Class<?> t = type;
        if (t == null) {
            String d = field.fullType;
            t = Support.typeOf(d, 0, d.length(), getDeclaringClass().getClassLoader());
            type = t;
        }
        return t;
    }

    public Type getGenericType() {
        String sig = kiv.reflect.Reflect.nativeSignature(field);
        return sig == null ? getType() : kiv.reflect.GenericSignature.parseField(sig, getDeclaringClass());
    }

    public String toString() {
        String mod = Modifier.toString(modifiers);
        return (mod.length() > 0 ? mod + " " : "") + getType().getTypeName() + " "
                + getDeclaringClass().getTypeName() + "." + getName();
    }

    public String toGenericString() {
        String mod = Modifier.toString(modifiers);
        return (mod.length() > 0 ? mod + " " : "") + getGenericType().getTypeName() + " "
                + getDeclaringClass().getTypeName() + "." + getName();
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Field)) {
            return false;
        }
        Field other = (Field) obj;
        return getDeclaringClass() == other.getDeclaringClass() && getName().equals(other.getName())
                && field.fullType.equals(other.field.fullType);
    }

    public int hashCode() {
        return getDeclaringClass().getName().hashCode() ^ getName().hashCode();
    }

    // ---- Reading

    private String qualifiedName() {
        return getDeclaringClass().getName() + "." + getName();
    }

    private String setMessage(String attemptedType, String attemptedValue) {
        StringBuilder sb = new StringBuilder("Can not set");
        if (Modifier.isStatic(modifiers)) {
            sb.append(" static");
        }
        if (Modifier.isFinal(modifiers)) {
            sb.append(" final");
        }
        sb.append(' ').append(getType().getName()).append(" field ").append(qualifiedName()).append(" to ");
        if (attemptedValue.length() > 0) {
            sb.append('(').append(attemptedType).append(')').append(attemptedValue);
        } else if (attemptedType.length() > 0) {
            sb.append(attemptedType);
        } else {
            sb.append("null value");
        }
        return sb.toString();
    }

    /** The object whose field is used (null for static fields), after Java's checks. */
    private Object target(Object obj) throws IllegalAccessException {
        if (!override) {
            Support.checkAccess(getDeclaringClass(), modifiers);
        }
        if (Modifier.isStatic(modifiers)) {
            return null;
        }
        if (obj == null) {
            throw new NullPointerException("Cannot read field \"" + getName() + "\" because \"obj\" is null");
        }
        if (!getDeclaringClass().isInstance(obj)) {
            throw new IllegalArgumentException(setMessage(obj.getClass().getName(), ""));
        }
        return obj;
    }

    private Wrapper read(Object obj) throws IllegalAccessException {
        Object target = target(obj);
        Wrapper w = new Wrapper();
        if (field.nativeGetValue(target, w) == null) {
            throw new IllegalAccessException(qualifiedName());
        }
        return w;
    }

    public Object get(Object obj) throws IllegalArgumentException, IllegalAccessException {
        return Support.box(read(obj), field.wrapperType);
    }

    /** The field's value widened to the primitive type of `letter`. */
    private Object readAs(Object obj, Class<?> wanted) throws IllegalAccessException {
        Class<?> t = getType();
        Object value = Support.box(read(obj), field.wrapperType);
        if (!t.isPrimitive() || Support.toWrapper(value, wanted) == null) {
            throw new IllegalArgumentException("Attempt to get " + t.getName() + " field \"" + qualifiedName()
                    + "\" with illegal data type conversion to " + wanted.getName());
        }
        return value;
    }

    public boolean getBoolean(Object obj) throws IllegalAccessException {
        return ((Boolean) readAs(obj, boolean.class)).booleanValue();
    }

    public byte getByte(Object obj) throws IllegalAccessException {
        return ((Byte) readAs(obj, byte.class)).byteValue();
    }

    public char getChar(Object obj) throws IllegalAccessException {
        return ((Character) readAs(obj, char.class)).charValue();
    }

    public short getShort(Object obj) throws IllegalAccessException {
        return numberOf(readAs(obj, short.class)).shortValue();
    }

    public int getInt(Object obj) throws IllegalAccessException {
        return numberOf(readAs(obj, int.class)).intValue();
    }

    public long getLong(Object obj) throws IllegalAccessException {
        return numberOf(readAs(obj, long.class)).longValue();
    }

    public float getFloat(Object obj) throws IllegalAccessException {
        return numberOf(readAs(obj, float.class)).floatValue();
    }

    public double getDouble(Object obj) throws IllegalAccessException {
        return numberOf(readAs(obj, double.class)).doubleValue();
    }

    private static Number numberOf(Object value) {
        if (value instanceof Character) {
            return Integer.valueOf(((Character) value).charValue());
        }
        return (Number) value;
    }

    // ---- Writing

    private void write(Object obj, Object value, String attemptedType, String attemptedValue)
            throws IllegalAccessException {
        Object target = target(obj);
        if (Modifier.isFinal(modifiers) && (!override || Modifier.isStatic(modifiers))) {
            throw new IllegalAccessException(setMessage(attemptedType, attemptedValue));
        }
        Wrapper w = Support.toWrapper(value, getType());
        if (w == null) {
            throw new IllegalArgumentException(setMessage(attemptedType, attemptedValue));
        }
        if (field.nativeSetValue(target, w) == null) {
            throw new IllegalAccessException(qualifiedName());
        }
    }

    public void set(Object obj, Object value) throws IllegalArgumentException, IllegalAccessException {
        write(obj, value, value == null ? "" : value.getClass().getName(), "");
    }

    public void setBoolean(Object obj, boolean z) throws IllegalAccessException {
        write(obj, Boolean.valueOf(z), "boolean", String.valueOf(z));
    }

    public void setByte(Object obj, byte b) throws IllegalAccessException {
        write(obj, Byte.valueOf(b), "byte", String.valueOf(b));
    }

    public void setChar(Object obj, char c) throws IllegalAccessException {
        write(obj, Character.valueOf(c), "char", String.valueOf(c));
    }

    public void setShort(Object obj, short s) throws IllegalAccessException {
        write(obj, Short.valueOf(s), "short", String.valueOf(s));
    }

    public void setInt(Object obj, int i) throws IllegalAccessException {
        write(obj, Integer.valueOf(i), "int", String.valueOf(i));
    }

    public void setLong(Object obj, long l) throws IllegalAccessException {
        write(obj, Long.valueOf(l), "long", String.valueOf(l));
    }

    public void setFloat(Object obj, float f) throws IllegalAccessException {
        write(obj, Float.valueOf(f), "float", String.valueOf(f));
    }

    public void setDouble(Object obj, double d) throws IllegalAccessException {
        write(obj, Double.valueOf(d), "double", String.valueOf(d));
    }
}
