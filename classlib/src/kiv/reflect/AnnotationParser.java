package kiv.reflect;

import java.io.ByteArrayInputStream;
import java.io.DataInputStream;
import java.io.IOException;
import java.lang.annotation.Annotation;
import java.lang.reflect.Array;
import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.LinkedHashMap;

/**
 * Builds annotation objects from the data Reflect.nativeAnnotations gives:
 * each annotation is a proxy of its annotation interface whose handler
 * (AnnotationHandler) answers the element values. Annotations whose
 * interface cannot be loaded are left out, as Java does.
 */
public final class AnnotationParser {

    private static final Annotation[] NONE = new Annotation[0];

    private AnnotationParser() {
    }

    /** The annotations of a Class, kiv.reflect.Field or kiv.reflect.MethodConstructor. */
    public static Annotation[] annotations(Object source, Class<?> context) {
        if (source == null) {
            return NONE;
        }
        byte[] data = Reflect.nativeAnnotations(source, Reflect.ANNOTATIONS);
        if (data == null) {
            return NONE;
        }
        try {
            DataInputStream in = new DataInputStream(new ByteArrayInputStream(data));
            return readList(in, context.getClassLoader());
        } catch (IOException e) {
            return NONE;
        }
    }

    public static Annotation[][] parameterAnnotations(MethodConstructor member, Class<?> context, int parameters) {
        Annotation[][] result = new Annotation[parameters][];
        for (int i = 0; i < parameters; i++) {
            result[i] = NONE;
        }
        byte[] data = Reflect.nativeAnnotations(member, Reflect.PARAMETER_ANNOTATIONS);
        if (data == null) {
            return result;
        }
        try {
            DataInputStream in = new DataInputStream(new ByteArrayInputStream(data));
            int count = in.readUnsignedByte();
            // javac may leave out synthetic leading parameters (an inner class's outer instance).
            int shift = parameters - count;
            for (int i = 0; i < count; i++) {
                Annotation[] list = readList(in, context.getClassLoader());
                if (i + shift >= 0 && i + shift < parameters) {
                    result[i + shift] = list;
                }
            }
        } catch (IOException e) {
            // Leaves the parameters without annotations.
        }
        return result;
    }

    /** The default value of an element of an annotation interface, or null. */
    public static Object defaultValue(java.lang.reflect.Method element) {
        Reflect r = new Reflect();
        r.nativeSetup(element.getDeclaringClass());
        Method m = new Method();
        String descriptor = descriptorOf(element);
        if (!r.nativeGetMethodConstructor(element.getName(), descriptor, Reflect.DECLARED, m, false)) {
            return null;
        }
        byte[] data = Reflect.nativeAnnotations(m, Reflect.ANNOTATION_DEFAULT);
        if (data == null) {
            return null;
        }
        try {
            DataInputStream in = new DataInputStream(new ByteArrayInputStream(data));
            return readValue(in, element.getDeclaringClass().getClassLoader(), element.getReturnType());
        } catch (IOException e) {
            return null;
        }
    }

    private static String descriptorOf(java.lang.reflect.Method m) {
        StringBuilder sb = new StringBuilder("(");
        Class<?>[] p = m.getParameterTypes();
        for (int i = 0; i < p.length; i++) {
            sb.append(descriptor(p[i]));
        }
        return sb.append(')').append(descriptor(m.getReturnType())).toString();
    }

    private static String descriptor(Class<?> c) {
        if (c.isArray()) {
            return c.getName().replace('.', '/');
        }
        if (!c.isPrimitive()) {
            return "L" + c.getName().replace('.', '/') + ";";
        }
        if (c == int.class) return "I";
        if (c == long.class) return "J";
        if (c == boolean.class) return "Z";
        if (c == byte.class) return "B";
        if (c == char.class) return "C";
        if (c == short.class) return "S";
        if (c == float.class) return "F";
        if (c == double.class) return "D";
        return "V";
    }

    public static <T extends Annotation> T find(Annotation[] list, Class<T> type) {
        for (int i = 0; i < list.length; i++) {
            if (list[i].annotationType() == type) {
                return (T) list[i];
            }
        }
        return null;
    }

