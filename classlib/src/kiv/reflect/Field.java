package kiv.reflect;

import kiv.sys.Wrapper;

/** A field of a class, filled by the VM; the slot order is fixed. */
public class Field {

    int _field_;
    public int wrapperType;
    public String fullType;
    public int modifiers;
    public Class<?> declaringClass;
    public Reflect reflect;
    public String fieldName;

    public Field() {
    }

    /** Reads the field of obj (ignored when static) into w; null when refused. */
    public native Wrapper nativeGetValue(Object obj, Wrapper w);

    /** Writes w's value into the field of obj; null when refused. */
    public native Wrapper nativeSetValue(Object obj, Wrapper w);

    public String getName() {
        return fieldName;
    }
}
