package kiv.lang;

/**
 * The slow half of string concatenation linked by invokedynamic. The VM
 * formats strings and the primitive values it can write itself directly; a
 * call site with floating-point or object operands gets an array of parts in
 * which those operands are still the values (floats and doubles boxed) and
 * everything else is already text. This method turns the rest into text
 * exactly as String.valueOf does, in order, and joins the parts.
 */
public final class StringConcat {

    private StringConcat() {
    }

    public static String concat(Object[] parts) {
        for (int i = 0; i < parts.length; i++) {
            Object part = parts[i];
            if (!(part instanceof String)) {
                parts[i] = String.valueOf(part);
            }
        }
        return join(parts);
    }

    /** Joins an array whose elements are all strings into one string. */
    private static native String join(Object[] parts);
}
