package kiv.reflect;

/** What methods and constructors share; the VM fills these fields. */
public abstract class MethodConstructor {

    int _method_;
    int _vclass_;
    public int wrapperType;
    public String methodSpecs;
    public int modifiers;
    public Class<?> declaringClass;
    public Reflect reflect;
    public String methodName;

    /** Classes named by the method's throws clause; null if one cannot be loaded. */
    public native Class<?>[] getExceptionTypes();

    public String getName() {
        return methodName;
    }
}
