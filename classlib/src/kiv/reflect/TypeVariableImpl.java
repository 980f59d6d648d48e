package kiv.reflect;

import java.lang.annotation.Annotation;
import java.lang.reflect.GenericDeclaration;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;

/** A type variable read from a signature; its bounds are read when first asked. */
final class TypeVariableImpl<D extends GenericDeclaration> implements TypeVariable<D> {

    private final D declaration;
    private final String name;
    private final String boundsText;
    private final Class<?> context;
    /** The variables declared together with this one (its bounds may name them). */
    TypeVariable<?>[] scope;
    private Type[] bounds;

    TypeVariableImpl(D declaration, String name, String boundsText, Class<?> context) {
        this.declaration = declaration;
        this.name = name;
        this.boundsText = boundsText;
        this.context = context;
    }

    public Type[] getBounds() {
        Type[] b = bounds;
        if (b == null) {
            b = GenericSignature.parseBounds(boundsText, context, scope);
            if (b.length == 0) {
                b = new Type[] {Object.class};
            }
            bounds = b;
        }
        return b.clone();
    }

    public D getGenericDeclaration() {
        return declaration;
    }

    public String getName() {
        return name;
    }

    public String getTypeName() {
        return name;
    }

    public String toString() {
        return name;
    }

    public boolean equals(Object o) {
        if (!(o instanceof TypeVariable) || o.getClass() != getClass()) {
            return false;
        }
        TypeVariable<?> other = (TypeVariable<?>) o;
        Object d = other.getGenericDeclaration();
        return name.equals(other.getName()) && (declaration == null ? d == null : declaration.equals(d));
    }

    public int hashCode() {
        return (declaration == null ? 0 : declaration.hashCode()) ^ name.hashCode();
    }

    public boolean isAnnotationPresent(Class<? extends Annotation> annotationClass) {
        return false;
    }

    public <T extends Annotation> T getAnnotation(Class<T> annotationClass) {
        return null;
    }

    public Annotation[] getAnnotations() {
        return new Annotation[0];
    }

    public Annotation[] getDeclaredAnnotations() {
        return new Annotation[0];
    }

    public <T extends Annotation> T getDeclaredAnnotation(Class<T> annotationClass) {
        return null;
    }

    @SuppressWarnings("unchecked")
    public <T extends Annotation> T[] getAnnotationsByType(Class<T> annotationClass) {
        return (T[]) java.lang.reflect.Array.newInstance(annotationClass, 0);
    }
}
