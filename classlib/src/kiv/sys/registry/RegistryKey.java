package kiv.sys.registry;

import kiv.util.CharArray;

/**
 * A key of the registry: a root and a "\"-separated path below it. The key
 * is opened by checkValid; its values are strings, expandable strings, ints
 * and byte arrays.
 */
public class RegistryKey {

    // Read and written by the natives, in this order.
    int nativeObject;
    boolean isRemote;
    int root;
    String path;
    boolean fullAccess;
    boolean createIfDoesntExist;

    public static final int SORT_DONT_SORT = 1;
    public static final int SORT_CASE_SENSITIVE = 2;
    public static final int SORT_DESCENDING = 4;
    public static final int GET_INDEXES = 8;
    public static final int GET_INDEXES_AS_LONGS = 16;

    public RegistryKey(int root, String path, boolean fullAccess, boolean createIfDoesntExist) {
        this.root = root;
        this.path = path == null ? "" : path;
        this.fullAccess = fullAccess;
        this.createIfDoesntExist = createIfDoesntExist;
        checkValid();
    }

    public native boolean checkValid();

    public native int getSubKeyCount();

    public native int getValueCount();

    public boolean nativeGetSubKey(int index, CharArray out) {
        String name = getSubKey(index);
        if (name == null) {
            return false;
        }
        out.append(name);
        return true;
    }

    public native String getSubKey(int index);

    public native Object getSubKeys(int options);

    public native boolean getIndexedValue(int index, RegistryData data);

    public native boolean getNamedValue(String name, RegistryData data);

    public native boolean setABinaryValue(String name, byte[] value);

    public native boolean setAStringValue(String name, String value, boolean expanding);

    public native boolean setAnIntValue(String name, int value);

    public native boolean deleteAKey();

    public native boolean deleteAValue(String name);

    protected native void finalize();

    public boolean isOpen() {
        return nativeObject != 0;
    }

    public int getRoot() {
        return root;
    }

    public String getPath() {
        return path;
    }

    /** The key below this one; null when it does not exist and create is false. */
    public RegistryKey getSubKey(String name, boolean create) {
        String p = path.length() == 0 ? name : path + "\\" + name;
        RegistryKey k = new RegistryKey(root, p, fullAccess || create, create);
        return k.isOpen() ? k : null;
    }

    /** The value's Object: a String, an Integer, a byte[]; null when there is none. */
    public Object getValue(String name) {
        RegistryData d = new RegistryData();
        if (!getNamedValue(name, d)) {
            return null;
        }
        if (d.expanding != null) {
            return d.expanding;
        }
        return d.value != null ? d.value : Integer.valueOf(d.intValue);
    }

    public boolean setValue(String name, Object value) {
        if (value instanceof Integer) {
            return setAnIntValue(name, ((Integer) value).intValue());
        }
        if (value instanceof byte[]) {
            return setABinaryValue(name, (byte[]) value);
        }
        return setAStringValue(name, String.valueOf(value), false);
    }

    public String toString() {
        return "RegistryKey[" + root + "\\" + path + "]";
    }
}
