package kiv.reflect;

/** The VM's reflective view of one class (or array type). */
public class Reflect {

    int nativeClass;
    String className;
    Class<?> jlClass;

    public static final int DECLARED = 1;
    public static final int PUBLIC = 2;
    public static final int SYSTEM = 4;
    public static final int CONSTRUCTOR_AS_METHOD = 8;

    public Reflect() {
    }

    /** Fills this Reflect for the class c. */
    public native void nativeSetup(Class<?> c);

    public native String getSuperClass();

    public native int getNumberOfInterfaces();

    public native String getInterface(int index);

    public native Field[] getFields(int which);

    /** Finds a field by name and fills f; false when none is found or accepted. */
    public native boolean nativeGetField(String name, int which, Field f);

    /** A Method[] or Constructor[] of the class. */
    public native Object[] getMethodsConstructors(int which, boolean constructors);

    /** Finds a method or constructor by name and descriptor and fills target. */
    public native boolean nativeGetMethodConstructor(String name, String descriptor, int which, Object target,
            boolean constructor);

    public native boolean isInstance(Object o);

    public native Class<?> getReflectedClass();

    public static native Reflect nativeGetForObject(Object o);

    public static native Reflect nativeGetForName(String name);

    public static native boolean isArray(Object o);

    public static native int arrayLength(Object o);

    public static native Object newArrayInstance(String elementDescriptor, int length);

    public static native boolean nativeIsTypeOf(String name, String superName);

    /** Which annotation data nativeAnnotations answers. */
    public static final int ANNOTATIONS = 0;
    public static final int ANNOTATION_DEFAULT = 1;
    public static final int PARAMETER_ANNOTATIONS = 2;
    /** For a class: its permitted subclasses' names, and its record components. */
    public static final int PERMITTED_SUBCLASSES = 3;
    public static final int RECORD_COMPONENTS = 4;

    /**
     * The RUNTIME-retained annotations (or annotation default, or parameter
     * annotations) of a Class, Field or Method/Constructor, re-encoded without
     * constant pool references (see AnnotationParser); null when there are none.
     */
    public static native byte[] nativeAnnotations(Object member, int which);

    /** The generic signature of a Class, Field or MethodConstructor, or null when it has none. */
    public static native String nativeSignature(Object member);

    public String getClassName() {
        return className;
    }
}
