package java.lang.reflect;

import java.lang.annotation.Annotation;

import kiv.reflect.AnnotationParser;
import kiv.reflect.MethodConstructor;

/** What methods and constructors share. */
public abstract class Executable extends AccessibleObject implements Member, GenericDeclaration {

    private Class<?>[] parameterTypes;
    private Class<?>[] exceptionTypes;

    Executable() {
    }

    /** The VM's record of this method or constructor. */
    abstract MethodConstructor member();

    Object annotationSource() {
        return member();
    }

    public Class<?> getDeclaringClass() {
        return member().declaringClass;
    }

    public String getName() {
        return member().methodName;
    }

    public int getModifiers() {
        return member().modifiers & 0x1FFF;
    }

    public boolean isSynthetic() {
        return (member().modifiers & Modifier.SYNTHETIC) != 0;
    }

    public boolean isVarArgs() {
        return (member().modifiers & Modifier.VARARGS) != 0;
    }

    /** The descriptor, "(I)V". */
    String descriptor() {
        return member().methodSpecs;
    }

    ClassLoader loader() {
        return getDeclaringClass().getClassLoader();
    }

    Class<?>[] sharedParameterTypes() {
        Class<?>[] types = parameterTypes;
        if (types == null) {
            types = Support.parameterTypes(descriptor(), loader());
            parameterTypes = types;
        }
        return types;
    }

    public Class<?>[] getParameterTypes() {
        Class<?>[] types = sharedParameterTypes();
        return types.length == 0 ? types : (Class<?>[]) types.clone();
    }

    /** The generic signature read once, or null when the member has none. */
    kiv.reflect.GenericSignature.MethodInfo genericInfo() {
        String sig = kiv.reflect.Reflect.nativeSignature(member());
        return sig == null ? null : kiv.reflect.GenericSignature.parseMethod(sig, this, getDeclaringClass());
    }

    public TypeVariable<?>[] getTypeParameters() {
        kiv.reflect.GenericSignature.MethodInfo info = genericInfo();
        return info == null ? new TypeVariable<?>[0] : info.typeParameters;
    }

    public Type[] getGenericParameterTypes() {
        kiv.reflect.GenericSignature.MethodInfo info = genericInfo();
        return info == null ? getParameterTypes() : info.parameters;
    }

    public int getParameterCount() {
        return sharedParameterTypes().length;
    }

    public Class<?>[] getExceptionTypes() {
        Class<?>[] types = exceptionTypes;
        if (types == null) {
            types = member().getExceptionTypes();
            if (types == null) {
                types = Support.NO_CLASSES;
            }
            exceptionTypes = types;
        }
        return types.length == 0 ? types : (Class<?>[]) types.clone();
    }

    public Type[] getGenericExceptionTypes() {
        kiv.reflect.GenericSignature.MethodInfo info = genericInfo();
        return info == null || info.exceptions.length == 0 ? getExceptionTypes() : info.exceptions;
    }

    /**
     * toGenericString's form: modifiers, type parameters, the header the
     * kind of member gives, generic parameter types (the last as "..." when
     * variable arity) and generic exception types.
     */
    String describeGeneric(String header) {
        StringBuilder sb = new StringBuilder();
        int mod = getModifiers() & modifierMask();
        if (mod != 0) {
            sb.append(Modifier.toString(mod)).append(' ');
        }
        if (isDefault()) {
            sb.append("default ");
        }
        String params = kiv.reflect.GenericSignature.typeParameterText(getTypeParameters());
        if (params.length() > 0) {
            sb.append(params).append(' ');
        }
        sb.append(header).append('(');
        Type[] types = getGenericParameterTypes();
        for (int i = 0; i < types.length; i++) {
            if (i > 0) {
                sb.append(',');
            }
            String name = types[i].getTypeName();
            if (isVarArgs() && i == types.length - 1 && name.endsWith("[]")) {
                name = name.substring(0, name.length() - 2) + "...";
            }
            sb.append(name);
        }
        sb.append(')');
        Type[] thrown = getGenericExceptionTypes();
        for (int i = 0; i < thrown.length; i++) {
            sb.append(i == 0 ? " throws " : ",").append(thrown[i].getTypeName());
        }
        return sb.toString();
    }

    public Annotation[][] getParameterAnnotations() {
        return AnnotationParser.parameterAnnotations(member(), getDeclaringClass(), getParameterCount());
    }

    /** "name(type,type)" with the throws clause, for toString. */
    String describe(String prefix) {
        StringBuilder sb = new StringBuilder();
        int mod = getModifiers() & modifierMask();
        if (mod != 0) {
            sb.append(Modifier.toString(mod)).append(' ');
        }
        if (isDefault()) {
            sb.append("default ");
        }
        sb.append(prefix);
        sb.append('(').append(Support.joinTypes(sharedParameterTypes())).append(')');
        Class<?>[] thrown = getExceptionTypes();
        if (thrown.length > 0) {
            sb.append(" throws ").append(Support.joinTypes(thrown));
        }
        return sb.toString();
    }

    int modifierMask() {
        return Modifier.methodModifiers();
    }

    boolean isDefault() {
        return false;
    }

    /** Runs the call, wrapping what the callee throws into InvocationTargetException. */
    static InvocationTargetException wrap(Throwable t) {
        return new InvocationTargetException(t);
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Executable) || obj.getClass() != getClass()) {
            return false;
        }
        Executable other = (Executable) obj;
        return getDeclaringClass() == other.getDeclaringClass() && getName().equals(other.getName())
                && descriptor().equals(other.descriptor());
    }

    public int hashCode() {
        return getDeclaringClass().getName().hashCode() ^ getName().hashCode();
    }
}
