package java.lang;

import java.io.InputStream;
import java.lang.annotation.Annotation;
import java.lang.annotation.Inherited;
import java.lang.reflect.AnnotatedElement;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.util.ArrayList;
import java.util.LinkedHashMap;

import kiv.reflect.AnnotationParser;
import kiv.reflect.CallerContext;
import kiv.reflect.Constructor;
import kiv.reflect.GenericSignature;
import kiv.reflect.Method;
import kiv.reflect.Reflect;
import kiv.sys.Wrapper;

/**
 * A loaded type. The VM makes every Class object itself, without a
 * constructor, and fills the first fields: the class record id (0 for array
 * and primitive types), the type descriptor, the defining loader, the cached
 * name, the class's object cache and a Reflect the library keeps here.
 */
public final class Class<T> implements java.io.Serializable, Type, java.lang.reflect.GenericDeclaration {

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

    /** The Java class loader that defined this class; null for the others. */
    private native ClassLoader definingLoader();

    /**
     * The loader as Java programs expect it: the defining loader of a class a
     * Java class loader made, the system class loader for a class from the
     * class path, and null for the library's own classes and primitives. An
     * array answers for its element type.
     */
    public ClassLoader getClassLoader() {
        Class<?> c = this;
        while (c.isArray()) {
            c = c.getComponentType();
        }
        ClassLoader loader = c.definingLoader();
        if (loader != null || c.isPrimitive()) {
            return loader;
        }
        String name = c.getName();
        if (name.startsWith("java.") || name.startsWith("kiv.")) {
            return null;
        }
        return ClassLoader.getSystemClassLoader();
    }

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

    /** A final direct subclass of Record whose class file lists its components. */
    public boolean isRecord() {
        return nativeClass != 0 && getSuperclass() == Record.class && (getModifiers() & Modifier.FINAL) != 0
            && Reflect.nativeAnnotations(this, Reflect.RECORD_COMPONENTS) != null;
    }

    /** The components of a record class in declaration order; null for any other class. */
    public java.lang.reflect.RecordComponent[] getRecordComponents() {
        if (!isRecord()) {
            return null;
        }
        java.io.DataInputStream in = classData(Reflect.RECORD_COMPONENTS);
        try {
            java.lang.reflect.RecordComponent[] components = new java.lang.reflect.RecordComponent[in.readUnsignedShort()];
            for (int i = 0; i < components.length; i++) {
                String name = in.readUTF();
                String descriptor = in.readUTF();
                Class<?> type = AnnotationParser.classOf(descriptor, getClassLoader());
                if (type == null) {
                    throw new TypeNotPresentException(descriptor, null);
                }
                components[i] = new java.lang.reflect.RecordComponent(this, name, type);
            }
            return components;
        } catch (java.io.IOException e) {
            throw new InternalError("malformed Record attribute in " + getName());
        }
    }

    /** True for a class or interface that names the classes allowed to extend it. */
    public boolean isSealed() {
        return nativeClass != 0 && Reflect.nativeAnnotations(this, Reflect.PERMITTED_SUBCLASSES) != null;
    }

    /** The permitted subclasses of a sealed class (those that can be loaded); null when it is not sealed. */
    public Class<?>[] getPermittedSubclasses() {
        if (!isSealed()) {
            return null;
        }
        java.io.DataInputStream in = classData(Reflect.PERMITTED_SUBCLASSES);
        ArrayList<Class<?>> found = new ArrayList<Class<?>>();
        try {
            int count = in.readUnsignedShort();
            for (int i = 0; i < count; i++) {
                Class<?> c = AnnotationParser.classOf("L" + in.readUTF() + ";", getClassLoader());
                if (c != null) {
                    found.add(c);
                }
            }
        } catch (java.io.IOException e) {
            throw new InternalError("malformed PermittedSubclasses attribute in " + getName());
        }
        return found.toArray(new Class<?>[found.size()]);
    }

