package java.util;

/**
 * A zone with a fixed standard offset and, optionally, one yearly pair of
 * daylight-saving transitions on the Gregorian calendar.
 *
 * A rule day is given as (day, dayOfWeek):
 *   dayOfWeek == 0              the day-th of the month;
 *   dayOfWeek > 0, day > 0      the day-th such weekday of the month;
 *   dayOfWeek > 0, day < 0      the -day-th such weekday counted from the end;
 *   dayOfWeek < 0, day > 0      the first weekday -dayOfWeek on or after day;
 *   dayOfWeek < 0, day < 0      the last weekday -dayOfWeek on or before -day.
 * Transition times are in wall, standard or UTC time per their mode.
 */
public class SimpleTimeZone extends TimeZone {
    public static final int WALL_TIME = 0;
    public static final int STANDARD_TIME = 1;
    public static final int UTC_TIME = 2;

    // Decoded rule kinds, kept in the same form toString shows.
    private static final int DOM_MODE = 1;
    private static final int DOW_IN_MONTH_MODE = 2;
    private static final int DOW_GE_DOM_MODE = 3;
    private static final int DOW_LE_DOM_MODE = 4;

    private static final long ONE_DAY = 86400000L;

    private int rawOffset;
    private int dstSavings = 3600000;
    private boolean useDaylight;
    private int startYear;

    private int startMonth, startDay, startDayOfWeek, startTime, startTimeMode, startMode;
    private int endMonth, endDay, endDayOfWeek, endTime, endTimeMode, endMode;

    public SimpleTimeZone(int rawOffset, String ID) {
        this.rawOffset = rawOffset;
        setID(ID);
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek, int startTime,
            int endMonth, int endDay, int endDayOfWeek, int endTime) {
        this(rawOffset, ID, startMonth, startDay, startDayOfWeek, startTime, WALL_TIME, endMonth, endDay,
            endDayOfWeek, endTime, WALL_TIME, 3600000);
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek, int startTime,
            int endMonth, int endDay, int endDayOfWeek, int endTime, int dstSavings) {
        this(rawOffset, ID, startMonth, startDay, startDayOfWeek, startTime, WALL_TIME, endMonth, endDay,
            endDayOfWeek, endTime, WALL_TIME, dstSavings);
    }

    public SimpleTimeZone(int rawOffset, String ID, int startMonth, int startDay, int startDayOfWeek, int startTime,
            int startTimeMode, int endMonth, int endDay, int endDayOfWeek, int endTime, int endTimeMode,
            int dstSavings) {
        setID(ID);
        this.rawOffset = rawOffset;
        if (dstSavings <= 0) {
            throw new IllegalArgumentException("Illegal daylight saving value: " + dstSavings);
        }
        this.dstSavings = dstSavings;
        this.startMonth = startMonth;
        this.startDay = startDay;
        this.startDayOfWeek = startDayOfWeek;
        this.startTime = startTime;
        this.startTimeMode = checkMode(startTimeMode);
        this.endMonth = endMonth;
        this.endDay = endDay;
        this.endDayOfWeek = endDayOfWeek;
        this.endTime = endTime;
        this.endTimeMode = checkMode(endTimeMode);
        decodeRules();
    }

    // Modes are kept as given; an unknown one reads times as standard time.
    private static int checkMode(int mode) {
        return mode;
    }

    private void decodeRules() {
        decodeStart();
        decodeEnd();
    }

    // Turns the raw start encoding into a mode with positive day and weekday.
    private void decodeStart() {
        useDaylight = startDay != 0 && endDay != 0;
        if (startDay != 0) {
            startMode = decode(startMonth, startDay, startDayOfWeek, startTime, "start");
            if (startMode == DOW_GE_DOM_MODE || startMode == DOW_LE_DOM_MODE) {
                startDayOfWeek = -startDayOfWeek;
                if (startMode == DOW_LE_DOM_MODE) {
                    startDay = -startDay;
                }
            }
        }
    }

    private void decodeEnd() {
        useDaylight = startDay != 0 && endDay != 0;
        if (endDay != 0) {
            endMode = decode(endMonth, endDay, endDayOfWeek, endTime, "end");
            if (endMode == DOW_GE_DOM_MODE || endMode == DOW_LE_DOM_MODE) {
                endDayOfWeek = -endDayOfWeek;
                if (endMode == DOW_LE_DOM_MODE) {
                    endDay = -endDay;
                }
            }
        }
    }