    public static <T extends Annotation> T[] byType(Annotation[] list, Class<T> type) {
        ArrayList<T> found = new ArrayList<T>();
        for (int i = 0; i < list.length; i++) {
            if (list[i].annotationType() == type) {
                found.add((T) list[i]);
            }
        }
        T[] result = (T[]) Array.newInstance(type, found.size());
        return found.toArray(result);
    }

    private static Annotation[] readList(DataInputStream in, ClassLoader loader) throws IOException {
        int count = in.readUnsignedShort();
        ArrayList<Annotation> list = new ArrayList<Annotation>(count);
        for (int i = 0; i < count; i++) {
            Annotation a = readAnnotation(in, loader);
            if (a != null) {
                list.add(a);
            }
        }
        return list.toArray(new Annotation[list.size()]);
    }

    /** A class named by a field descriptor, or null when it cannot be loaded. */
    public static Class<?> classOf(String d, ClassLoader loader) {
        switch (d.charAt(0)) {
            case 'Z': return boolean.class;
            case 'B': return byte.class;
            case 'C': return char.class;
            case 'S': return short.class;
            case 'I': return int.class;
            case 'J': return long.class;
            case 'F': return float.class;
            case 'D': return double.class;
            case 'V': return void.class;
            default: break;
        }
        String name = d.charAt(0) == 'L' ? d.substring(1, d.length() - 1) : d;
        try {
            return Class.forName(name.replace('/', '.'), false, loader);
        } catch (ClassNotFoundException e) {
            return null;
        } catch (LinkageError e) {
            return null;
        }
    }

    private static Annotation readAnnotation(DataInputStream in, ClassLoader loader) throws IOException {
        Class<?> type = classOf(in.readUTF(), loader);
        boolean usable = type != null && type.isAnnotation();
        int pairs = in.readUnsignedShort();
        LinkedHashMap<String, Object> values = new LinkedHashMap<String, Object>();
        for (int i = 0; i < pairs; i++) {
            String name = in.readUTF();
            Class<?> expected = null;
            if (usable) {
                try {
                    expected = type.getMethod(name).getReturnType();
                } catch (NoSuchMethodException e) {
                    expected = null;
                }
            }
            Object value = readValue(in, loader, expected);
            if (value != null) {
                values.put(name, value);
            }
        }
        if (!usable) {
            return null;
        }
        Class<? extends Annotation> annotationType = (Class<? extends Annotation>) type;
        return (Annotation) Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type},
                new AnnotationHandler(annotationType, values));
    }

    private static Object readValue(DataInputStream in, ClassLoader loader, Class<?> expected) throws IOException {
        int tag = in.readUnsignedByte();
        switch (tag) {
            case 'B': return Byte.valueOf((byte) in.readInt());
            case 'C': return Character.valueOf((char) in.readInt());
            case 'S': return Short.valueOf((short) in.readInt());
            case 'I': return Integer.valueOf(in.readInt());
            case 'Z': return Boolean.valueOf(in.readInt() != 0);
            case 'J': return Long.valueOf(in.readLong());
            case 'F': return Float.valueOf(Float.intBitsToFloat(in.readInt()));
            case 'D': return Double.valueOf(Double.longBitsToDouble(in.readLong()));
            case 's': return in.readUTF();
            case 'c': return classOf(in.readUTF(), loader);
            case 'e': {
                Class<?> type = classOf(in.readUTF(), loader);
                String constant = in.readUTF();
                if (type == null || !type.isEnum()) {
                    return null;
                }
                Object[] constants = type.getEnumConstants();
                for (int i = 0; i < constants.length; i++) {
                    if (((Enum<?>) constants[i]).name().equals(constant)) {
                        return constants[i];
                    }
                }
                return null;
            }
            case '@': return readAnnotation(in, loader);
            case '[': {
                int count = in.readUnsignedShort();
                Class<?> component = expected != null && expected.isArray() ? expected.getComponentType() : Object.class;
                Object array = Array.newInstance(component, count);
                boolean ok = true;
                for (int i = 0; i < count; i++) {
                    Object v = readValue(in, loader, component);
                    try {
                        Array.set(array, i, v);
                    } catch (IllegalArgumentException e) {
                        ok = false;
                    } catch (NullPointerException e) {
                        ok = false;
                    }
                }
                return ok ? array : null;
            }
            default:
                throw new IOException("bad annotation value tag " + tag);
        }
    }
}
