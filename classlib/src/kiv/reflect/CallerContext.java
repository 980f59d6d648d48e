package kiv.reflect;

/**
 * Finds the class that called a reflective operation: the first frame on the
 * stack outside the reflection code itself (java.lang.reflect, kiv.reflect
 * and java.lang.Class).
 */
public final class CallerContext extends SecurityManager {

    private CallerContext() {
    }

    private Class<?>[] classes() {
        return getClassContext();
    }

    /** The calling class, or null when only reflection code is on the stack. */
    public static Class<?> reflectiveCaller() {
        Class<?>[] classes = new CallerContext().classes();
        for (int i = 0; i < classes.length; i++) {
            String name = classes[i].getName();
            if (!name.startsWith("java.lang.reflect.") && !name.startsWith("kiv.reflect.")
                    && !name.equals("java.lang.Class")) {
                return classes[i];
            }
        }
        return null;
    }
}
