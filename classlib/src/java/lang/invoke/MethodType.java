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
