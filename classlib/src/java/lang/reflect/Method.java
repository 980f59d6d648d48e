package java.lang.reflect;

import kiv.reflect.AnnotationParser;
import kiv.sys.Wrapper;

/**
 * A method of a class or interface. The field `method` is read by the VM:
 * the proxy opcodes take the descriptor from it, so it keeps its name.
 */
public final class Method extends Executable {

    private final kiv.reflect.Method method;
    private Class<?> returnType;

    /** Made by java.lang.Class and Proxy around the VM's record of the method. */
    public Method(kiv.reflect.Method method) {
        this.method = method;
    }

    kiv.reflect.MethodConstructor member() {
        return method;
    }

    public Class<?> getReturnType() {
        Class<?> t = returnType;
        if (t == null) {
            t = Support.returnType(method.methodSpecs, loader());
            returnType = t;
        }
        return t;
    }

    @SuppressWarnings("unchecked")
    public TypeVariable<Method>[] getTypeParameters() {
        return (TypeVariable<Method>[]) super.getTypeParameters();
    }

    public Type getGenericReturnType() {
        kiv.reflect.GenericSignature.MethodInfo info = genericInfo();
        return info == null ? getReturnType() : info.result;
    }

    public boolean isBridge() {
        return (method.modifiers & Modifier.BRIDGE) != 0;
    }

    public boolean isDefault() {
        int m = getModifiers();
        return (m & (Modifier.ABSTRACT | Modifier.STATIC | Modifier.PUBLIC)) == Modifier.PUBLIC
                && getDeclaringClass().isInterface();
    }

    /** The default value of an annotation interface's element, or null. */
    public Object getDefaultValue() {
        return AnnotationParser.defaultValue(this);
    }

    public Object invoke(Object obj, Object... args)
            throws IllegalAccessException, IllegalArgumentException, InvocationTargetException {
        Class<?> declaring = getDeclaringClass();
        int mod = getModifiers();
        if (!override) {
            Support.checkAccess(declaring, mod & Modifier.methodModifiers());
        }
        boolean isStatic = Modifier.isStatic(mod);
        if (!isStatic) {
            if (obj == null) {
                throw new NullPointerException();
            }
            if (!declaring.isInstance(obj)) {
                throw new IllegalArgumentException("object is not an instance of declaring class");
            }
        }
        Wrapper[] arguments = Support.arguments(args, sharedParameterTypes());
        Wrapper result = new Wrapper();
        Wrapper answered;
        try {
            answered = method.nativeInvoke(isStatic ? null : obj, arguments, result);
        } catch (Throwable t) {
            throw wrap(t);
        }
        if (answered == null) {
            throw new IllegalArgumentException("method could not be called: " + this);
        }
        return Support.box(result, method.wrapperType);
    }

    public String toString() {
        return describe(getReturnType().getTypeName() + " " + getDeclaringClass().getTypeName() + "." + getName());
    }

    public String toGenericString() {
        return describeGeneric(getGenericReturnType().getTypeName() + " " + getDeclaringClass().getTypeName() + "."
                + getName());
    }

    public int hashCode() {
        return getDeclaringClass().getName().hashCode() ^ getName().hashCode();
    }
}
