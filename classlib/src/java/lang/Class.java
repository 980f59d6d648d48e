package java.lang;

import java.io.InputStream;

import kiv.reflect.Constructor;
import kiv.reflect.Method;
import kiv.reflect.Reflect;
import kiv.sys.Wrapper;

/**
 * A loaded type. The VM makes every Class object itself, without a
 * constructor, and fills the first fields: the class record id (0 for array
 * and primitive types), the type descriptor, the defining loader, the cached
 * name, the class's object cache and a Reflect the library keeps here.
 */
public final class Class<T> implements java.io.Serializable {

    private int nativeClass;
    private String typeName;
    private ClassLoader classLoaderForTarget;
    private String name;
    private int nativeWeakSet;
    private Reflect myReflect;

    private static final int ACC_PUBLIC = 0x0001;
    private static final int ACC_STATIC = 0x0008;
    private static final int ACC_INTERFACE = 0x0200;
    private static final int ACC_ABSTRACT = 0x0400;
    private static final int ACC_ANNOTATION = 0x2000;
    private static final int ACC_ENUM = 0x4000;

    private Class() {
    }

    public static native Class<?> forName(String className) throws ClassNotFoundException;

    /**
     * The class whose name is chars start..end-1 of className, loaded but not
     * initialised (forName(String) initialises the class it answers).
     */
    static native Class<?> forName(String className, int start, int end) throws ClassNotFoundException;

    /** The Class of an array or primitive type descriptor. */
    static native Class<?> forNonObject(String descriptor);

    /** The Class of a one-letter primitive descriptor. */
    static native Class<?> forPrimitive(char descriptor);

    public native String getName();

    public native Class<? super T> getSuperclass();

    public native boolean isInterface();

    private native boolean nativeIsAssignableFrom(Class<?> other);

    public native Class<?>[] getInterfaces();

    public native Class<?>[] getDeclaredClasses();

    public native ClassLoader getClassLoader();

    public native int getModifiers();

    public static Class<?> forName(String className, boolean initialize, ClassLoader loader)
            throws ClassNotFoundException {
        Class<?> c;
        if (loader != null && !(loader instanceof SystemClassLoader)) {
            c = loader.loadClass(className);
        } else if (className == null) {
            throw new NullPointerException();
        } else {
            c = forName(className, 0, className.length());
        }
        if (initialize) {
            c.initialize();
        }
        return c;
    }

    /** Runs the class's static initialisers if they have not run. */
    private native void initialize();

    public boolean isArray() {
        return nativeClass == 0 && typeName != null && typeName.length() > 1 && typeName.charAt(0) == '[';
    }

    public boolean isPrimitive() {
        return nativeClass == 0 && typeName != null && typeName.length() == 1;
    }

    public boolean isAnnotation() {
        return (getModifiers() & ACC_ANNOTATION) != 0;
    }

    public boolean isEnum() {
        return (getModifiers() & ACC_ENUM) != 0 && getSuperclass() == Enum.class;
    }

    public boolean isSynthetic() {
        return (getModifiers() & 0x1000) != 0;
    }

    /** The Class for one field descriptor. */
    static Class<?> forDescriptor(String d) {
        char c = d.charAt(0);
        if (c == 'L') {
            try {
                return forName(d.substring(1, d.length() - 1).replace('/', '.'));
            } catch (ClassNotFoundException e) {
                throw new NoClassDefFoundError(d);
            }
        }
        if (c == '[') {
            return forNonObject(d);
        }
        return forPrimitive(c);
    }

    public Class<?> getComponentType() {
        if (!isArray()) {
            return null;
        }
        return forDescriptor(typeName.substring(1));
    }

    /** The descriptor of this type: "Ljava/lang/String;", "[I", "I". */
    String descriptor() {
        if (typeName != null) {
            return typeName;
        }
        return "L" + getName().replace('.', '/') + ";";
    }

    public boolean isAssignableFrom(Class<?> other) {
        if (other == null) {
            throw new NullPointerException();
        }
        if (this == other) {
            return true;
        }
        if (isPrimitive() || other.isPrimitive()) {
            return false;
        }
        if (other.isArray()) {
            if (isArray()) {
                Class<?> mine = getComponentType();
                Class<?> theirs = other.getComponentType();
                return !mine.isPrimitive() && !theirs.isPrimitive() && mine.isAssignableFrom(theirs);
            }
            String n = getName();
            return n.equals("java.lang.Object") || n.equals("java.lang.Cloneable") || n.equals("java.io.Serializable");
        }
        if (isArray()) {
            return false;
        }
        return nativeIsAssignableFrom(other);
    }

