package java.io;

import java.lang.reflect.Field;

/**
 * One serializable field of a class: its name and type, as declared by the
 * class (its fields or serialPersistentFields) or as read from a stream.
 */
public class ObjectStreamField implements Comparable<Object> {

    private final String name;
    private final String signature;
    private final Class<?> type;
    private final boolean unshared;
    private int offset;
    /** The class's own field behind this one, or null. */
    Field field;

    public ObjectStreamField(String name, Class<?> type) {
        this(name, type, false);
    }

    public ObjectStreamField(String name, Class<?> type, boolean unshared) {
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        this.type = type;
        this.unshared = unshared;
        this.signature = signatureOf(type).intern();
    }

    /** A field read from a stream: its type is known only by its signature. */
    ObjectStreamField(String name, String signature, boolean unshared) {
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        this.signature = signature.intern();
        this.unshared = unshared;
        switch (signature.length() == 0 ? ' ' : signature.charAt(0)) {
            case 'Z': type = Boolean.TYPE; break;
            case 'B': type = Byte.TYPE; break;
            case 'C': type = Character.TYPE; break;
            case 'S': type = Short.TYPE; break;
            case 'I': type = Integer.TYPE; break;
            case 'J': type = Long.TYPE; break;
            case 'F': type = Float.TYPE; break;
            case 'D': type = Double.TYPE; break;
            case 'L':
            case '[': type = Object.class; break;
            default: throw new IllegalArgumentException("illegal signature");
        }
    }

    /** A field of the local class. */
    ObjectStreamField(Field field, boolean unshared) {
        this(field.getName(), field.getType(), unshared);
        this.field = field;
    }

    /** The descriptor of a type: "I", "Ljava/lang/String;", "[J". */
    static String signatureOf(Class<?> c) {
        StringBuilder sb = new StringBuilder();
        while (c.isArray()) {
            sb.append('[');
            c = c.getComponentType();
        }
        if (c.isPrimitive()) {
            if (c == Integer.TYPE) sb.append('I');
            else if (c == Byte.TYPE) sb.append('B');
            else if (c == Long.TYPE) sb.append('J');
            else if (c == Float.TYPE) sb.append('F');
            else if (c == Double.TYPE) sb.append('D');
            else if (c == Short.TYPE) sb.append('S');
            else if (c == Character.TYPE) sb.append('C');
            else if (c == Boolean.TYPE) sb.append('Z');
            else sb.append('V');
        } else {
            sb.append('L').append(c.getName().replace('.', '/')).append(';');
        }
        return sb.toString();
    }

    public String getName() {
        return name;
    }

    public Class<?> getType() {
        return type;
    }

    public char getTypeCode() {
        return signature.charAt(0);
    }

    public String getTypeString() {
        return isPrimitive() ? null : signature;
    }

    String getSignature() {
        return signature;
    }

    public int getOffset() {
        return offset;
    }

    protected void setOffset(int offset) {
        this.offset = offset;
    }

    public boolean isPrimitive() {
        char tc = signature.charAt(0);
        return tc != 'L' && tc != '[';
    }

    public boolean isUnshared() {
        return unshared;
    }

    /** Bytes the value takes in the primitive data (0 for objects). */
    int primitiveSize() {
        switch (signature.charAt(0)) {
            case 'Z': case 'B': return 1;
            case 'C': case 'S': return 2;
            case 'I': case 'F': return 4;
            case 'J': case 'D': return 8;
            default: return 0;
        }
    }

    /** Primitive fields first, then by name. */
    public int compareTo(Object obj) {
        ObjectStreamField other = (ObjectStreamField) obj;
        boolean isPrim = isPrimitive();
        if (isPrim != other.isPrimitive()) {
            return isPrim ? -1 : 1;
        }
        return name.compareTo(other.name);
    }

    public String toString() {
        return signature + ' ' + name;
    }
}
