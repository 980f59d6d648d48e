package kiv.reflect;

import java.lang.annotation.Annotation;
import java.lang.annotation.IncompleteAnnotationException;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.util.Arrays;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * Answers the calls made on an annotation object: its elements (the values
 * of the class file, else the element defaults), annotationType, and
 * equals, hashCode and toString as java.lang.annotation.Annotation defines them.
 */
final class AnnotationHandler implements InvocationHandler {

    private final Class<? extends Annotation> type;
    private final LinkedHashMap<String, Object> values;

    AnnotationHandler(Class<? extends Annotation> type, LinkedHashMap<String, Object> given) {
        this.type = type;
        this.values = given;
    }

    public Object invoke(Object proxy, Method method, Object[] args) {
        String name = method.getName();
        int count = args == null ? 0 : args.length;
        if (count == 1 && name.equals("equals")) {
            return Boolean.valueOf(equalTo(proxy, args[0]));
        }
        if (count != 0) {
            throw new AssertionError("annotation element with parameters: " + name);
        }
        if (name.equals("hashCode")) {
            return Integer.valueOf(hash());
        }
        if (name.equals("toString")) {
            return text();
        }
        if (name.equals("annotationType")) {
            return type;
        }
        Object value = valueOf(name);
        if (value == null) {
            throw new IncompleteAnnotationException(type, name);
        }
        return value.getClass().isArray() ? cloneArray(value) : value;
    }

    /** The element's value, or its default. */
    private Object valueOf(String name) {
        Object v = values.get(name);
        if (v == null) {
            try {
                v = type.getMethod(name).getDefaultValue();
            } catch (NoSuchMethodException e) {
                v = null;
            }
        }
        return v;
    }

    /** Every element of the annotation interface with its value, in declaration order. */
    private Map<String, Object> allValues() {
        LinkedHashMap<String, Object> all = new LinkedHashMap<String, Object>(values);
        Method[] elements = type.getDeclaredMethods();
        for (int i = 0; i < elements.length; i++) {
            String name = elements[i].getName();
            if (elements[i].getParameterCount() == 0 && !all.containsKey(name)) {
                Object d = elements[i].getDefaultValue();
                if (d != null) {
                    all.put(name, d);
                }
            }
        }
        return all;
    }

    private static Object cloneArray(Object a) {
        if (a instanceof Object[]) return ((Object[]) a).clone();
        if (a instanceof int[]) return ((int[]) a).clone();
        if (a instanceof long[]) return ((long[]) a).clone();
        if (a instanceof byte[]) return ((byte[]) a).clone();
        if (a instanceof char[]) return ((char[]) a).clone();
        if (a instanceof short[]) return ((short[]) a).clone();
        if (a instanceof boolean[]) return ((boolean[]) a).clone();
        if (a instanceof float[]) return ((float[]) a).clone();
        return ((double[]) a).clone();
    }

    private boolean equalTo(Object self, Object other) {
        if (self == other) {
            return true;
        }
        if (!type.isInstance(other)) {
            return false;
        }
        Method[] elements = type.getDeclaredMethods();
        for (int i = 0; i < elements.length; i++) {
            if (elements[i].getParameterCount() != 0) {
                continue;
            }
            Object mine = valueOf(elements[i].getName());
            Object theirs;
            try {
                elements[i].setAccessible(true);
                theirs = elements[i].invoke(other);
            } catch (Exception e) {
                return false;
            }
            if (!valueEquals(mine, theirs)) {
                return false;
            }
        }
        return true;
    }

    private static boolean valueEquals(Object a, Object b) {
        if (a == null || b == null) {
            return a == b;
        }
        if (!a.getClass().isArray()) {
            return a.equals(b);
        }
        if (a instanceof Object[] && b instanceof Object[]) return Arrays.equals((Object[]) a, (Object[]) b);
        if (a instanceof int[] && b instanceof int[]) return Arrays.equals((int[]) a, (int[]) b);
        if (a instanceof long[] && b instanceof long[]) return Arrays.equals((long[]) a, (long[]) b);
        if (a instanceof byte[] && b instanceof byte[]) return Arrays.equals((byte[]) a, (byte[]) b);
        if (a instanceof char[] && b instanceof char[]) return Arrays.equals((char[]) a, (char[]) b);
        if (a instanceof short[] && b instanceof short[]) return Arrays.equals((short[]) a, (short[]) b);
        if (a instanceof boolean[] && b instanceof boolean[]) return Arrays.equals((boolean[]) a, (boolean[]) b);
        if (a instanceof float[] && b instanceof float[]) return Arrays.equals((float[]) a, (float[]) b);
        if (a instanceof double[] && b instanceof double[]) return Arrays.equals((double[]) a, (double[]) b);
        return false;
    }

