package java.time;

/** A fixed offset from UTC, such as +02:00. */
public final class ZoneOffset extends ZoneId implements Comparable<ZoneOffset> {
    private static final long serialVersionUID = 2357656521762053153L;

    public static final ZoneOffset UTC = new ZoneOffset(0);
    public static final ZoneOffset MIN = new ZoneOffset(-18 * 3600);
    public static final ZoneOffset MAX = new ZoneOffset(18 * 3600);

    private final int totalSeconds;
    private final String id;

    private ZoneOffset(int totalSeconds) {
        this.totalSeconds = totalSeconds;
        this.id = buildId(totalSeconds);
    }

    private static String buildId(int totalSeconds) {
        if (totalSeconds == 0) {
            return "Z";
        }
        int absTotalSeconds = Math.abs(totalSeconds);
        StringBuilder buf = new StringBuilder();
        int absHours = absTotalSeconds / 3600;
        int absMinutes = (absTotalSeconds / 60) % 60;
        buf.append(totalSeconds < 0 ? "-" : "+").append(absHours < 10 ? "0" : "").append(absHours)
            .append(absMinutes < 10 ? ":0" : ":").append(absMinutes);
        int absSeconds = absTotalSeconds % 60;
        if (absSeconds != 0) {
            buf.append(absSeconds < 10 ? ":0" : ":").append(absSeconds);
        }
        return buf.toString();
    }

    public static ZoneOffset of(String offsetId) {
        if (offsetId.equals("Z")) {
            return UTC;
        }
        int hours, minutes = 0, seconds = 0;
        try {
            switch (offsetId.length()) {
            case 2:
                offsetId = offsetId.charAt(0) + "0" + offsetId.charAt(1);
                // fall through
            case 3:
                hours = number(offsetId, 1, false);
                break;
            case 5:
                hours = number(offsetId, 1, false);
                minutes = number(offsetId, 3, false);
                break;
            case 6:
                hours = number(offsetId, 1, false);
                minutes = number(offsetId, 4, true);
                break;
            case 7:
                hours = number(offsetId, 1, false);
                minutes = number(offsetId, 3, false);
                seconds = number(offsetId, 5, false);
                break;
            case 9:
                hours = number(offsetId, 1, false);
                minutes = number(offsetId, 4, true);
                seconds = number(offsetId, 7, true);
                break;
            default:
                throw new DateTimeException("Invalid ID for ZoneOffset, invalid format: " + offsetId);
            }
        } catch (NumberFormatException e) {
            throw new DateTimeException("Invalid ID for ZoneOffset, invalid format: " + offsetId);
        }
        char first = offsetId.charAt(0);
        if (first != '+' && first != '-') {
            throw new DateTimeException("Invalid ID for ZoneOffset, plus/minus not found when expected: " + offsetId);
        }
        return first == '-' ? ofHoursMinutesSeconds(-hours, -minutes, -seconds)
            : ofHoursMinutesSeconds(hours, minutes, seconds);
    }

    private static int number(String s, int pos, boolean precededByColon) {
        if (precededByColon && s.charAt(pos - 1) != ':') {
            throw new NumberFormatException();
        }
        char c1 = s.charAt(pos), c2 = s.charAt(pos + 1);
        if (c1 < '0' || c1 > '9' || c2 < '0' || c2 > '9') {
            throw new NumberFormatException();
        }
        return (c1 - '0') * 10 + (c2 - '0');
    }

    public static ZoneOffset ofHours(int hours) {
        return ofHoursMinutesSeconds(hours, 0, 0);
    }

    public static ZoneOffset ofHoursMinutes(int hours, int minutes) {
        return ofHoursMinutesSeconds(hours, minutes, 0);
    }

    public static ZoneOffset ofHoursMinutesSeconds(int hours, int minutes, int seconds) {
        if (hours < -18 || hours > 18) {
            throw new DateTimeException("Zone offset hours not in valid range: value " + hours
                + " is not in the range -18 to 18");
        }
        if (Math.abs(minutes) > 59 || Math.abs(seconds) > 59) {
            throw new DateTimeException("Zone offset minutes/seconds not in valid range");
        }
        return ofTotalSeconds(hours * 3600 + minutes * 60 + seconds);
    }

    public static ZoneOffset ofTotalSeconds(int totalSeconds) {
        if (totalSeconds < -18 * 3600 || totalSeconds > 18 * 3600) {
            throw new DateTimeException("Zone offset not in valid range: -18:00 to +18:00");
        }
        return totalSeconds == 0 ? UTC : new ZoneOffset(totalSeconds);
    }

    public int getTotalSeconds() {
        return totalSeconds;
    }

    public String getId() {
        return id;
    }

    ZoneOffset offsetAt(Instant instant) {
        return this;
    }

    ZoneOffset offsetFor(LocalDateTime local) {
        return this;
    }

    public int compareTo(ZoneOffset other) {
        return other.totalSeconds - totalSeconds;
    }

    public boolean equals(Object obj) {
        return obj instanceof ZoneOffset && ((ZoneOffset) obj).totalSeconds == totalSeconds;
    }

    public int hashCode() {
        return totalSeconds;
    }

    public String toString() {
        return id;
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.ZONE_OFFSET_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
