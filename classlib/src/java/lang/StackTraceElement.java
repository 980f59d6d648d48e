package java.lang;

/**
 * One frame of a stack trace, as read back from the trace text or from an
 * object stream. The fields are the ones Java streams carry for a frame, so
 * frames pass between VMs; a frame of this VM has no loader or module name.
 */
public final class StackTraceElement implements java.io.Serializable {

    private static final long serialVersionUID = 6992337162326171013L;

    // Bits of format: the loader is a built-in one (its name is not shown),
    // the module belongs to the platform (its version is not shown).
    private static final byte BUILTIN_CLASS_LOADER = 0x1;
    private static final byte JDK_NON_UPGRADEABLE_MODULE = 0x2;

    private final String classLoaderName;
    private final String moduleName;
    private final String moduleVersion;
    private final String declaringClass;
    private final String methodName;
    private final String fileName;
    private final int lineNumber;
    private byte format;

    public StackTraceElement(String declaringClass, String methodName, String fileName, int lineNumber) {
        this(null, null, null, declaringClass, methodName, fileName, lineNumber);
    }

    public StackTraceElement(String classLoaderName, String moduleName, String moduleVersion,
            String declaringClass, String methodName, String fileName, int lineNumber) {
        if (declaringClass == null) {
            throw new NullPointerException("Declaring class is null");
        }
        if (methodName == null) {
            throw new NullPointerException("Method name is null");
        }
        this.classLoaderName = classLoaderName;
        this.moduleName = moduleName;
        this.moduleVersion = moduleVersion;
        this.declaringClass = declaringClass;
        this.methodName = methodName;
        this.fileName = fileName;
        this.lineNumber = lineNumber;
    }

    /** Reads "at pkg.Class.method(File.java:12)"; the line is -2 for native methods. */
    static StackTraceElement parse(String line) {
        String s = line.trim();
        if (s.startsWith("at ")) {
            s = s.substring(3);
        }
        int open = s.indexOf('(');
        String qualified = open < 0 ? s : s.substring(0, open);
        String where = open < 0 ? "" : s.substring(open + 1, s.endsWith(")") ? s.length() - 1 : s.length());
        int dot = qualified.lastIndexOf('.');
        String cls = dot < 0 ? "" : qualified.substring(0, dot);
        String method = qualified.substring(dot + 1);
        String file = where;
        int lineNumber = -1;
        int colon = where.lastIndexOf(':');
        if (colon >= 0) {
            file = where.substring(0, colon);
            String rest = where.substring(colon + 1);
            if (rest.equals("<native method>")) {
                lineNumber = -2;
            } else {
                try {
                    lineNumber = Integer.parseInt(rest);
                } catch (NumberFormatException e) {
                    lineNumber = -1;
                }
            }
        }
        return new StackTraceElement(cls, method, file.length() == 0 ? null : file, lineNumber);
    }

    public String getClassName() {
        return declaringClass;
    }

    public String getMethodName() {
        return methodName;
    }

    public String getFileName() {
        return fileName;
    }

    public int getLineNumber() {
        return lineNumber;
    }

    public String getClassLoaderName() {
        return classLoaderName;
    }

    public String getModuleName() {
        return moduleName;
    }

    public String getModuleVersion() {
        return moduleVersion;
    }

    public boolean isNativeMethod() {
        return lineNumber == -2;
    }

    public String toString() {
        String where;
        if (lineNumber == -2) {
            where = "Native Method";
        } else if (fileName == null) {
            where = "Unknown Source";
        } else if (lineNumber >= 0) {
            where = fileName + ":" + lineNumber;
        } else {
            where = fileName;
        }
        StringBuilder sb = new StringBuilder();
        if ((format & BUILTIN_CLASS_LOADER) == 0 && classLoaderName != null && !classLoaderName.isEmpty()) {
            sb.append(classLoaderName).append('/');
        }
        if (moduleName != null && !moduleName.isEmpty()) {
            sb.append(moduleName);
            if ((format & JDK_NON_UPGRADEABLE_MODULE) == 0 && moduleVersion != null && !moduleVersion.isEmpty()) {
                sb.append('@').append(moduleVersion);
            }
        }
        if (sb.length() > 0) {
            sb.append('/');
        }
        return sb.append(declaringClass).append('.').append(methodName).append('(').append(where).append(')')
                .toString();
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof StackTraceElement)) {
            return false;
        }
        StackTraceElement e = (StackTraceElement) obj;
        return e.lineNumber == lineNumber && eq(e.declaringClass, declaringClass) && eq(e.methodName, methodName)
                && eq(e.fileName, fileName) && eq(e.classLoaderName, classLoaderName)
                && eq(e.moduleName, moduleName) && eq(e.moduleVersion, moduleVersion);
    }

    private static boolean eq(String a, String b) {
        return a == null ? b == null : a.equals(b);
    }

    public int hashCode() {
        int h = 31 * declaringClass.hashCode() + methodName.hashCode();
        h = 31 * h + (classLoaderName == null ? 0 : classLoaderName.hashCode());
        h = 31 * h + (moduleName == null ? 0 : moduleName.hashCode());
        h = 31 * h + (moduleVersion == null ? 0 : moduleVersion.hashCode());
        h = 31 * h + (fileName == null ? 0 : fileName.hashCode());
        return 31 * h + lineNumber;
    }
}
