package java.time;

import java.util.Set;
import java.util.TreeSet;

/** A time zone id: a fixed offset or a region of the system's zone database. */
public abstract class ZoneId implements java.io.Serializable {
    private static final long serialVersionUID = 8352817235686L;

    ZoneId() {
    }

    public static ZoneId systemDefault() {
        return of(java.util.TimeZone.getDefault().getID());
    }

    public static Set<String> getAvailableZoneIds() {
        return new TreeSet<String>(java.util.Arrays.asList(java.util.TimeZone.getAvailableIDs()));
    }

    public static ZoneId of(String zoneId) {
        if (zoneId == null) {
            throw new NullPointerException("zoneId");
        }
        if (zoneId.length() <= 1 || zoneId.startsWith("+") || zoneId.startsWith("-")) {
            return ZoneOffset.of(zoneId);
        }
        if (zoneId.startsWith("UTC") || zoneId.startsWith("GMT")) {
            return ofWithPrefix(zoneId, 3);
        }
        if (zoneId.startsWith("UT")) {
            return ofWithPrefix(zoneId, 2);
        }
        return ZoneRegion.ofId(zoneId);
    }

    private static ZoneId ofWithPrefix(String zoneId, int prefixLength) {
        String prefix = zoneId.substring(0, prefixLength);
        if (zoneId.length() == prefixLength) {
            return new ZoneRegion(prefix, kiv.util.ZoneRules.fixed(0, prefix));
        }
        char c = zoneId.charAt(prefixLength);
        if (c != '+' && c != '-') {
            return ZoneRegion.ofId(zoneId);
        }
        ZoneOffset offset = ZoneOffset.of(zoneId.substring(prefixLength));
        String id = offset.getTotalSeconds() == 0 ? prefix : prefix + offset.getId();
        return new ZoneRegion(id, kiv.util.ZoneRules.fixed(offset.getTotalSeconds() * 1000, id));
    }

    public static ZoneId ofOffset(String prefix, ZoneOffset offset) {
        if (prefix.length() == 0) {
            return offset;
        }
        return ofWithPrefix(prefix + offset.getId(), prefix.length());
    }

    public abstract String getId();

    /** The offset in force at an instant. */
    abstract ZoneOffset offsetAt(Instant instant);

    /** The offset for a local date-time: the earlier one where the time occurs twice, the one before a gap. */
    abstract ZoneOffset offsetFor(LocalDateTime local);

    public ZoneId normalized() {
        return this;
    }

    public boolean equals(Object obj) {
        return obj instanceof ZoneId && getId().equals(((ZoneId) obj).getId());
    }

    public int hashCode() {
        return getId().hashCode();
    }

    public String toString() {
        return getId();
    }
}
