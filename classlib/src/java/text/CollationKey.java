package java.text;

/** A string with its collation key bytes, for sorting many strings by one collator. */
public class CollationKey implements Comparable<CollationKey> {
    private final String source;
    private final byte[] key;

    CollationKey(String source, byte[] key) {
        this.source = source;
        this.key = key;
    }

    public int compareTo(CollationKey target) {
        byte[] other = target.key;
        int n = Math.min(key.length, other.length);
        for (int i = 0; i < n; i++) {
            int a = key[i] & 0xFF, b = other[i] & 0xFF;
            if (a != b) {
                return a < b ? -1 : 1;
            }
        }
        return key.length == other.length ? 0 : (key.length < other.length ? -1 : 1);
    }

    public boolean equals(Object target) {
        return target instanceof CollationKey && compareTo((CollationKey) target) == 0;
    }

    public int hashCode() {
        return java.util.Arrays.hashCode(key);
    }

    public String getSourceString() {
        return source;
    }

    public byte[] toByteArray() {
        return key.clone();
    }
}
