package java.lang;

/** Holds the Class of the void type. */
public final class Void {
    public static final Class<Void> TYPE = (Class<Void>) Class.forPrimitive('V');

    private Void() {
    }
}
