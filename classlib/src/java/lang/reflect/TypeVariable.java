package java.lang.reflect;

/** A type variable of a class, method or constructor, such as T in List<T>. */
public interface TypeVariable<D extends GenericDeclaration> extends Type, AnnotatedElement {

    Type[] getBounds();

    D getGenericDeclaration();

    String getName();
}
