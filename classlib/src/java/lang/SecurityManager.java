package java.lang;

/** Security checks. The library installs none; getClassContext reports the calling classes. */
public class SecurityManager {

    public SecurityManager() {
    }

    /** The classes of the methods on the stack, innermost first, without the innermost. */
    protected native Class<?>[] getClassContext();

    public void checkPermission(Object perm) {
    }

    public void checkExit(int status) {
    }
}
