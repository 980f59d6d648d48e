package java.lang.invoke;

import java.util.ArrayList;

/**
 * Makes the objects of method-handle, method-type and dynamic constants of
 * class files for the VM, which calls these methods the first time such a
 * constant is loaded and caches the answer per constant. Every answer is kept
 * here so that it stays reachable while the VM's cache refers to it.
 */
final class ConstantResolver {
    private static final ArrayList<Object> KEPT = new ArrayList<Object>();

    private ConstantResolver() {
    }

    private static Object keep(Object value) {
        synchronized (KEPT) {
            KEPT.add(value);
        }
        return value;
    }

    private static ClassLoader loaderOf(Class<?> caller) {
        return caller.getClassLoader();
    }

    private static Class<?> classNamed(String internalName, ClassLoader loader) {
        if (internalName.startsWith("[")) return MethodType.typeAt(internalName, new int[] {0}, loader);
        try {
            return Class.forName(internalName.replace('/', '.'), false, loader);
        } catch (ClassNotFoundException e) {
            NoClassDefFoundError error = new NoClassDefFoundError(internalName);
            error.initCause(e);
            throw error;
        }
    }

    static MethodType methodType(Class<?> caller, String descriptor) {
        try {
            return (MethodType) keep(MethodType.fromMethodDescriptorString(descriptor, loaderOf(caller)));
        } catch (TypeNotPresentException e) {
            NoClassDefFoundError error = new NoClassDefFoundError(e.typeName());
            error.initCause(e);
            throw error;
        }
    }

    static MethodHandle methodHandle(Class<?> caller, int kind, String owner, String name, String descriptor) {
        return (MethodHandle) keep(handle(caller, kind, owner, name, descriptor));
    }

    private static DirectMethodHandle handle(Class<?> caller, int kind, String owner, String name, String descriptor) {
        ClassLoader loader = loaderOf(caller);
        try {
            return DirectMethodHandle.make(kind, classNamed(owner, loader), name, descriptor, loader);
        } catch (NoSuchFieldException e) {
            throw new NoSuchFieldError(owner.replace('/', '.') + "." + name);
        } catch (NoSuchMethodException e) {
            throw new NoSuchMethodError(owner.replace('/', '.') + "." + name + descriptor);
        } catch (ReflectiveOperationException e) {
            IncompatibleClassChangeError error = new IncompatibleClassChangeError(owner + "." + name);
            error.initCause(e);
            throw error;
        } catch (TypeNotPresentException e) {
            throw new NoClassDefFoundError(e.typeName());
        }
    }

    /**
     * Runs bootstrap method `kind`/`owner.name descriptor` with the lookup of
     * `caller`, the constant's name and type and the static arguments, and
     * answers its result converted to the constant's type (primitives boxed).
     */
    static Object dynamic(Class<?> caller, int kind, String owner, String name, String descriptor,
                          String constantName, String constantType, Object[] arguments) {
        Class<?> type;
        DirectMethodHandle bootstrap;
        try {
            type = MethodType.typeAt(constantType, new int[] {0}, loaderOf(caller));
            bootstrap = handle(caller, kind, owner, name, descriptor);
        } catch (LinkageError e) {
            throw new BootstrapMethodError("bootstrap method " + owner.replace('/', '.') + "." + name
                    + " of dynamic constant " + constantName + " cannot be found", e);
        } catch (RuntimeException e) {
            throw new BootstrapMethodError("bootstrap method " + owner.replace('/', '.') + "." + name
                    + " of dynamic constant " + constantName + " cannot be found", e);
        }
        int fixed = bootstrap.type().parameterCount();
        Object[] leading = {new MethodHandles.Lookup(caller), constantName, type};
        Object[] all = new Object[leading.length + arguments.length];
        System.arraycopy(leading, 0, all, 0, leading.length);
        System.arraycopy(arguments, 0, all, leading.length, arguments.length);
        if (bootstrap.isVarArgs()) all = collectTrailing(all, fixed, bootstrap.type().parameterType(fixed - 1));
        Object value;
        try {
            value = bootstrap.invokeWithArguments(all);
            value = ConstantBootstraps.explicitCast(null, constantName, type, value);
        } catch (BootstrapMethodError e) {
            throw e;
        } catch (Throwable e) {
            throw new BootstrapMethodError("bootstrap method initialization exception", e);
        }
        if (type.isPrimitive() && value == null) {
            throw new BootstrapMethodError("dynamic constant " + constantName + " of type " + type + " is null");
        }
        return keep(value);
    }

    /** The arguments with those from position fixed-1 on gathered into one array of `arrayType`. */
    private static Object[] collectTrailing(Object[] all, int fixed, Class<?> arrayType) {
        if (all.length == fixed && (all[fixed - 1] == null || arrayType.isInstance(all[fixed - 1]))) return all;
        int count = Math.max(0, all.length - (fixed - 1));
        Object trailing = java.lang.reflect.Array.newInstance(arrayType.getComponentType(), count);
        for (int i = 0; i < count; i++) java.lang.reflect.Array.set(trailing, i, all[fixed - 1 + i]);
        Object[] collected = new Object[fixed];
        System.arraycopy(all, 0, collected, 0, fixed - 1);
        collected[fixed - 1] = trailing;
        return collected;
    }
}
