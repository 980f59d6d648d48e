package java.lang.reflect;

/** A wildcard type argument: ?, ? extends T or ? super T. */
public interface WildcardType extends Type {

    Type[] getUpperBounds();

    Type[] getLowerBounds();
}