    private static int decode(int month, int day, int dayOfWeek, int time, String which) {
        if (month < Calendar.JANUARY || month > Calendar.DECEMBER) {
            throw new IllegalArgumentException("Illegal " + which + " month " + month);
        }
        if (time < 0 || time > ONE_DAY) {
            throw new IllegalArgumentException("Illegal " + which + " time " + time);
        }
        if (dayOfWeek == 0) {
            if (day < 1 || day > 31) {
                throw new IllegalArgumentException("Illegal " + which + " day " + day);
            }
            return DOM_MODE;
        }
        if (dayOfWeek > 0) {
            if (dayOfWeek > Calendar.SATURDAY || day < -5 || day > 5) {
                throw new IllegalArgumentException("Illegal " + which + " day of week in month " + day);
            }
            return DOW_IN_MONTH_MODE;
        }
        if (-dayOfWeek > Calendar.SATURDAY || day < -31 || day > 31) {
            throw new IllegalArgumentException("Illegal " + which + " day " + day);
        }
        return day > 0 ? DOW_GE_DOM_MODE : DOW_LE_DOM_MODE;
    }

    // ------------------------------------------------------------ rule setters

    public void setStartYear(int year) {
        startYear = year;
    }

    public void setStartRule(int startMonth, int startDay, int startDayOfWeek, int startTime) {
        this.startMonth = startMonth;
        this.startDay = startDay;
        this.startDayOfWeek = startDayOfWeek;
        this.startTime = startTime;
        this.startTimeMode = WALL_TIME;
        decodeStart();
    }

    public void setStartRule(int startMonth, int startDay, int startTime) {
        setStartRule(startMonth, startDay, 0, startTime);
    }

    public void setStartRule(int startMonth, int startDay, int startDayOfWeek, int startTime, boolean after) {
        setStartRule(startMonth, after ? startDay : -startDay, -startDayOfWeek, startTime);
    }

    public void setEndRule(int endMonth, int endDay, int endDayOfWeek, int endTime) {
        this.endMonth = endMonth;
        this.endDay = endDay;
        this.endDayOfWeek = endDayOfWeek;
        this.endTime = endTime;
        this.endTimeMode = WALL_TIME;
        decodeEnd();
    }

    public void setEndRule(int endMonth, int endDay, int endTime) {
        setEndRule(endMonth, endDay, 0, endTime);
    }

    public void setEndRule(int endMonth, int endDay, int endDayOfWeek, int endTime, boolean after) {
        setEndRule(endMonth, after ? endDay : -endDay, -endDayOfWeek, endTime);
    }

    // ------------------------------------------------------------ offsets

    public int getOffset(int era, int year, int month, int day, int dayOfWeek, int millis) {
        if (era != GregorianCalendar.AD && era != GregorianCalendar.BC) {
            throw new IllegalArgumentException("Illegal era " + era);
        }
        if (month < Calendar.JANUARY || month > Calendar.DECEMBER) {
            throw new IllegalArgumentException("Illegal month " + month);
        }
        if (day < 1 || day > 31) {
            throw new IllegalArgumentException("Illegal day " + day);
        }
        if (dayOfWeek < Calendar.SUNDAY || dayOfWeek > Calendar.SATURDAY) {
            throw new IllegalArgumentException("Illegal day of week " + dayOfWeek);
        }
        if (millis < 0 || millis >= ONE_DAY) {
            throw new IllegalArgumentException("Illegal millis " + millis);
        }
        int y = era == GregorianCalendar.BC ? 1 - year : year;
        // The arguments are local standard time.
        long utc = epochDay(y, month, day) * ONE_DAY + millis - rawOffset;
        return getOffset(utc);
    }

    public int getOffset(long date) {
        return inDaylight(date) ? rawOffset + dstSavings : rawOffset;
    }

    private boolean inDaylight(long utc) {
        if (!useDaylight) {
            return false;
        }
        long standard = utc + rawOffset;
        int year = yearOf(Math.floorDiv(standard, ONE_DAY));
        if (year < startYear) {
            return false;
        }
        long start = transition(year, startMonth, startDay, startDayOfWeek, startMode, startTime, startTimeMode, false);
        long end = transition(year, endMonth, endDay, endDayOfWeek, endMode, endTime, endTimeMode, true);
        if (start <= end) {
            return utc >= start && utc < end;
        }
        // Southern hemisphere: daylight time spans the turn of the year.
        return utc < end || utc >= start;
    }

