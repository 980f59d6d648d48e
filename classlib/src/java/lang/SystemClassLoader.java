package java.lang;

/** The loader of the class path: every lookup goes to the VM's class path. */
final class SystemClassLoader extends ClassLoader {

    SystemClassLoader() {
        super(null, true);
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name, 0, name.length());
    }
}
