package java.lang.reflect;

import java.lang.annotation.Annotation;

import kiv.reflect.AnnotationParser;

/**
 * Base of Field, Method and Constructor: the accessible flag that turns off
 * Java's access checks, and the member's annotations.
 */
public class AccessibleObject implements AnnotatedElement {

    boolean override;
    private Annotation[] annotations;

    protected AccessibleObject() {
    }

    public static void setAccessible(AccessibleObject[] array, boolean flag) {
        for (int i = 0; i < array.length; i++) {
            array[i].setAccessible(flag);
        }
    }

    public void setAccessible(boolean flag) {
        override = flag;
    }

    public final boolean trySetAccessible() {
        override = true;
        return true;
    }

    @Deprecated
    public boolean isAccessible() {
        return override;
    }

    /** Whether the caller could use this member on obj without setAccessible. */
    public final boolean canAccess(Object obj) {
        if (override) {
            return true;
        }
        Member m = (Member) this;
        return Support.canAccess(kiv.reflect.CallerContext.reflectiveCaller(), m.getDeclaringClass(), m.getModifiers());
    }

    /** The kiv.reflect member whose annotations these are. */
    Object annotationSource() {
        return null;
    }

    private Annotation[] annotations() {
        Annotation[] a = annotations;
        if (a == null) {
            Member m = (Member) this;
            a = AnnotationParser.annotations(annotationSource(), m.getDeclaringClass());
            annotations = a;
        }
        return a;
    }

    public boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return getAnnotation(annotationClass) != null;
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        if (annotationClass == null) {
            throw new NullPointerException();
        }
        return AnnotationParser.find(annotations(), annotationClass);
    }

    public Annotation[] getAnnotations() {
        return getDeclaredAnnotations();
    }

    public Annotation[] getDeclaredAnnotations() {
        return (Annotation[]) annotations().clone();
    }

    public <T extends Annotation> T getDeclaredAnnotation(Class<T> annotationClass) {
        return getAnnotation(annotationClass);
    }

    public <T extends Annotation> T[] getAnnotationsByType(Class<T> annotationClass) {
        return AnnotationParser.byType(annotations(), annotationClass);
    }

    public <T extends Annotation> T[] getDeclaredAnnotationsByType(Class<T> annotationClass) {
        return getAnnotationsByType(annotationClass);
    }
}
