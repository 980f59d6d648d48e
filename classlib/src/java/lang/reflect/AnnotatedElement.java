package java.lang.reflect;

import java.lang.annotation.Annotation;

/** An element that may carry annotations (only RUNTIME-retained ones are visible). */
public interface AnnotatedElement {

    boolean isAnnotationPresent(Class<? extends Annotation> annotationClass);

    <T extends Annotation> T getAnnotation(Class<T> annotationClass);

    Annotation[] getAnnotations();

    Annotation[] getDeclaredAnnotations();

    <T extends Annotation> T getDeclaredAnnotation(Class<T> annotationClass);

    <T extends Annotation> T[] getAnnotationsByType(Class<T> annotationClass);
}