    /** The UTC instant of one transition of the year. */
    private long transition(int year, int month, int day, int dayOfWeek, int mode, int time, int timeMode,
            boolean isEnd) {
        long d;
        switch (mode) {
            case DOM_MODE:
                d = epochDay(year, month, day);
                break;
            case DOW_IN_MONTH_MODE:
                if (day > 0) {
                    long first = epochDay(year, month, 1);
                    d = first + Math.floorMod(dayOfWeek - dayOfWeekOf(first), 7) + 7L * (day - 1);
                } else {
                    long last = epochDay(year, month, monthLength(year, month));
                    d = last - Math.floorMod(dayOfWeekOf(last) - dayOfWeek, 7) + 7L * (day + 1);
                }
                break;
            case DOW_GE_DOM_MODE: {
                long base = epochDay(year, month, day);
                d = base + Math.floorMod(dayOfWeek - dayOfWeekOf(base), 7);
                break;
            }
            default: {
                long base = epochDay(year, month, day);
                d = base - Math.floorMod(dayOfWeekOf(base) - dayOfWeek, 7);
                break;
            }
        }
        long t = d * ONE_DAY + time;
        if (timeMode == UTC_TIME) {
            return t;
        }
        t -= rawOffset;
        if (isEnd && timeMode == WALL_TIME) {
            // The end is given in daylight (wall) time.
            t -= dstSavings;
        }
        return t;
    }

    private static long epochDay(int year, int month, int day) {
        // Days from 1970-01-01 on the proleptic Gregorian calendar.
        long y = year;
        int m = month + 1;
        if (m <= 2) {
            y--;
        }
        long era = Math.floorDiv(y, 400);
        long yoe = y - era * 400;
        int mp = (m + 9) % 12;
        long doy = (153 * mp + 2) / 5 + day - 1;
        long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }

    private static int yearOf(long epochDay) {
        long z = epochDay + 719468;
        long era = Math.floorDiv(z, 146097);
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        long y = yoe + era * 400;
        return (int) (mp >= 10 ? y + 1 : y);
    }

    /** Calendar.SUNDAY..SATURDAY of a day; 1970-01-01 was a Thursday. */
    private static int dayOfWeekOf(long epochDay) {
        return (int) Math.floorMod(epochDay + 4, 7) + 1;
    }

    private static int monthLength(int year, int month) {
        return (int) (epochDay(month == 11 ? year + 1 : year, (month + 1) % 12, 1) - epochDay(year, month, 1));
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
        return useDaylight ? dstSavings : 0;
    }

    public boolean useDaylightTime() {
        return useDaylight;
    }

    public boolean observesDaylightTime() {
        return useDaylight;
    }

    public boolean inDaylightTime(Date date) {
        return inDaylight(date.getTime());
    }

    public boolean hasSameRules(TimeZone other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof SimpleTimeZone)) {
            return false;
        }
        SimpleTimeZone o = (SimpleTimeZone) other;
        return rawOffset == o.rawOffset && useDaylight == o.useDaylight
            && (!useDaylight || (dstSavings == o.dstSavings && startMode == o.startMode
                && startMonth == o.startMonth && startDay == o.startDay && startDayOfWeek == o.startDayOfWeek
                && startTime == o.startTime && startTimeMode == o.startTimeMode && endMode == o.endMode
                && endMonth == o.endMonth && endDay == o.endDay && endDayOfWeek == o.endDayOfWeek
                && endTime == o.endTime && endTimeMode == o.endTimeMode && startYear == o.startYear));
    }

    public boolean equals(Object o) {
        return o instanceof SimpleTimeZone && ((SimpleTimeZone) o).getID().equals(getID()) && hasSameRules((TimeZone) o);
    }

    public int hashCode() {
        return startMonth ^ startDay ^ startDayOfWeek ^ startTime ^ endMonth ^ endDay ^ endDayOfWeek ^ endTime
            ^ rawOffset;
    }

    public String toString() {
        return getClass().getName() + "[id=" + getID() + ",offset=" + rawOffset + ",dstSavings=" + dstSavings
            + ",useDaylight=" + useDaylight + ",startYear=" + startYear + ",startMode=" + startMode
            + ",startMonth=" + startMonth + ",startDay=" + startDay + ",startDayOfWeek=" + startDayOfWeek
            + ",startTime=" + startTime + ",startTimeMode=" + startTimeMode + ",endMode=" + endMode
            + ",endMonth=" + endMonth + ",endDay=" + endDay + ",endDayOfWeek=" + endDayOfWeek + ",endTime="
            + endTime + ",endTimeMode=" + endTimeMode + ']';
    }
}
