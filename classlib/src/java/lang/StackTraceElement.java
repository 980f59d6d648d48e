package java.lang;

/** One frame of a stack trace, as read back from the trace text. */
public final class StackTraceElement implements java.io.Serializable {

    private final String declaringClass;
    private final String methodName;
    private final String fileName;
    private final int lineNumber;

    public StackTraceElement(String declaringClass, String methodName, String fileName, int lineNumber) {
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
        return declaringClass + "." + methodName + "(" + where + ")";
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof StackTraceElement)) {
            return false;
        }
        StackTraceElement e = (StackTraceElement) obj;
        return e.lineNumber == lineNumber && eq(e.declaringClass, declaringClass) && eq(e.methodName, methodName)
                && eq(e.fileName, fileName);
    }

    private static boolean eq(String a, String b) {
        return a == null ? b == null : a.equals(b);
    }

    public int hashCode() {
        return 31 * declaringClass.hashCode() + methodName.hashCode() + lineNumber;
    }
}
