package java.util;

import kiv.util.CivilDate;
import kiv.util.ZoneRules;

/** A TimeZone backed by the rules of the system's zone database. */
final class ZoneInfo extends TimeZone {
    private final ZoneRules rules;
    private int rawOffsetChange;

    ZoneInfo(String id, ZoneRules rules) {
        setID(id);
        this.rules = rules;
    }

    ZoneRules rules() {
        return rules;
    }

    public int getOffset(long date) {
        return rules.getOffset(date) + rawOffsetChange;
    }

    /** The offset for a local wall-clock time (local millis as if UTC). */
    int getOffsetForLocal(long local) {
        return rules.getOffsetForLocal(local - rawOffsetChange) + rawOffsetChange;
    }

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int milliseconds) {
        if (era != GregorianCalendar.AD && era != GregorianCalendar.BC) {
            throw new IllegalArgumentException("Illegal era " + era);
        }
        if (month < 0 || month > 11) {
            throw new IllegalArgumentException("Illegal month " + month);
        }
        long y = era == GregorianCalendar.BC ? 1 - year : year;
        long local = CivilDate.toEpochDay(y, month + 1, day) * 86400000L + milliseconds;
        return getOffset(local - getRawOffset());
    }

    public void setRawOffset(int offsetMillis) {
        rawOffsetChange = offsetMillis - rules.getRawOffset();
    }

    public int getRawOffset() {
        return rules.getRawOffset() + rawOffsetChange;
    }

    public int getDSTSavings() {
        return rules.getDSTSavings();
    }

    public boolean useDaylightTime() {
        return rules.observesDaylightTime();
    }

    public boolean inDaylightTime(Date date) {
        return rules.inDaylightTime(date.getTime());
    }

    String abbreviation(boolean daylight) {
        return daylight ? rules.daylightName() : rules.standardName();
    }

    public boolean hasSameRules(TimeZone other) {
        if (other instanceof ZoneInfo) {
            ZoneInfo z = (ZoneInfo) other;
            return rawOffsetChange == z.rawOffsetChange && rules.sameRules(z.rules);
        }
        return super.hasSameRules(other);
    }

    public boolean equals(Object o) {
        return o instanceof ZoneInfo && ((ZoneInfo) o).getID().equals(getID()) && hasSameRules((ZoneInfo) o);
    }

    public int hashCode() {
        return getID().hashCode() ^ getRawOffset();
    }

    public String toString() {
        return "java.util.ZoneInfo[id=\"" + getID() + "\",offset=" + getRawOffset() + ",dstSavings="
            + getDSTSavings() + ",useDaylight=" + useDaylightTime() + "]";
    }
}
