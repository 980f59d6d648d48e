package java.lang.invoke;

/**
 * The type of a method handle or call site: a return type and parameter
 * types. The VM links invokedynamic call sites itself; this class gives
 * programs the type objects they can name and print.
 */
public final class MethodType {
    private final Class<?> returnType;
    private final Class<?>[] parameterTypes;

    private MethodType(Class<?> returnType, Class<?>[] parameterTypes) {
        if (returnType == null) throw new NullPointerException();
        for (int i = 0; i < parameterTypes.length; i++) {
            if (parameterTypes[i] == null) throw new NullPointerException();
        }
        this.returnType = returnType;
        this.parameterTypes = parameterTypes;
    }

    public static MethodType methodType(Class<?> returnType, Class<?>[] parameterTypes) {
        return new MethodType(returnType, parameterTypes == null ? new Class<?>[0] : parameterTypes.clone());
    }

    public static MethodType methodType(Class<?> returnType, Class<?> parameterType0, Class<?>... parameterTypes) {
        Class<?>[] all = new Class<?>[1 + parameterTypes.length];
        all[0] = parameterType0;
        System.arraycopy(parameterTypes, 0, all, 1, parameterTypes.length);
        return new MethodType(returnType, all);
    }

    public static MethodType methodType(Class<?> returnType, Class<?> parameterType) {
        return new MethodType(returnType, new Class<?>[] {parameterType});
    }

    public static MethodType methodType(Class<?> returnType) {
        return new MethodType(returnType, new Class<?>[0]);
    }

    /** The type a method descriptor such as "(ILjava/lang/String;)V" names; classes come from `loader`. */
    public static MethodType fromMethodDescriptorString(String descriptor, ClassLoader loader)
            throws IllegalArgumentException, TypeNotPresentException {
        if (!descriptor.startsWith("(") || descriptor.indexOf(')') < 0) {
            throw new IllegalArgumentException("not a method descriptor: " + descriptor);
        }
        java.util.ArrayList<Class<?>> parameters = new java.util.ArrayList<Class<?>>();
        int[] at = {1};
        while (descriptor.charAt(at[0]) != ')') parameters.add(typeAt(descriptor, at, loader));
        at[0]++;
        Class<?> result = typeAt(descriptor, at, loader);
        if (at[0] != descriptor.length()) throw new IllegalArgumentException("not a method descriptor: " + descriptor);
        return new MethodType(result, parameters.toArray(new Class<?>[0]));
    }

    /** The class one field descriptor (or V) starting at at[0] names; at[0] moves past it. */
    static Class<?> typeAt(String descriptor, int[] at, ClassLoader loader) {
        int start = at[0];
        int i = start;
        while (i < descriptor.length() && descriptor.charAt(i) == '[') i++;
        if (i >= descriptor.length()) throw new IllegalArgumentException("not a descriptor: " + descriptor);
        char c = descriptor.charAt(i);
        boolean array = i > start;
        if (c == 'L') {
            int end = descriptor.indexOf(';', i);
            if (end < 0) throw new IllegalArgumentException("not a descriptor: " + descriptor);
            i = end;
        }
        at[0] = i + 1;
        if (!array) {
            switch (c) {
            case 'V': return void.class;
            case 'Z': return boolean.class;
            case 'B': return byte.class;
            case 'C': return char.class;
            case 'S': return short.class;
            case 'I': return int.class;
            case 'J': return long.class;
            case 'F': return float.class;
            case 'D': return double.class;
            case 'L': break;
            default: throw new IllegalArgumentException("not a descriptor: " + descriptor);
            }
        }
        String name = array ? descriptor.substring(start, at[0]) : descriptor.substring(start + 1, at[0] - 1);
        try {
            return Class.forName(name.replace('/', '.'), false, loader);
        } catch (ClassNotFoundException e) {
            throw new TypeNotPresentException(name.replace('/', '.'), e);
        }
    }

    /** The method descriptor of this type, such as "(ILjava/lang/String;)V". */
    public String toMethodDescriptorString() {
        StringBuilder text = new StringBuilder("(");
        for (int i = 0; i < parameterTypes.length; i++) text.append(descriptorOf(parameterTypes[i]));
        return text.append(')').append(descriptorOf(returnType)).toString();
    }

    static String descriptorOf(Class<?> type) {
        if (type == void.class) return "V";
        if (type == boolean.class) return "Z";
        if (type == byte.class) return "B";
        if (type == char.class) return "C";
        if (type == short.class) return "S";
        if (type == int.class) return "I";
        if (type == long.class) return "J";
        if (type == float.class) return "F";
        if (type == double.class) return "D";
        if (type.isArray()) return type.getName().replace('.', '/');
        return "L" + type.getName().replace('.', '/') + ";";
    }

    public Class<?> returnType() {
        return returnType;
    }

    public int parameterCount() {
        return parameterTypes.length;
    }

    public Class<?> parameterType(int index) {
        return parameterTypes[index];
    }

    public Class<?>[] parameterArray() {
        return parameterTypes.clone();
    }

    public boolean equals(Object other) {
        if (!(other instanceof MethodType)) return false;
        MethodType that = (MethodType) other;
        if (that.returnType != returnType || that.parameterTypes.length != parameterTypes.length) return false;
        for (int i = 0; i < parameterTypes.length; i++) {
            if (that.parameterTypes[i] != parameterTypes[i]) return false;
        }
        return true;
    }

    public int hashCode() {
        int hash = 31 + returnType.hashCode();
        for (int i = 0; i < parameterTypes.length; i++) hash = 31 * hash + parameterTypes[i].hashCode();
        return hash;
    }

    /** "(int,String)void": simple names, as Java prints method types. */
    public String toString() {
        StringBuilder text = new StringBuilder("(");
        for (int i = 0; i < parameterTypes.length; i++) {
            if (i > 0) text.append(',');
            text.append(simpleName(parameterTypes[i]));
        }
        return text.append(')').append(simpleName(returnType)).toString();
    }

    private static String simpleName(Class<?> type) {
        return type.getSimpleName();
    }
}
