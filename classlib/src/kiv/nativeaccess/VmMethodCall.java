package kiv.nativeaccess;

import kiv.reflect.Method;
import kiv.reflect.Reflect;
import kiv.sys.Wrapper;

/**
 * A call of a Java method requested by a native thread outside the
 * interpreter. The VM fills the fields and calls execute(false) on the
 * system thread, which must not block: the call is handed to a worker
 * thread that performs it by reflection and then signals completion.
 */
public final class VmMethodCall implements Runnable {

    int nativeObject;
    String name;
    String desc;
    Class<?> c;
    Object method;
    Object target;
    Wrapper[] parameters;
    Throwable error;
    Wrapper retValue;

    /** Marks the completion record done and wakes the waiting native thread. */
    private static native void complete(int record);

    public void execute(boolean onThisThread) {
        if (onThisThread) {
            run();
        } else {
            Thread t = new Thread(this, "native call");
            t.setDaemon(true);
            t.start();
        }
    }

    public void run() {
        try {
            Method m = method instanceof Method ? (Method) method : null;
            if (m == null) {
                m = new Method();
                Reflect r = new Reflect();
                r.nativeSetup(c);
                if (!r.nativeGetMethodConstructor(name, desc, 0, m, false)) {
                    throw new NoSuchMethodError("Method not found: " + name + desc);
                }
            }
            Wrapper result = retValue != null ? retValue : new Wrapper();
            retValue = m.nativeInvoke(target, parameters == null ? new Wrapper[0] : parameters, result);
        } catch (Throwable t) {
            error = t;
        } finally {
            complete(nativeObject);
        }
    }
}
