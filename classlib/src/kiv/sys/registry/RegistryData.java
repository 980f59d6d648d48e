package kiv.sys.registry;

/** One registry value as read: its name and, by its type, one of the value fields. */
public class RegistryData {

    public String name;
    /** A String for a string value, a byte[] for a binary value. */
    public Object value;
    public int intValue;
    /** The text of an expandable string value. */
    public String expanding;

    public RegistryData() {
    }

    public String toString() {
        Object v = expanding != null ? expanding : value != null ? value : Integer.valueOf(intValue);
        return name + "=" + v;
    }
}
