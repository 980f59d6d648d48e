package java.lang.invoke;

import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;

/**
 * A handle on one member, made from a method-handle constant: it runs the
 * member through reflection. The handle's type has the receiver first for
 * instance members, as Java's handles do.
 */
final class DirectMethodHandle extends MethodHandle {
    static final int GET_FIELD = 1, GET_STATIC = 2, PUT_FIELD = 3, PUT_STATIC = 4, INVOKE_VIRTUAL = 5,
            INVOKE_STATIC = 6, INVOKE_SPECIAL = 7, NEW_INVOKE_SPECIAL = 8, INVOKE_INTERFACE = 9;

    private final int kind;
    private final Method method;
    private final Constructor<?> constructor;
    private final Field field;

    private DirectMethodHandle(MethodType type, int kind, Method method, Constructor<?> constructor, Field field) {
        super(type);
        this.kind = kind;
        this.method = method;
        this.constructor = constructor;
        this.field = field;
    }

    /** The handle for reference `kind` to member `name` with `descriptor` of `owner`. */
    static DirectMethodHandle make(int kind, Class<?> owner, String name, String descriptor, ClassLoader loader)
            throws ReflectiveOperationException {
        if (kind >= GET_FIELD && kind <= PUT_STATIC) {
            Field field = findField(owner, name);
            Class<?> type = field.getType();
            boolean isStatic = Modifier.isStatic(field.getModifiers());
            if (isStatic != (kind == GET_STATIC || kind == PUT_STATIC)) throw new IncompatibleClassChangeError(name);
            field.setAccessible(true);
            MethodType handleType;
            if (kind == GET_FIELD) handleType = MethodType.methodType(type, owner);
            else if (kind == GET_STATIC) handleType = MethodType.methodType(type);
            else if (kind == PUT_FIELD) handleType = MethodType.methodType(void.class, owner, type);
            else handleType = MethodType.methodType(void.class, type);
            return new DirectMethodHandle(handleType, kind, null, null, field);
        }
        MethodType memberType = MethodType.fromMethodDescriptorString(descriptor, loader);
        Class<?>[] parameters = memberType.parameterArray();
        if (kind == NEW_INVOKE_SPECIAL) {
            Constructor<?> constructor = owner.getDeclaredConstructor(parameters);
            constructor.setAccessible(true);
            return new DirectMethodHandle(MethodType.methodType(owner, parameters), kind, null, constructor, null);
        }
        Method method = findMethod(owner, name, parameters, memberType.returnType());
        method.setAccessible(true);
        boolean isStatic = Modifier.isStatic(method.getModifiers());
        if (isStatic != (kind == INVOKE_STATIC)) throw new IncompatibleClassChangeError(name);
        MethodType handleType = memberType;
        if (!isStatic) {
            Class<?>[] withReceiver = new Class<?>[parameters.length + 1];
            withReceiver[0] = owner;
            System.arraycopy(parameters, 0, withReceiver, 1, parameters.length);
            handleType = MethodType.methodType(memberType.returnType(), withReceiver);
        }
        return new DirectMethodHandle(handleType, kind, method, null, null);
    }

    private static Field findField(Class<?> owner, String name) throws NoSuchFieldException {
        for (Class<?> c = owner; c != null; c = c.getSuperclass()) {
            try {
                return c.getDeclaredField(name);
            } catch (NoSuchFieldException e) {
                // keep looking in the superclass
            }
        }
        return owner.getField(name);
    }

    private static Method findMethod(Class<?> owner, String name, Class<?>[] parameters, Class<?> result)
            throws NoSuchMethodException {
        for (Class<?> c = owner; c != null; c = c.getSuperclass()) {
            for (Method m : c.getDeclaredMethods()) {
                if (m.getName().equals(name) && m.getReturnType() == result
                        && java.util.Arrays.equals(m.getParameterTypes(), parameters)) {
                    return m;
                }
            }
        }
        return owner.getMethod(name, parameters);
    }

    /** True when the member is a method with variable arity. */
    boolean isVarArgs() {
        return method != null ? method.isVarArgs() : constructor != null && constructor.isVarArgs();
    }

    public Object invokeWithArguments(Object... arguments) throws Throwable {
        int expected = type().parameterCount();
        if (arguments == null) arguments = new Object[0];
        if (arguments.length != expected) {
            throw new WrongMethodTypeException("expected " + expected + " arguments, got " + arguments.length);
        }
        try {
            switch (kind) {
            case GET_FIELD: return field.get(arguments[0]);
            case GET_STATIC: return field.get(null);
            case PUT_FIELD: field.set(arguments[0], arguments[1]); return null;
            case PUT_STATIC: field.set(null, arguments[0]); return null;
            case NEW_INVOKE_SPECIAL: return constructor.newInstance(arguments);
            case INVOKE_STATIC: return method.invoke(null, arguments);
            default: {
                Object[] rest = new Object[arguments.length - 1];
                System.arraycopy(arguments, 1, rest, 0, rest.length);
                return method.invoke(arguments[0], rest);
            }
            }
        } catch (InvocationTargetException e) {
            throw e.getCause();
        } catch (IllegalArgumentException e) {
            throw new WrongMethodTypeException(e.getMessage());
        }
    }
}