    private java.io.DataInputStream classData(int which) {
        return new java.io.DataInputStream(new java.io.ByteArrayInputStream(Reflect.nativeAnnotations(this, which)));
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
            // Naming a class is no active use: it is loaded, not initialised.
            String name = d.substring(1, d.length() - 1).replace('/', '.');
            try {
                return forName(name, 0, name.length());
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

    public String toGenericString() {
        if (isPrimitive()) {
            return toString();
        }
        StringBuilder sb = new StringBuilder();
        Class<?> component = this;
        int arrayDepth = 0;
        if (isArray()) {
            while (component.isArray()) {
                arrayDepth++;
                component = component.getComponentType();
            }
            sb.append(component.getName());
        } else {
            int mod = getModifiers() & Modifier.classModifiers();
            if (mod != 0) {
                sb.append(Modifier.toString(mod)).append(' ');
            }
            if (isAnnotation()) {
                sb.append('@');
            }
            sb.append(isInterface() ? "interface" : isEnum() ? "enum" : isRecord() ? "record" : "class");
            sb.append(' ').append(getName());
        }
        sb.append(GenericSignature.typeParameterText(component.getTypeParameters()));
        for (int i = 0; i < arrayDepth; i++) {
            sb.append("[]");
        }
        return sb.toString();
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

    /**
     * Runs the no-argument constructor. Java's access rules apply (the caller
     * must be able to use the constructor); what the constructor throws
     * reaches the caller unwrapped.
     */
    public T newInstance() throws InstantiationException, IllegalAccessException {
        if (nativeClass == 0 || (getModifiers() & (ACC_INTERFACE | ACC_ABSTRACT)) != 0) {
            throw new InstantiationException(getName());
        }
        Constructor c = new Constructor();
        if (!reflect().nativeGetMethodConstructor("<init>", "()V", Reflect.DECLARED, c, true)) {
            throw new InstantiationException(getName());
        }
        int mod = c.modifiers & Modifier.constructorModifiers();
        if ((mod & ACC_PUBLIC) == 0 || (getModifiers() & ACC_PUBLIC) == 0) {
            Class<?> caller = CallerContext.reflectiveCaller();
            if (!canAccess(caller, mod)) {
                throw new IllegalAccessException(caller + " cannot access a member of " + this
                        + " with modifiers \"" + Modifier.toString(mod) + "\"");
            }
        }
        Object o = c.nativeNewInstance(new Wrapper[0]);
        if (o == null) {
            throw new InstantiationException(getName());
        }
        return (T) o;
    }

    /** Java's access rule for a member of this class with the given modifiers, used by caller. */
    private boolean canAccess(Class<?> caller, int mod) {
        if (caller == null || caller == this) {
            return true;
        }
        String callerName = caller.getName();
        if (callerName.startsWith("java.") || callerName.startsWith("kiv.")) {
            return true;
        }
        boolean samePackage = caller.getPackageName().equals(getPackageName())
                && caller.getClassLoader() == getClassLoader();
        boolean nest = outermostName(caller).equals(outermostName(this));
        if ((getModifiers() & ACC_PUBLIC) == 0 && !samePackage && !nest) {
            return false;
        }
        if ((mod & ACC_PUBLIC) != 0) {
            return true;
        }
        if ((mod & Modifier.PRIVATE) != 0) {
            return nest;
        }
        return samePackage || ((mod & Modifier.PROTECTED) != 0 && isAssignableFrom(caller));
    }

    private static String outermostName(Class<?> c) {
        String n = c.getName();
        int dollar = n.indexOf('$', n.lastIndexOf('.') + 1);
        return dollar < 0 ? n : n.substring(0, dollar);
    }

    // ---- Members

    private static final Method[] NO_RAW_METHODS = new Method[0];

    /** The VM's records of the methods (or constructors) this class declares. */
    private Object[] rawMembers(int which, boolean constructors) {
        if (nativeClass == 0) {
            return constructors ? (Object[]) new Constructor[0] : (Object[]) NO_RAW_METHODS;
        }
        Object[] raw = reflect().getMethodsConstructors(which, constructors);
        if (raw == null) {
            return constructors ? (Object[]) new Constructor[0] : (Object[]) NO_RAW_METHODS;
        }
        return raw;
    }

    public java.lang.reflect.Method[] getDeclaredMethods() {
        Object[] raw = rawMembers(Reflect.DECLARED, false);
        java.lang.reflect.Method[] result = new java.lang.reflect.Method[raw.length];
        for (int i = 0; i < raw.length; i++) {
            result[i] = new java.lang.reflect.Method((Method) raw[i]);
        }
        return result;
    }

    /** Public methods of this class, its superclasses and superinterfaces, one per signature. */
    public java.lang.reflect.Method[] getMethods() {
        if (isPrimitive()) {
            return new java.lang.reflect.Method[0];
        }
        if (isArray()) {
            return Object.class.getMethods();
        }
        LinkedHashMap<String, java.lang.reflect.Method> found = new LinkedHashMap<String, java.lang.reflect.Method>();
        collectPublicMethods(found, true);
        return found.values().toArray(new java.lang.reflect.Method[found.size()]);
    }

    private void collectPublicMethods(LinkedHashMap<String, java.lang.reflect.Method> found, boolean withStatic) {
        java.lang.reflect.Method[] own = getDeclaredMethods();
        for (int i = 0; i < own.length; i++) {
            java.lang.reflect.Method m = own[i];
            int mod = m.getModifiers();
            if ((mod & ACC_PUBLIC) == 0 || (!withStatic && (mod & ACC_STATIC) != 0)) {
                continue;
            }
            String key = m.getName() + signatureOf(m);
            if (!found.containsKey(key)) {
                found.put(key, m);
            }
        }
        Class<?> sup = getSuperclass();
        if (sup != null) {
            sup.collectPublicMethods(found, true);
        }
        Class<?>[] itfs = getInterfaces();
        for (int i = 0; i < itfs.length; i++) {
            itfs[i].collectPublicMethods(found, false);
        }
    }

    private static String signatureOf(java.lang.reflect.Method m) {
        StringBuilder sb = new StringBuilder("(");
        Class<?>[] p = m.getParameterTypes();
        for (int i = 0; i < p.length; i++) {
            sb.append(p[i].descriptor());
        }
        return sb.append(')').append(m.getReturnType().descriptor()).toString();
    }

    private static boolean sameParameters(Class<?>[] a, Class<?>[] b) {
        int na = a == null ? 0 : a.length;
        int nb = b == null ? 0 : b.length;
        if (na != nb) {
            return false;
        }
        for (int i = 0; i < na; i++) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }

    /** Of the methods with the name and parameters, the one with the most specific return type. */
    private static java.lang.reflect.Method pick(java.lang.reflect.Method[] ms, String name, Class<?>[] parameterTypes) {
        java.lang.reflect.Method best = null;
        for (int i = 0; i < ms.length; i++) {
            java.lang.reflect.Method m = ms[i];
            if (!m.getName().equals(name) || !sameParameters(m.getParameterTypes(), parameterTypes)) {
                continue;
            }
            if (best == null || (best.getReturnType() != m.getReturnType()
                    && best.getReturnType().isAssignableFrom(m.getReturnType()))) {
                best = m;
            }
        }
        return best;
    }

    private String methodToString(String name, Class<?>[] argTypes) {
        StringBuilder sb = new StringBuilder(getName()).append('.').append(name).append('(');
        if (argTypes != null) {
            for (int i = 0; i < argTypes.length; i++) {
                if (i > 0) {
                    sb.append(',');
                }
                sb.append(argTypes[i] == null ? "null" : argTypes[i].getName());
            }
        }
        return sb.append(')').toString();
    }

    public java.lang.reflect.Method getMethod(String name, Class<?>... parameterTypes) throws NoSuchMethodException {
        if (name == null) {
            throw new NullPointerException();
        }
        java.lang.reflect.Method m = pick(getMethods(), name, parameterTypes);
        if (m == null) {
            throw new NoSuchMethodException(methodToString(name, parameterTypes));
        }
        return m;
    }

    public java.lang.reflect.Method getDeclaredMethod(String name, Class<?>... parameterTypes)
            throws NoSuchMethodException {
        if (name == null) {
            throw new NullPointerException();
        }
        java.lang.reflect.Method m = pick(getDeclaredMethods(), name, parameterTypes);
        if (m == null) {
            throw new NoSuchMethodException(methodToString(name, parameterTypes));
        }
        return m;
    }

    private java.lang.reflect.Constructor<T>[] constructors(int which) {
        Object[] raw = isInterface() ? new Object[0] : rawMembers(which, true);
        java.lang.reflect.Constructor<T>[] result = new java.lang.reflect.Constructor[raw.length];
        for (int i = 0; i < raw.length; i++) {
            result[i] = new java.lang.reflect.Constructor<T>((Constructor) raw[i]);
        }
        return result;
    }

    public java.lang.reflect.Constructor<?>[] getConstructors() {
        return constructors(0);
    }

    public java.lang.reflect.Constructor<?>[] getDeclaredConstructors() {
        return constructors(Reflect.DECLARED);
    }

    public java.lang.reflect.Constructor<T> getConstructor(Class<?>... parameterTypes) throws NoSuchMethodException {
        return constructor(constructors(0), parameterTypes);
    }

    public java.lang.reflect.Constructor<T> getDeclaredConstructor(Class<?>... parameterTypes)
            throws NoSuchMethodException {
        return constructor(constructors(Reflect.DECLARED), parameterTypes);
    }

    private java.lang.reflect.Constructor<T> constructor(java.lang.reflect.Constructor<T>[] cs,
            Class<?>[] parameterTypes) throws NoSuchMethodException {
        for (int i = 0; i < cs.length; i++) {
            if (sameParameters(cs[i].getParameterTypes(), parameterTypes)) {
                return cs[i];
            }
        }
        throw new NoSuchMethodException(methodToString("<init>", parameterTypes));
    }

    public Field[] getDeclaredFields() {
        if (nativeClass == 0) {
            return new Field[0];
        }
        kiv.reflect.Field[] raw = reflect().getFields(Reflect.DECLARED);
        int n = raw == null ? 0 : raw.length;
        Field[] result = new Field[n];
        for (int i = 0; i < n; i++) {
            result[i] = new Field(raw[i]);
        }
        return result;
    }

    /** Public fields of this class, its superinterfaces and its superclasses, in Java's order. */
    public Field[] getFields() {
        ArrayList<Field> found = new ArrayList<Field>();
        collectPublicFields(found, new ArrayList<Class<?>>());
        return found.toArray(new Field[found.size()]);
    }

    private void collectPublicFields(ArrayList<Field> found, ArrayList<Class<?>> visited) {
        if (visited.contains(this)) {
            return;
        }
        visited.add(this);
        Field[] own = getDeclaredFields();
        for (int i = 0; i < own.length; i++) {
            if (Modifier.isPublic(own[i].getModifiers())) {
                found.add(own[i]);
            }
        }
        Class<?>[] itfs = getInterfaces();
        for (int i = 0; itfs != null && i < itfs.length; i++) {
            itfs[i].collectPublicFields(found, visited);
        }
        Class<?> sup = getSuperclass();
        if (sup != null && !isInterface()) {
            sup.collectPublicFields(found, visited);
        }
    }

    public Field getField(String name) throws NoSuchFieldException {
        if (name == null) {
            throw new NullPointerException();
        }
        Field[] fs = getFields();
        for (int i = 0; i < fs.length; i++) {
            if (fs[i].getName().equals(name)) {
                return fs[i];
            }
        }
        throw new NoSuchFieldException(name);
    }

    public Field getDeclaredField(String name) throws NoSuchFieldException {
        if (name == null) {
            throw new NullPointerException();
        }
        Field[] fs = getDeclaredFields();
        for (int i = 0; i < fs.length; i++) {
            if (fs[i].getName().equals(name)) {
                return fs[i];
            }
        }
        throw new NoSuchFieldException(name);
    }

    // ---- Annotations

    private Annotation[] declaredAnnotations;

    private Annotation[] ownAnnotations() {
        Annotation[] a = declaredAnnotations;
        if (a == null) {
            a = nativeClass == 0 ? new Annotation[0] : AnnotationParser.annotations(this, this);
            declaredAnnotations = a;
        }
        return a;
    }

    public <A extends Annotation> A getAnnotation(Class<A> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        A found = AnnotationParser.find(ownAnnotations(), annotationClass);
        if (found == null && !isInterface() && annotationClass.isAnnotationPresent(Inherited.class)) {
            Class<?> sup = getSuperclass();
            if (sup != null) {
                return sup.getAnnotation(annotationClass);
            }
        }
        return found;
    }

    public boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    public Annotation[] getAnnotations() {
        ArrayList<Annotation> all = new ArrayList<Annotation>();
        Annotation[] own = ownAnnotations();
        for (int i = 0; i < own.length; i++) {
            all.add(own[i]);
        }
        for (Class<?> c = isInterface() ? null : getSuperclass(); c != null; c = c.getSuperclass()) {
            Annotation[] inherited = c.ownAnnotations();
            for (int i = 0; i < inherited.length; i++) {
                Class<? extends Annotation> t = inherited[i].annotationType();
                if (t.isAnnotationPresent(Inherited.class) && !hasType(all, t)) {
                    all.add(inherited[i]);
                }
            }
        }
        return all.toArray(new Annotation[all.size()]);
    }

    private static boolean hasType(ArrayList<Annotation> list, Class<? extends Annotation> t) {
        for (int i = 0; i < list.size(); i++) {
            if (list.get(i).annotationType() == t) {
                return true;
            }
        }
        return false;
    }

    public Annotation[] getDeclaredAnnotations() {
        return (Annotation[]) ownAnnotations().clone();
    }

    public <A extends Annotation> A getDeclaredAnnotation(Class<A> annotationClass) {
        return AnnotationParser.find(ownAnnotations(), annotationClass);
    }

    public <A extends Annotation> A[] getAnnotationsByType(Class<A> annotationClass) {
        return AnnotationParser.byType(getAnnotations(), annotationClass);
    }

    public <A extends Annotation> A[] getDeclaredAnnotationsByType(Class<A> annotationClass) {
        return AnnotationParser.byType(ownAnnotations(), annotationClass);
    }

    public Package getPackage() {
        if (isPrimitive() || isArray()) {
            return null;
        }
        return Package.named(getPackageName());
    }

    public Object[] getSigners() {
        return null;
    }

    /** The generic signature of the class, or null when it has none. */
    private String signature() {
        return nativeClass == 0 ? null : Reflect.nativeSignature(this);
    }

    public Type getGenericSuperclass() {
        Class<?> superclass = getSuperclass();
        if (superclass == null) {
            return null;
        }
        String sig = signature();
        return sig == null ? superclass : GenericSignature.parseClass(sig, this).superclass;
    }

    public Type[] getGenericInterfaces() {
        String sig = signature();
        return sig == null ? getInterfaces() : GenericSignature.parseClass(sig, this).interfaces;
    }

    @SuppressWarnings("unchecked")
    public TypeVariable<Class<T>>[] getTypeParameters() {
        String sig = signature();
        return (TypeVariable<Class<T>>[]) (sig == null ? new TypeVariable<?>[0] : GenericSignature.classTypeParameters(sig, this));
    }

    public java.lang.reflect.Method getEnclosingMethod() {
        return null;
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

    /** The class-path URL of a resource named relative to this class's package (absolute with a leading '/'). */
    public java.net.URL getResource(String resource) {
        String path = resource;
        if (path.startsWith("/")) {
            path = path.substring(1);
        } else {
            String pkg = getPackageName();
            if (pkg.length() > 0) {
                path = pkg.replace('.', '/') + "/" + path;
            }
        }
        java.util.List<java.net.URL> all = kiv.net.ClassPathResources.find(path, true);
        return all.isEmpty() ? null : all.get(0);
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

    /** The class this one is a member of; null for top-level, local and anonymous classes. */
    public Class<?> getDeclaringClass() {
        String n = getName();
        int cut = n.lastIndexOf('$');
        if (cut < 0 || cut + 1 >= n.length() || Character.isDigit(n.charAt(cut + 1))) {
            return null;
        }
        return getEnclosingClass();
    }

    public boolean isAnonymousClass() {
        return getSimpleName().length() == 0;
    }

    public boolean isMemberClass() {
        return getEnclosingClass() != null && !isAnonymousClass();
    }
}