    private static int valueHash(Object v) {
        if (!v.getClass().isArray()) return v.hashCode();
        if (v instanceof Object[]) return Arrays.hashCode((Object[]) v);
        if (v instanceof int[]) return Arrays.hashCode((int[]) v);
        if (v instanceof long[]) return Arrays.hashCode((long[]) v);
        if (v instanceof byte[]) return Arrays.hashCode((byte[]) v);
        if (v instanceof char[]) return Arrays.hashCode((char[]) v);
        if (v instanceof short[]) return Arrays.hashCode((short[]) v);
        if (v instanceof boolean[]) return Arrays.hashCode((boolean[]) v);
        if (v instanceof float[]) return Arrays.hashCode((float[]) v);
        return Arrays.hashCode((double[]) v);
    }

    private int hash() {
        int h = 0;
        Iterator<Map.Entry<String, Object>> it = allValues().entrySet().iterator();
        while (it.hasNext()) {
            Map.Entry<String, Object> e = it.next();
            h += (127 * e.getKey().hashCode()) ^ valueHash(e.getValue());
        }
        return h;
    }

    private String text() {
        StringBuilder sb = new StringBuilder("@");
        String canonical = type.getCanonicalName();
        sb.append(canonical != null ? canonical : type.getName()).append('(');
        Map<String, Object> all = allValues();
        boolean lone = all.size() == 1;
        boolean first = true;
        Iterator<Map.Entry<String, Object>> it = all.entrySet().iterator();
        while (it.hasNext()) {
            Map.Entry<String, Object> e = it.next();
            if (!first) {
                sb.append(", ");
            }
            first = false;
            if (!lone || !e.getKey().equals("value")) {
                sb.append(e.getKey()).append('=');
            }
            appendValue(sb, e.getValue());
        }
        return sb.append(')').toString();
    }

    private static void appendValue(StringBuilder sb, Object v) {
        if (v.getClass().isArray()) {
            sb.append('{');
            int n = java.lang.reflect.Array.getLength(v);
            for (int i = 0; i < n; i++) {
                if (i > 0) {
                    sb.append(", ");
                }
                appendValue(sb, java.lang.reflect.Array.get(v, i));
            }
            sb.append('}');
        } else if (v instanceof Class) {
            Class<?> c = (Class<?>) v;
            String canonical = c.getCanonicalName();
            sb.append(canonical != null ? canonical : c.getName()).append(".class");
        } else if (v instanceof String) {
            sb.append('"');
            String s = (String) v;
            for (int i = 0; i < s.length(); i++) {
                appendChar(sb, s.charAt(i), '"');
            }
            sb.append('"');
        } else if (v instanceof Character) {
            sb.append('\'');
            appendChar(sb, ((Character) v).charValue(), '\'');
            sb.append('\'');
        } else if (v instanceof Long) {
            sb.append(v).append('L');
        } else if (v instanceof Float) {
            float f = ((Float) v).floatValue();
            if (Float.isNaN(f)) {
                sb.append("0.0f/0.0f");
            } else if (Float.isInfinite(f)) {
                sb.append(f < 0 ? "-1.0f/0.0f" : "1.0f/0.0f");
            } else {
                sb.append(v).append('f');
            }
        } else if (v instanceof Double) {
            double d = ((Double) v).doubleValue();
            if (Double.isNaN(d)) {
                sb.append("0.0/0.0");
            } else if (Double.isInfinite(d)) {
                sb.append(d < 0 ? "-1.0/0.0" : "1.0/0.0");
            } else {
                sb.append(v);
            }
        } else if (v instanceof Byte) {
            String hex = Integer.toHexString(((Byte) v).byteValue() & 0xFF);
            sb.append("(byte)0x").append(hex.length() < 2 ? "0" + hex : hex);
        } else if (v instanceof Enum) {
            sb.append(((Enum<?>) v).name());
        } else {
            sb.append(v);
        }
    }

    private static void appendChar(StringBuilder sb, char c, char quote) {
        switch (c) {
            case '\b': sb.append("\\b"); break;
            case '\f': sb.append("\\f"); break;
            case '\n': sb.append("\\n"); break;
            case '\r': sb.append("\\r"); break;
            case '\t': sb.append("\\t"); break;
            case '\\': sb.append("\\\\"); break;
            default:
                if (c == quote) {
                    sb.append('\\').append(c);
                } else if (c < 0x20 || c > 0x7E) {
                    String hex = Integer.toHexString(c);
                    sb.append("\\u");
                    for (int i = hex.length(); i < 4; i++) {
                        sb.append('0');
                    }
                    sb.append(hex);
                } else {
                    sb.append(c);
                }
                break;
        }
    }
}
