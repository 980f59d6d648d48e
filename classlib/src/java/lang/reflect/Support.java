package java.lang.reflect;

import kiv.reflect.CallerContext;
import kiv.sys.Wrapper;

/**
 * What Method, Constructor and Field share: types from descriptors, access
 * checks, and the conversions between Java values and kiv.sys.Wrapper with
 * the unboxing and widening rules of reflection.
 */
final class Support {

    private Support() {
    }

    static final Class<?>[] NO_CLASSES = new Class<?>[0];

    /** The class of the field descriptor at d[start..end), found through the loader. */
    static Class<?> typeOf(String d, int start, int end, ClassLoader loader) {
        char c = d.charAt(start);
        switch (c) {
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
        String name = c == 'L' ? d.substring(start + 1, end - 1) : d.substring(start, end);
        try {
            return Class.forName(name.replace('/', '.'), false, loader);
        } catch (ClassNotFoundException e) {
            throw new NoClassDefFoundError(name);
        }
    }

    /** The end of the field descriptor that starts at d[i]. */
    static int typeEnd(String d, int i) {
        while (d.charAt(i) == '[') {
            i++;
        }
        if (d.charAt(i) == 'L') {
            return d.indexOf(';', i) + 1;
        }
        return i + 1;
    }

    static Class<?>[] parameterTypes(String descriptor, ClassLoader loader) {
        int count = 0;
        for (int i = 1; descriptor.charAt(i) != ')'; i = typeEnd(descriptor, i)) {
            count++;
        }
        if (count == 0) {
            return NO_CLASSES;
        }
        Class<?>[] types = new Class<?>[count];
        int k = 0;
        for (int i = 1; descriptor.charAt(i) != ')'; ) {
            int end = typeEnd(descriptor, i);
            types[k++] = typeOf(descriptor, i, end, loader);
            i = end;
        }
        return types;
    }

    static Class<?> returnType(String descriptor, ClassLoader loader) {
        int close = descriptor.indexOf(')');
        return typeOf(descriptor, close + 1, descriptor.length(), loader);
    }

    /** The descriptor of a type: "I", "Ljava/lang/String;", "[J". */
    static String descriptorOf(Class<?> c) {
        if (c.isPrimitive()) {
            if (c == boolean.class) return "Z";
            if (c == byte.class) return "B";
            if (c == char.class) return "C";
            if (c == short.class) return "S";
            if (c == int.class) return "I";
            if (c == long.class) return "J";
            if (c == float.class) return "F";
            if (c == double.class) return "D";
            return "V";
        }
        String name = c.getName().replace('.', '/');
        return c.isArray() ? name : "L" + name + ";";
    }

    static String parameterDescriptor(Class<?>[] types) {
        StringBuilder sb = new StringBuilder("(");
        if (types != null) {
            for (int i = 0; i < types.length; i++) {
                sb.append(descriptorOf(types[i]));
            }
        }
        return sb.append(')').toString();
    }

    // ---- Access

    private static String packageOf(Class<?> c) {
        return c.getPackageName();
    }

    private static String outermost(Class<?> c) {
        String n = c.getName();
        int dollar = n.indexOf('$', n.lastIndexOf('.') + 1);
        return dollar < 0 ? n : n.substring(0, dollar);
    }

    private static boolean isLibrary(Class<?> c) {
        String n = c.getName();
        return n.startsWith("java.") || n.startsWith("kiv.");
    }

    /** Whether code of `caller` may use a member of `declaring` with these modifiers. */
    static boolean canAccess(Class<?> caller, Class<?> declaring, int modifiers) {
        if (caller == null || caller == declaring || isLibrary(caller)) {
            return true;
        }
        boolean samePackage = packageOf(caller).equals(packageOf(declaring))
                && caller.getClassLoader() == declaring.getClassLoader();
        if (!Modifier.isPublic(declaring.getModifiers()) && !samePackage
                && !outermost(caller).equals(outermost(declaring))) {
            return false;
        }
        if (Modifier.isPublic(modifiers)) {
            return true;
        }
        if (Modifier.isPrivate(modifiers)) {
            // Nestmates (classes of one outermost class) share private members.
            return outermost(caller).equals(outermost(declaring));
        }
        if (samePackage) {
            return true;
        }
        return Modifier.isProtected(modifiers) && declaring.isAssignableFrom(caller);
    }

    /** Raises IllegalAccessException as Java words it when the caller may not use the member. */
    static void checkAccess(Class<?> declaring, int modifiers) throws IllegalAccessException {
        if (Modifier.isPublic(modifiers) && Modifier.isPublic(declaring.getModifiers())) {
            return;
        }
        Class<?> caller = CallerContext.reflectiveCaller();
        if (!canAccess(caller, declaring, modifiers)) {
            throw new IllegalAccessException(caller + " cannot access a member of " + declaring
                    + " with modifiers \"" + Modifier.toString(modifiers) + "\"");
        }
    }

    // ---- Values

    private static final String KINDS = "ZBSCIJFD";

    /** The index in KINDS of a primitive class, -1 for others. */
    private static int kindOfPrimitive(Class<?> c) {
        if (c == boolean.class) return 0;
        if (c == byte.class) return 1;
        if (c == short.class) return 2;
        if (c == char.class) return 3;
        if (c == int.class) return 4;
        if (c == long.class) return 5;
        if (c == float.class) return 6;
        if (c == double.class) return 7;
        return -1;
    }

    /** The index in KINDS of a box object, -1 for others. */
    private static int kindOfBox(Object o) {
        if (o instanceof Boolean) return 0;
        if (o instanceof Byte) return 1;
        if (o instanceof Short) return 2;
        if (o instanceof Character) return 3;
        if (o instanceof Integer) return 4;
        if (o instanceof Long) return 5;
        if (o instanceof Float) return 6;
        if (o instanceof Double) return 7;
        return -1;
    }

    /** Java's widening primitive conversions (and identity). */
    static boolean widens(int from, int to) {
        if (from == to) {
            return true;
        }
        if (from == 0 || to == 0) {
            return false;
        }
        switch (from) {
            case 1: return to == 2 || to >= 4;          // byte to short, int, long, float, double
            case 2: case 3: return to >= 4;             // short, char to int, long, float, double
            default: return to > from;                  // int to long, float, double; long to float, double; float to double
        }
    }

    /** The value as the given type, for a call argument or field write; null when it does not convert. */
    static Wrapper toWrapper(Object value, Class<?> type) {
        int to = kindOfPrimitive(type);
        if (to < 0) {
            if (value != null && !type.isInstance(value)) {
                return null;
            }
            return new Wrapper(value);
        }
        int from = kindOfBox(value);
        if (from < 0 || !widens(from, to)) {
            return null;
        }
        Wrapper w = new Wrapper();
        if (from == 0) {
            return w.setBoolean(((Boolean) value).booleanValue());
        }
        long l;
        double d;
        if (from == 3) {
            l = ((Character) value).charValue();
            d = l;
        } else if (from == 6 || from == 7) {
            d = ((Number) value).doubleValue();
            l = 0;
        } else {
            l = ((Number) value).longValue();
            d = l;
        }
        switch (to) {
            case 1: return w.setByte((byte) l);
            case 2: return w.setShort((short) l);
            case 3: return w.setChar((char) l);
            case 4: return w.setInt((int) l);
            case 5: return w.setLong(l);
            case 6: return w.setFloat((float) d);
            default: return w.setDouble(d);
        }
    }

    /** The Wrapper's value boxed as the type given by its descriptor letter. */
    static Object box(Wrapper w, int letter) {
        switch (letter) {
            case 'V': return null;
            case 'Z': return Boolean.valueOf(w.longValue != 0);
            case 'B': return Byte.valueOf((byte) w.longValue);
            case 'C': return Character.valueOf((char) w.longValue);
            case 'S': return Short.valueOf((short) w.longValue);
            case 'I': return Integer.valueOf((int) w.longValue);
            case 'J': return Long.valueOf(w.longValue);
            case 'F': return Float.valueOf((float) w.doubleValue);
            case 'D': return Double.valueOf(w.doubleValue);
            default: return w.objValue;
        }
    }

    /** Converts call arguments; IllegalArgumentException as Java words it. */
    static Wrapper[] arguments(Object[] args, Class<?>[] types) {
        int given = args == null ? 0 : args.length;
        if (given != types.length) {
            throw new IllegalArgumentException("wrong number of arguments");
        }
        Wrapper[] wrappers = new Wrapper[given];
        for (int i = 0; i < given; i++) {
            Wrapper w = toWrapper(args[i], types[i]);
            if (w == null && args[i] == null) {
                throw new IllegalArgumentException();
            }
            if (w == null) {
                throw new IllegalArgumentException("argument type mismatch");
            }
            wrappers[i] = w;
        }
        return wrappers;
    }

    /** A type's name as Java's member texts show it ("int[]", "java.lang.String"). */
    static String typeName(Class<?> c) {
        return c.getTypeName();
    }

    static String joinTypes(Class<?>[] types) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < types.length; i++) {
            if (i > 0) {
                sb.append(',');
            }
            sb.append(typeName(types[i]));
        }
        return sb.toString();
    }
}