    public boolean isInstance(Object obj) {
        return obj != null && isAssignableFrom(obj.getClass());
    }

    public T cast(Object obj) {
        if (obj != null && !isInstance(obj)) {
            throw new ClassCastException("Cannot cast " + obj.getClass().getName() + " to " + getName());
        }
        return (T) obj;
    }

    public String getSimpleName() {
        if (isArray()) {
            return getComponentType().getSimpleName() + "[]";
        }
        String n = getName();
        int cut = Math.max(n.lastIndexOf('.'), n.lastIndexOf('$'));
        String simple = n.substring(cut + 1);
        // Anonymous classes (Outer$1) have an empty simple name.
        if (simple.length() > 0 && Character.isDigit(simple.charAt(0)) && n.lastIndexOf('$') == cut) {
            int i = 0;
            while (i < simple.length() && Character.isDigit(simple.charAt(i))) {
                i++;
            }
            return simple.substring(i);
        }
        return simple;
    }

    public String getCanonicalName() {
        if (isArray()) {
            String c = getComponentType().getCanonicalName();
            return c == null ? null : c + "[]";
        }
        return getName().replace('$', '.');
    }

    public String getTypeName() {
        if (isArray()) {
            return getComponentType().getTypeName() + "[]";
        }
        return getName();
    }

    public String getPackageName() {
        Class<?> c = this;
        while (c.isArray()) {
            c = c.getComponentType();
        }
        if (c.isPrimitive()) {
            return "java.lang";
        }
        String n = c.getName();
        int dot = n.lastIndexOf('.');
        return dot < 0 ? "" : n.substring(0, dot);
    }

    public String toString() {
        if (isPrimitive()) {
            return getName();
        }
        return (isInterface() ? "interface " : "class ") + getName();
    }

    public boolean desiredAssertionStatus() {
        return false;
    }

    /** The Reflect of this class, made once. */
    Reflect reflect() {
        Reflect r = myReflect;
        if (r == null) {
            r = new Reflect();
            r.nativeSetup(this);
            myReflect = r;
        }
        return r;
    }

    public T newInstance() throws InstantiationException, IllegalAccessException {
        if (nativeClass == 0 || (getModifiers() & (ACC_INTERFACE | ACC_ABSTRACT)) != 0) {
            throw new InstantiationException(getName());
        }
        Constructor c = new Constructor();
        if (!reflect().nativeGetMethodConstructor("<init>", "()V", Reflect.DECLARED, c, true)) {
            throw new InstantiationException(getName());
        }
        Object o = c.nativeNewInstance(new Wrapper[0]);
        if (o == null) {
            throw new InstantiationException(getName());
        }
        return (T) o;
    }

    /** Calls a public static method without arguments and returns its result. */
    Object invokeStatic(String methodName, String descriptor) {
        Method m = new Method();
        if (nativeClass == 0 || !reflect().nativeGetMethodConstructor(methodName, descriptor, Reflect.DECLARED, m, false)) {
            return null;
        }
        Wrapper result = m.nativeInvoke(null, new Wrapper[0], new Wrapper());
        return result == null ? null : result.objValue;
    }

    public T[] getEnumConstants() {
        if (!isEnum()) {
            return null;
        }
        return (T[]) invokeStatic("values", "()[" + descriptor());
    }

    public InputStream getResourceAsStream(String resource) {
        String path = resource;
        if (path.startsWith("/")) {
            path = path.substring(1);
        } else {
            String pkg = getPackageName();
            if (pkg.length() > 0) {
                path = pkg.replace('.', '/') + "/" + path;
            }
        }
        return kiv.sys.ResourceStream.open(this, path);
    }

    public Class<?> getEnclosingClass() {
        String n = getName();
        int cut = n.lastIndexOf('$');
        if (cut < 0) {
            return null;
        }
        try {
            return forName(n.substring(0, cut));
        } catch (ClassNotFoundException e) {
            return null;
        }
    }

    public Class<?> getDeclaringClass() {
        return getEnclosingClass();
    }

    public boolean isAnonymousClass() {
        return getSimpleName().length() == 0;
    }

    public boolean isMemberClass() {
        return getEnclosingClass() != null && !isAnonymousClass();
    }
}
