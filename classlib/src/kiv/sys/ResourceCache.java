package kiv.sys;

/**
 * A table whose keys are held weakly and values strongly: an entry goes when
 * its key object dies. The native table sits in slot 0.
 */
public class ResourceCache {

    private int nativeObject;

    public static final int OP_PUT = 1;
    public static final int OP_GET = 2;
    public static final int OP_DEL = 3;

    private native void setup(int size, float load, Object unused);

    private native Object doOp(Object key, String keyName, Object value, int op);

    public ResourceCache() {
        setup(0, 0.0f, null);
    }

    public void put(Object key, String name, Object value) {
        doOp(key, name, value, OP_PUT);
    }

    public Object get(Object key, String name) {
        return doOp(key, name, null, OP_GET);
    }

    public void remove(Object key, String name) {
        doOp(key, name, null, OP_DEL);
    }
}
