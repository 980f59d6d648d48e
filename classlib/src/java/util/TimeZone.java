package java.util;

import kiv.text.LocaleData;
import kiv.util.ZoneRules;

/**
 * A time zone. Zones come from the system's zone database; "GMT+hh:mm"
 * ids make fixed zones. The default comes from user.timezone, then TZ, then
 * the system's setting, else GMT.
 */
public abstract class TimeZone implements java.io.Serializable, Cloneable {
    public static final int SHORT = 0;
    public static final int LONG = 1;

    private static TimeZone defaultZone;
    private static String[] allIds;
    private String ID;

    public TimeZone() {
    }

    private static native String nativeGetDefault();

    public abstract int getOffset(int era, int year, int month, int day, int dayOfWeek, int milliseconds);

    public int getOffset(long date) {
        return inDaylightTime(new Date(date)) ? getRawOffset() + getDSTSavings() : getRawOffset();
    }

    public abstract void setRawOffset(int offsetMillis);

    public abstract int getRawOffset();

    public String getID() {
        return ID;
    }

    public void setID(String ID) {
        if (ID == null) {
            throw new NullPointerException();
        }
        this.ID = ID;
    }

    public final String getDisplayName() {
        return getDisplayName(false, LONG, Locale.getDefault());
    }

    public final String getDisplayName(Locale locale) {
        return getDisplayName(false, LONG, locale);
    }

    public final String getDisplayName(boolean daylight, int style) {
        return getDisplayName(daylight, style, Locale.getDefault());
    }

    public String getDisplayName(boolean daylight, int style, Locale locale) {
        if (style != SHORT && style != LONG) {
            throw new IllegalArgumentException("Illegal style: " + style);
        }
        String id = getID();
        if (id.startsWith("GMT") && id.length() > 3 && (id.charAt(3) == '+' || id.charAt(3) == '-')) {
            return id;
        }
        int kind = style == LONG ? (daylight ? LocaleData.ZONE_LONG_DAYLIGHT : LocaleData.ZONE_LONG_STANDARD)
            : (daylight ? LocaleData.ZONE_SHORT_DAYLIGHT : LocaleData.ZONE_SHORT_STANDARD);
        String name = LocaleData.get(locale, LocaleData.ZONE_NAME, kind, id);
        boolean missing = name == null || name.length() == 0 || looksLikeOffset(name);
        if (style == SHORT && (missing || name.equals("UTC") || name.equals("GMT"))) {
            // The zone database's abbreviation, where it is a name and not an offset.
            String abbreviation = abbreviation(daylight);
            if (abbreviation != null && isAlphabetic(abbreviation)) {
                return abbreviation;
            }
        }
        if (missing && daylight && !useDaylightTime()) {
            // A zone without daylight time is named by its standard name.
            return getDisplayName(false, style, locale);
        }
        if (missing) {
            int offset = getRawOffset() + (daylight ? getDSTSavings() : 0);
            return customId(offset);
        }
        return name;
    }

    // The zone database's abbreviation, where the zone has one.
    String abbreviation(boolean daylight) {
        return null;
    }

    private static boolean looksLikeOffset(String s) {
        if (s.length() > 0 && "+-\u2212".indexOf(s.charAt(0)) >= 0) {
            return true;
        }
        return (s.startsWith("GMT") || s.startsWith("UTC")) && s.length() > 3
            && "+-\u2212".indexOf(s.charAt(3)) >= 0;
    }

