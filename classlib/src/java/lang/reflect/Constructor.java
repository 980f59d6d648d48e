package java.lang.reflect;

import kiv.sys.Wrapper;

/** A constructor of a class. */
public final class Constructor<T> extends Executable {

    private final kiv.reflect.Constructor constructor;

    /** Made by java.lang.Class around the VM's record of the constructor. */
    public Constructor(kiv.reflect.Constructor constructor) {
        this.constructor = constructor;
    }

    kiv.reflect.MethodConstructor member() {
        return constructor;
    }

    public Class<T> getDeclaringClass() {
        return (Class<T>) constructor.declaringClass;
    }

    public String getName() {
        return getDeclaringClass().getName();
    }

    int modifierMask() {
        return Modifier.constructorModifiers();
    }

    public T newInstance(Object... initargs)
            throws InstantiationException, IllegalAccessException, IllegalArgumentException, InvocationTargetException {
        Class<T> declaring = getDeclaringClass();
        if (!override) {
            Support.checkAccess(declaring, getModifiers() & Modifier.constructorModifiers());
        }
        if (declaring.isEnum()) {
            throw new IllegalArgumentException("Cannot reflectively create enum objects");
        }
        if (Modifier.isAbstract(declaring.getModifiers())) {
            throw new InstantiationException();
        }
        Wrapper[] arguments = Support.arguments(initargs, sharedParameterTypes());
        Object made;
        try {
            made = constructor.nativeNewInstance(arguments);
        } catch (Throwable t) {
            throw wrap(t);
        }
        if (made == null) {
            throw new InstantiationException(declaring.getName());
        }
        return (T) made;
    }

    public String toString() {
        return describe(getDeclaringClass().getTypeName());
    }

    @SuppressWarnings("unchecked")
    public TypeVariable<Constructor<T>>[] getTypeParameters() {
        return (TypeVariable<Constructor<T>>[]) super.getTypeParameters();
    }

    public String toGenericString() {
        return describeGeneric(getDeclaringClass().getTypeName());
    }
}
