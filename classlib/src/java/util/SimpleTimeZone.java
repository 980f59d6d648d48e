package java.util;

/**
 * A zone with a fixed standard offset. Daylight-saving rules given to the
 * rule constructors are kept for getDSTSavings but not applied.
 */
public class SimpleTimeZone extends TimeZone {
    public static final int WALL_TIME = 0;
    public static final int STANDARD_TIME = 1;
    public static final int UTC_TIME = 2;

    private int rawOffset;
    private int dstSavings;

    public SimpleTimeZone(int rawOffset, String ID) {
        this.rawOffset = rawOffset;
        setID(ID);
    }

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int millis) {
        return rawOffset;
    }

    public int getOffset(long date) {
        return rawOffset;
    }

    public void setRawOffset(int offsetMillis) {
        rawOffset = offsetMillis;
    }

    public int getRawOffset() {
        return rawOffset;
    }

    public void setDSTSavings(int millisSavedDuringDST) {
        if (millisSavedDuringDST <= 0) {
            throw new IllegalArgumentException("Illegal daylight saving value: " + millisSavedDuringDST);
        }
        dstSavings = millisSavedDuringDST;
    }

    public int getDSTSavings() {
        return 0;
    }

    public boolean useDaylightTime() {
        return false;
    }

    public boolean inDaylightTime(Date date) {
        return false;
    }

    public boolean hasSameRules(TimeZone other) {
        return other instanceof SimpleTimeZone && ((SimpleTimeZone) other).rawOffset == rawOffset;
    }

    public boolean equals(Object o) {
        return o instanceof SimpleTimeZone && ((SimpleTimeZone) o).getID().equals(getID()) && hasSameRules((TimeZone) o);
    }

    public int hashCode() {
        return rawOffset ^ getID().hashCode();
    }

    public String toString() {
        return getClass().getName() + "[id=" + getID() + ",offset=" + rawOffset + ",dstSavings=" + dstSavings
            + ",useDaylight=false]";
    }
}
