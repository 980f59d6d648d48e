package java.time;

import java.time.zone.ZoneRulesException;
import kiv.util.ZoneRules;

/** A zone of the system's zone database. */
final class ZoneRegion extends ZoneId {
    private static final long serialVersionUID = 8386373296231747096L;

    private final String id;
    private final ZoneRules rules;

    ZoneRegion(String id, ZoneRules rules) {
        this.id = id;
        this.rules = rules;
    }

    static ZoneRegion ofId(String zoneId) {
        for (int i = 0; i < zoneId.length(); i++) {
            char c = zoneId.charAt(i);
            boolean ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c == '/' && i != 0)
                || (c >= '0' && c <= '9' && i != 0) || (c == '~' && i != 0) || (c == '.' && i != 0)
                || (c == '_' && i != 0) || (c == '+' && i != 0) || (c == '-' && i != 0);
            if (!ok) {
                throw new DateTimeException("Invalid ID for region-based ZoneId, invalid format: " + zoneId);
            }
        }
        ZoneRules rules = ZoneRules.load(zoneId);
        if (rules == null) {
            throw new ZoneRulesException("Unknown time-zone ID: " + zoneId);
        }
        return new ZoneRegion(zoneId, rules);
    }

    public String getId() {
        return id;
    }

    ZoneOffset offsetAt(Instant instant) {
        long millis;
        if (instant.getEpochSecond() > Long.MAX_VALUE / 2000) {
            millis = Long.MAX_VALUE / 2;
        } else if (instant.getEpochSecond() < Long.MIN_VALUE / 2000) {
            millis = Long.MIN_VALUE / 2;
        } else {
            millis = instant.getEpochSecond() * 1000;
        }
        return ZoneOffset.ofTotalSeconds(rules.getOffset(millis) / 1000);
    }

    ZoneOffset offsetFor(LocalDateTime local) {
        long millis = local.toEpochSecond(ZoneOffset.UTC) * 1000;
        return ZoneOffset.ofTotalSeconds(rules.getOffsetForLocal(millis, true) / 1000);
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.ZONE_REGION_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
