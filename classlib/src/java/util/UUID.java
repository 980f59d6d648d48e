package java.util;

/** A 128-bit universally unique identifier, in Java's text form 8-4-4-4-12 hex digits. */
public final class UUID implements java.io.Serializable, Comparable<UUID> {

    private static final long serialVersionUID = -4856846361193249489L;

    private final long mostSigBits;
    private final long leastSigBits;

    private static Random random;

    public UUID(long mostSigBits, long leastSigBits) {
        this.mostSigBits = mostSigBits;
        this.leastSigBits = leastSigBits;
    }

    /** A version 4 (random) UUID. */
    public static synchronized UUID randomUUID() {
        if (random == null) {
            random = new Random(System.currentTimeMillis() ^ System.identityHashCode(new Object()) * 0x9E3779B97F4A7C15L);
        }
        long msb = random.nextLong();
        long lsb = random.nextLong();
        msb = (msb & ~0xF000L) | 0x4000L;                        // version 4
        lsb = (lsb & 0x3FFFFFFFFFFFFFFFL) | 0x8000000000000000L; // IETF variant
        return new UUID(msb, lsb);
    }

    public static UUID fromString(String name) {
        int d1 = name.indexOf('-');
        int d2 = d1 < 0 ? -1 : name.indexOf('-', d1 + 1);
        int d3 = d2 < 0 ? -1 : name.indexOf('-', d2 + 1);
        int d4 = d3 < 0 ? -1 : name.indexOf('-', d3 + 1);
        if (d4 < 0 || name.indexOf('-', d4 + 1) >= 0 || name.length() > 36) {
            throw new IllegalArgumentException("Invalid UUID string: " + name);
        }
        long a = parse(name, 0, d1);
        long b = parse(name, d1 + 1, d2);
        long c = parse(name, d2 + 1, d3);
        long d = parse(name, d3 + 1, d4);
        long e = parse(name, d4 + 1, name.length());
        return new UUID(a << 32 | (b & 0xFFFF) << 16 | (c & 0xFFFF), (d & 0xFFFF) << 48 | (e & 0xFFFFFFFFFFFFL));
    }

    private static long parse(String s, int start, int end) {
        if (start >= end) {
            throw new IllegalArgumentException("Invalid UUID string: " + s);
        }
        long v = 0;
        for (int i = start; i < end; i++) {
            int digit = Character.digit(s.charAt(i), 16);
            if (digit < 0) {
                throw new NumberFormatException("Error at index " + (i - start) + " in: \"" + s.substring(start, end) + "\"");
            }
            v = v << 4 | digit;
        }
        return v;
    }

    public long getMostSignificantBits() {
        return mostSigBits;
    }

    public long getLeastSignificantBits() {
        return leastSigBits;
    }

    public int version() {
        return (int) ((mostSigBits >> 12) & 0x0F);
    }

    public int variant() {
        return (int) ((leastSigBits >>> (64 - (leastSigBits >>> 62))) & (leastSigBits >> 63));
    }

    private static String hex(long value, int digits) {
        String h = Long.toHexString(value);
        StringBuilder sb = new StringBuilder(digits);
        for (int i = h.length(); i < digits; i++) {
            sb.append('0');
        }
        return sb.append(h.length() > digits ? h.substring(h.length() - digits) : h).toString();
    }

    public String toString() {
        return hex(mostSigBits >>> 32, 8) + "-" + hex((mostSigBits >>> 16) & 0xFFFF, 4) + "-"
                + hex(mostSigBits & 0xFFFF, 4) + "-" + hex(leastSigBits >>> 48, 4) + "-"
                + hex(leastSigBits & 0xFFFFFFFFFFFFL, 12);
    }

    public int hashCode() {
        long h = mostSigBits ^ leastSigBits;
        return ((int) (h >> 32)) ^ (int) h;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof UUID)) {
            return false;
        }
        UUID u = (UUID) obj;
        return mostSigBits == u.mostSigBits && leastSigBits == u.leastSigBits;
    }

    public int compareTo(UUID val) {
        int c = Long.compare(mostSigBits, val.mostSigBits);
        return c != 0 ? c : Long.compare(leastSigBits, val.leastSigBits);
    }
}