    private static boolean isAlphabetic(String s) {
        if (s.length() < 2) {
            return false;
        }
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) {
                return false;
            }
        }
        return true;
    }

    public int getDSTSavings() {
        return useDaylightTime() ? 3600000 : 0;
    }

    public abstract boolean useDaylightTime();

    public boolean observesDaylightTime() {
        return useDaylightTime() || inDaylightTime(new Date());
    }

    public abstract boolean inDaylightTime(Date date);

    public static synchronized TimeZone getTimeZone(String ID) {
        TimeZone z = findZone(ID);
        return z != null ? z : new ZoneInfo("GMT", ZoneRules.fixed(0, "GMT"));
    }

    private static TimeZone findZone(String id) {
        if (id == null) {
            throw new NullPointerException();
        }
        if (id.equals("GMT")) {
            return new ZoneInfo("GMT", ZoneRules.fixed(0, "GMT"));
        }
        if (id.startsWith("GMT") && id.length() > 3) {
            int offset = parseCustomOffset(id.substring(3));
            if (offset == Integer.MIN_VALUE) {
                return null;
            }
            String normalized = customId(offset);
            return new ZoneInfo(normalized, ZoneRules.fixed(offset, normalized));
        }
        ZoneRules rules = ZoneRules.load(id);
        if (rules == null) {
            String alias = oldAlias(id);
            if (alias != null) {
                rules = ZoneRules.load(alias);
            }
        }
        return rules == null ? null : new ZoneInfo(id, rules.from1900());
    }

    // Three-letter ids Java programs still use for zones the database names otherwise.
    private static String oldAlias(String id) {
        String[] pairs = {"PST", "America/Los_Angeles", "PDT", "America/Los_Angeles", "CST", "America/Chicago",
            "IST", "Asia/Kolkata", "JST", "Asia/Tokyo", "ECT", "Europe/Paris", "BST", "Asia/Dhaka",
            "AET", "Australia/Sydney", "CTT", "Asia/Shanghai", "ART", "Africa/Cairo", "AGT",
            "America/Argentina/Buenos_Aires", "BET", "America/Sao_Paulo", "CAT", "Africa/Harare", "EAT",
            "Africa/Addis_Ababa", "NET", "Asia/Yerevan", "PLT", "Asia/Karachi", "VST", "Asia/Ho_Chi_Minh",
            "SST", "Pacific/Guadalcanal", "NST", "Pacific/Auckland", "MIT", "Pacific/Apia", "AST",
            "America/Anchorage", "PNT", "America/Phoenix", "IET", "America/Indiana/Indianapolis", "PRT",
            "America/Puerto_Rico", "CNT", "America/St_Johns", "ACT", "Australia/Darwin"};
        for (int i = 0; i < pairs.length; i += 2) {
            if (pairs[i].equals(id)) {
                return pairs[i + 1];
            }
        }
        return null;
    }

    // "+h", "+hh", "+hhmm", "+hh:mm" in milliseconds, or MIN_VALUE.
    private static int parseCustomOffset(String s) {
        if (s.length() < 2 || (s.charAt(0) != '+' && s.charAt(0) != '-')) {
            return Integer.MIN_VALUE;
        }
        boolean negative = s.charAt(0) == '-';
        String body = s.substring(1);
        int hours;
        int minutes = 0;
        int colon = body.indexOf(':');
        try {
            if (colon >= 0) {
                if (colon < 1 || colon > 2 || body.length() - colon - 1 != 2) {
                    return Integer.MIN_VALUE;
                }
                hours = digits(body.substring(0, colon));
                minutes = digits(body.substring(colon + 1));
            } else if (body.length() <= 2) {
                hours = digits(body);
            } else if (body.length() == 3 || body.length() == 4) {
                hours = digits(body.substring(0, body.length() - 2));
                minutes = digits(body.substring(body.length() - 2));
            } else {
                return Integer.MIN_VALUE;
            }
        } catch (NumberFormatException e) {
            return Integer.MIN_VALUE;
        }
        if (hours > 23 || minutes > 59) {
            return Integer.MIN_VALUE;
        }
        int offset = (hours * 60 + minutes) * 60000;
        return negative ? -offset : offset;
    }

    private static int digits(String s) {
        if (s.length() == 0) {
            throw new NumberFormatException();
        }
        int v = 0;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < '0' || c > '9') {
                throw new NumberFormatException();
            }
            v = v * 10 + (c - '0');
        }
        return v;
    }

    static String customId(int offsetMillis) {
        if (offsetMillis == 0) {
            return "GMT";
        }
        int minutes = Math.abs(offsetMillis) / 60000;
        StringBuilder sb = new StringBuilder("GMT");
        sb.append(offsetMillis < 0 ? '-' : '+');
        int h = minutes / 60, m = minutes % 60;
        sb.append((char) ('0' + h / 10)).append((char) ('0' + h % 10)).append(':');
        sb.append((char) ('0' + m / 10)).append((char) ('0' + m % 10));
        return sb.toString();
    }

    public static synchronized String[] getAvailableIDs() {
        if (allIds == null) {
            allIds = readIds();
        }
        return (String[]) allIds.clone();
    }

    public static synchronized String[] getAvailableIDs(int rawOffset) {
        String[] ids = getAvailableIDs();
        ArrayList<String> out = new ArrayList<String>();
        for (int i = 0; i < ids.length; i++) {
            TimeZone z = findZone(ids[i]);
            if (z != null && z.getRawOffset() == rawOffset) {
                out.add(ids[i]);
            }
        }
        return out.toArray(new String[out.size()]);
    }

    // Zone and link names of the database's text summary.
    private static String[] readIds() {
        TreeSet<String> ids = new TreeSet<String>();
        java.io.BufferedReader in = null;
        try {
            in = new java.io.BufferedReader(new java.io.FileReader(ZoneRules.ZONE_DIRECTORY + "tzdata.zi"));
            String line;
            while ((line = in.readLine()) != null) {
                if (line.startsWith("Z ")) {
                    int end = line.indexOf(' ', 2);
                    ids.add(end < 0 ? line.substring(2) : line.substring(2, end));
                } else if (line.startsWith("L ")) {
                    int sp = line.indexOf(' ', 2);
                    if (sp > 0) {
                        ids.add(line.substring(sp + 1).trim());
                    }
                }
            }
        } catch (java.io.IOException e) {
            ids.add("UTC");
        } finally {
            if (in != null) {
                try {
                    in.close();
                } catch (java.io.IOException e) {
                    // nothing to do
                }
            }
        }
        ids.add("GMT");
        return ids.toArray(new String[ids.size()]);
    }

    public static TimeZone getDefault() {
        return (TimeZone) getDefaultRef().clone();
    }

    static synchronized TimeZone getDefaultRef() {
        if (defaultZone == null) {
            defaultZone = initialDefault();
        }
        return defaultZone;
    }

    private static TimeZone initialDefault() {
        String id = null;
        try {
            id = System.getProperty("user.timezone");
        } catch (Throwable t) {
            id = null;
        }
        if (id == null || id.length() == 0) {
            try {
                id = System.getenv("TZ");
            } catch (Throwable t) {
                id = null;
            }
            if (id != null) {
                if (id.startsWith(":")) {
                    id = id.substring(1);
                }
                int at = id.indexOf("zoneinfo/");
                if (id.startsWith("/") && at >= 0) {
                    id = id.substring(at + "zoneinfo/".length());
                }
            }
        }
        if (id == null || id.length() == 0) {
            try {
                id = nativeGetDefault();
            } catch (Throwable t) {
                id = null;
            }
        }
        if (id == null || id.length() == 0) {
            id = "GMT";
        }
        return getTimeZone(id);
    }

    public static synchronized void setDefault(TimeZone zone) {
        defaultZone = zone == null ? null : (TimeZone) zone.clone();
    }

    public boolean hasSameRules(TimeZone other) {
        return other != null && getRawOffset() == other.getRawOffset() && useDaylightTime() == other.useDaylightTime();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }

    /** The zone of a java.time zone: the region of the same id, or GMT with the offset ("Z" is UTC). */
    public static TimeZone getTimeZone(java.time.ZoneId zoneId) {
        String id = zoneId.getId();
        if (zoneId instanceof java.time.ZoneOffset) {
            id = id.equals("Z") ? "UTC" : "GMT" + id;
        }
        return getTimeZone(id);
    }

    /** The java.time zone of this zone's id; an id java.time does not know gives the raw offset. */
    public java.time.ZoneId toZoneId() {
        try {
            return java.time.ZoneId.of(getID());
        } catch (java.time.DateTimeException e) {
            return java.time.ZoneOffset.ofTotalSeconds(getRawOffset() / 1000);
        }
    }
}
