package java.util;

import kiv.util.CivilDate;

/**
 * The Gregorian calendar with the Julian calendar before the cut-over
 * (1582-10-15 by default). Days are counted as fixed dates: day 1 is
 * 0001-01-01 in the proleptic Gregorian calendar, day 0 a Sunday.
 */
public class GregorianCalendar extends Calendar {
    public static final int BC = 0;
    public static final int AD = 1;

    private static final long ONE_DAY = 86400000L;
    private static final long EPOCH_FIXED = 719163;           // fixed date of 1970-01-01
    private static final long DEFAULT_CUTOVER = -12219292800000L;

    private static final int[] MIN_VALUES = {BC, 1, JANUARY, 1, 0, 1, 1, SUNDAY, 1, AM, 0, 0, 0, 0, 0,
        -13 * 3600000, 0};
    private static final int[] LEAST_MAX_VALUES = {AD, 292269054, DECEMBER, 52, 4, 28, 365, SATURDAY, 4, PM, 11,
        23, 59, 59, 999, 14 * 3600000, 20 * 60000};
    private static final int[] MAX_VALUES = {AD, 292278994, DECEMBER, 53, 6, 31, 366, SATURDAY, 6, PM, 11, 23, 59,
        59, 999, 14 * 3600000, 2 * 3600000};

    private long gregorianCutover = DEFAULT_CUTOVER;
    private long cutoverFixed = fixedOfMillis(DEFAULT_CUTOVER);

    public GregorianCalendar() {
        this(TimeZone.getDefaultRef(), Locale.getDefault());
    }

    public GregorianCalendar(TimeZone zone) {
        this(zone, Locale.getDefault());
    }

    public GregorianCalendar(Locale aLocale) {
        this(TimeZone.getDefaultRef(), aLocale);
    }

    public GregorianCalendar(TimeZone zone, Locale aLocale) {
        super(zone, aLocale);
        setTimeInMillis(System.currentTimeMillis());
    }

    public GregorianCalendar(int year, int month, int dayOfMonth) {
        this(year, month, dayOfMonth, 0, 0, 0, 0);
    }

    public GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute) {
        this(year, month, dayOfMonth, hourOfDay, minute, 0, 0);
    }

    public GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute, int second) {
        this(year, month, dayOfMonth, hourOfDay, minute, second, 0);
    }

    GregorianCalendar(int year, int month, int dayOfMonth, int hourOfDay, int minute, int second, int millis) {
        super(TimeZone.getDefaultRef(), Locale.getDefault());
        clear();
        set(YEAR, year);
        set(MONTH, month);
        set(DAY_OF_MONTH, dayOfMonth);
        set(HOUR_OF_DAY, hourOfDay);
        set(MINUTE, minute);
        set(SECOND, second);
        set(MILLISECOND, millis);
    }

    public void setGregorianChange(Date date) {
        gregorianCutover = date.getTime();
        cutoverFixed = fixedOfMillis(gregorianCutover);
        areFieldsSet = false;
        complete();
    }

    public final Date getGregorianChange() {
        return new Date(gregorianCutover);
    }

    public boolean isLeapYear(int year) {
        if (year > cutoverYear()) {
            return CivilDate.isLeap(year);
        }
        if (year < cutoverYear()) {
            return Math.floorMod(year, 4) == 0;
        }
        return CivilDate.isLeap(year);
    }

    private int cutoverYear() {
        return (int) CivilDate.fromEpochDay(cutoverFixed - EPOCH_FIXED)[0];
    }

    private static long fixedOfMillis(long millis) {
        return Math.floorDiv(millis, ONE_DAY) + EPOCH_FIXED;
    }

    // ---- fixed dates ----

    private static long gregorianFixed(long year, int month, int day) {
        return CivilDate.toEpochDay(year, month, day) + EPOCH_FIXED;
    }

    private static boolean julianLeap(long year) {
        return Math.floorMod(year, 4) == 0;
    }

    private static long julianFixed(long year, int month, int day) {
        long y = year - 1;
        long fixed = -2 + 365 * y + Math.floorDiv(y, 4) + (367 * month - 362) / 12 + day;
        if (month > 2) {
            fixed -= julianLeap(year) ? 1 : 2;
        }
        return fixed;
    }

    private static long[] julianFromFixed(long fixed) {
        long year = Math.floorDiv(4 * (fixed + 1) + 1464, 1461);
        long priorDays = fixed - julianFixed(year, 1, 1);
        int correction = fixed < julianFixed(year, 3, 1) ? 0 : (julianLeap(year) ? 1 : 2);
        int month = (int) Math.floorDiv(12 * (priorDays + correction) + 373, 367);
        long day = fixed - julianFixed(year, month, 1) + 1;
        return new long[] {year, month, day};
    }

    /** The fixed date of (year, month 1..12, day), Julian before the cut-over. */
    private long fixedDate(long year, int month, int day) {
        long g = gregorianFixed(year, month, day);
        return g >= cutoverFixed ? g : julianFixed(year, month, day);
    }

    private long[] dateOf(long fixed) {
        return fixed >= cutoverFixed ? CivilDate.fromEpochDay(fixed - EPOCH_FIXED) : julianFromFixed(fixed);
    }

    private int monthLength(long year, int month) {
        long first = fixedDate(year, month, 1);
        long next = month == 12 ? fixedDate(year + 1, 1, 1) : fixedDate(year, month + 1, 1);
        return (int) (next - first);
    }

    private int yearLength(long year) {
        return (int) (fixedDate(year + 1, 1, 1) - fixedDate(year, 1, 1));
    }

    private static long dayOfWeekOnOrBefore(long fixed, int dayOfWeek) {
        long fd = fixed - (dayOfWeek - 1);
        return fixed - Math.floorMod(fd, 7);
    }

    private static int dayOfWeek(long fixed) {
        return (int) Math.floorMod(fixed, 7) + 1;
    }

    private int weekNumber(long fixedDay1, long fixed) {
        long first = dayOfWeekOnOrBefore(fixedDay1 + 6, getFirstDayOfWeek());
        int ndays = (int) (first - fixedDay1);
        if (ndays >= getMinimalDaysInFirstWeek()) {
            first -= 7;
        }
        int normalized = (int) (fixed - first);
        if (normalized >= 0) {
            return normalized / 7 + 1;
        }
        return Math.floorDiv(normalized, 7) + 1;
    }

    // ---- fields from time ----

    protected void computeFields() {
        TimeZone zone = getTimeZone();
        int offset = zone instanceof ZoneInfo ? ((ZoneInfo) zone).getOffset(time) : zone.getOffset(time);
        int raw = zone.getRawOffset();
        int dst = offset - raw;
        if (zone instanceof ZoneInfo && dst != 0 && !zone.inDaylightTime(new Date(time))) {
            // A change of standard offset, not daylight time.
            raw = offset;
            dst = 0;
        } else if (zone instanceof ZoneInfo && dst == 0 && zone.inDaylightTime(new Date(time))) {
            dst = zone.getDSTSavings();
            raw = offset - dst;
        }
        long local = time + offset;
        long fixed = fixedOfMillis(local);
        int timeOfDay = (int) Math.floorMod(local, ONE_DAY);
        setDateFields(fixed);
        internalSet(MILLISECOND, timeOfDay % 1000);
        timeOfDay /= 1000;
        internalSet(SECOND, timeOfDay % 60);
        timeOfDay /= 60;
        internalSet(MINUTE, timeOfDay % 60);
        int hour = timeOfDay / 60;
        internalSet(HOUR_OF_DAY, hour);
        internalSet(AM_PM, hour / 12);
        internalSet(HOUR, hour % 12);
        internalSet(ZONE_OFFSET, raw);
        internalSet(DST_OFFSET, dst);
    }

    private void setDateFields(long fixed) {
        long[] ymd = dateOf(fixed);
        long year = ymd[0];
        int month = (int) ymd[1];
        int day = (int) ymd[2];
        if (year > 0) {
            internalSet(ERA, AD);
            internalSet(YEAR, (int) year);
        } else {
            internalSet(ERA, BC);
            internalSet(YEAR, (int) (1 - year));
        }
        internalSet(MONTH, month - 1);
        internalSet(DAY_OF_MONTH, day);
        int dow = dayOfWeek(fixed);
        internalSet(DAY_OF_WEEK, dow);
        long jan1 = fixedDate(year, 1, 1);
        internalSet(DAY_OF_YEAR, (int) (fixed - jan1) + 1);
        // Day 1 of the month by the calendar in force on it: in the cut-over
        // month that is the Julian first, days before the change included.
        long month1 = fixedDate(year, month, 1);
        internalSet(DAY_OF_WEEK_IN_MONTH, (int) ((fixed - month1) / 7) + 1);
        internalSet(WEEK_OF_MONTH, weekNumber(month1, fixed));
        int weekOfYear = weekNumber(jan1, fixed);
        if (weekOfYear == 0) {
            long prevJan1 = fixedDate(year - 1, 1, 1);
            weekOfYear = weekNumber(prevJan1, jan1 - 1);
        } else {
            // The last days of a year may be in week 1 of the next (the
            // cut-over year has fewer weeks than the others).
            long nextJan1 = fixedDate(year + 1, 1, 1);
            long nextFirst = dayOfWeekOnOrBefore(nextJan1 + 6, getFirstDayOfWeek());
            int ndays = (int) (nextFirst - nextJan1);
            if (ndays >= getMinimalDaysInFirstWeek() && fixed >= nextFirst - 7) {
                weekOfYear = 1;
            }
        }
        internalSet(WEEK_OF_YEAR, weekOfYear);
    }

    // ---- time from fields ----

    private static int aggregateStamp(int a, int b) {
        if (a == UNSET || b == UNSET) {
            return UNSET;
        }
        return Math.max(a, b);
    }

    private boolean fieldSet(int field) {
        return stamp[field] != UNSET;
    }

    protected void computeTime() {
        int[] before = isLenient() ? null : fields.clone();
        long year = fieldSet(YEAR) ? internalGet(YEAR) : 1970;
        if (fieldSet(ERA) && internalGet(ERA) == BC) {
            year = 1 - year;
        } else if (fieldSet(ERA) && internalGet(ERA) != AD && !isLenient()) {
            throw new IllegalArgumentException("Invalid era");
        }
        long fixed = dateFromFields(year);
        long timeOfDay;
        int hourOfDayStamp = stamp[HOUR_OF_DAY];
        int hourStamp = aggregateStamp(stamp[HOUR], stamp[AM_PM]);
        int best = Math.max(hourStamp, hourOfDayStamp);
        if (best == UNSET) {
            best = Math.max(stamp[HOUR], stamp[AM_PM]);
        }
        if (best != UNSET && best == hourOfDayStamp) {
            timeOfDay = internalGet(HOUR_OF_DAY);
        } else {
            timeOfDay = internalGet(HOUR);
            if (fieldSet(AM_PM)) {
                timeOfDay += 12 * internalGet(AM_PM);
            }
        }
        timeOfDay = ((timeOfDay * 60 + internalGet(MINUTE)) * 60 + internalGet(SECOND)) * 1000
            + internalGet(MILLISECOND);
        fixed += Math.floorDiv(timeOfDay, ONE_DAY);
        timeOfDay = Math.floorMod(timeOfDay, ONE_DAY);
        long local = (fixed - EPOCH_FIXED) * ONE_DAY + timeOfDay;
        TimeZone zone = getTimeZone();
        long offset;
        if (stamp[ZONE_OFFSET] >= MINIMUM_USER_STAMP || stamp[DST_OFFSET] >= MINIMUM_USER_STAMP) {
            int zoneOffset = stamp[ZONE_OFFSET] >= MINIMUM_USER_STAMP ? internalGet(ZONE_OFFSET) : zone.getRawOffset();
            int dstOffset = stamp[DST_OFFSET] >= MINIMUM_USER_STAMP ? internalGet(DST_OFFSET)
                : wallOffset(zone, local) - zone.getRawOffset();
            offset = zoneOffset + dstOffset;
        } else {
            offset = wallOffset(zone, local);
        }
        time = local - offset;
        computeFields();
        if (before != null) {
            for (int f = 0; f < FIELD_COUNT; f++) {
                if (stamp[f] >= MINIMUM_USER_STAMP && before[f] != internalGet(f)
                    && f != ZONE_OFFSET && f != DST_OFFSET) {
                    int value = before[f];
                    int actual = internalGet(f);
                    System.arraycopy(before, 0, fields, 0, FIELD_COUNT);
                    throw new IllegalArgumentException(FIELD_NAMES[f] + ": " + value + " -> " + actual);
                }
            }
        }
        setFieldsComputed();
    }

    private static int wallOffset(TimeZone zone, long local) {
        if (zone instanceof ZoneInfo) {
            return ((ZoneInfo) zone).getOffsetForLocal(local);
        }
        int raw = zone.getRawOffset();
        return zone.getOffset(local - raw);
    }

    private long dateFromFields(long year) {
        int dowStamp = stamp[DAY_OF_WEEK];
        int monthStamp = stamp[MONTH];
        int domStamp = stamp[DAY_OF_MONTH];
        int womStamp = aggregateStamp(stamp[WEEK_OF_MONTH], dowStamp);
        int dowimStamp = aggregateStamp(stamp[DAY_OF_WEEK_IN_MONTH], dowStamp);
        int doyStamp = stamp[DAY_OF_YEAR];
        int woyStamp = aggregateStamp(stamp[WEEK_OF_YEAR], dowStamp);
        int best = domStamp;
        best = Math.max(best, womStamp);
        best = Math.max(best, dowimStamp);
        best = Math.max(best, doyStamp);
        best = Math.max(best, woyStamp);
        if (best == UNSET) {
            womStamp = stamp[WEEK_OF_MONTH];
            dowimStamp = Math.max(stamp[DAY_OF_WEEK_IN_MONTH], dowStamp);
            woyStamp = stamp[WEEK_OF_YEAR];
            best = Math.max(Math.max(womStamp, dowimStamp), woyStamp);
            if (best == UNSET) {
                best = domStamp = monthStamp;
            }
        }
        boolean useMonth = best == domStamp
            || (best == womStamp && stamp[WEEK_OF_MONTH] >= stamp[WEEK_OF_YEAR])
            || (best == dowimStamp && stamp[DAY_OF_WEEK_IN_MONTH] >= stamp[WEEK_OF_YEAR]);
        if (useMonth) {
            long month = internalGet(MONTH);
            if (month > 11 || month < 0) {
                year += Math.floorDiv(month, 12);
                month = Math.floorMod(month, 12);
            }
            long first = fixedDate(year, (int) month + 1, 1);
            if (best == domStamp) {
                // Days are counted by the Gregorian calendar from its start on,
                // so that the 15th of the cut-over month is its first
                // Gregorian day; days before (and those the change skipped)
                // are Julian.
                long offset = fieldSet(DAY_OF_MONTH) ? internalGet(DAY_OF_MONTH) - 1 : 0;
                long gregorian = gregorianFixed(year, (int) month + 1, 1) + offset;
                return gregorian >= cutoverFixed ? gregorian : julianFixed(year, (int) month + 1, 1) + offset;
            }
            boolean useWom;
            if (womStamp == dowimStamp) {
                useWom = stamp[WEEK_OF_MONTH] >= stamp[DAY_OF_WEEK_IN_MONTH];
            } else {
                useWom = best == womStamp;
            }
            if (useWom) {
                long firstDay = dayOfWeekOnOrBefore(first + 6, getFirstDayOfWeek());
                if (firstDay - first >= getMinimalDaysInFirstWeek()) {
                    firstDay -= 7;
                }
                if (dowStamp != UNSET) {
                    firstDay = dayOfWeekOnOrBefore(firstDay + 6, internalGet(DAY_OF_WEEK));
                }
                return firstDay + 7L * (internalGet(WEEK_OF_MONTH) - 1);
            }
            int dayOfWeek = dowStamp != UNSET ? internalGet(DAY_OF_WEEK) : getFirstDayOfWeek();
            int dowim = fieldSet(DAY_OF_WEEK_IN_MONTH) ? internalGet(DAY_OF_WEEK_IN_MONTH) : 1;
            if (dowim >= 0) {
                return dayOfWeekOnOrBefore(first + 7L * dowim - 1, dayOfWeek);
            }
            int last = monthLength(year, (int) month + 1) + 7 * (dowim + 1);
            return dayOfWeekOnOrBefore(first + last - 1, dayOfWeek);
        }
        long jan1 = fixedDate(year, 1, 1);
        if (best == doyStamp) {
            return jan1 + internalGet(DAY_OF_YEAR) - 1;
        }
        long firstDay = dayOfWeekOnOrBefore(jan1 + 6, getFirstDayOfWeek());
        if (firstDay - jan1 >= getMinimalDaysInFirstWeek()) {
            firstDay -= 7;
        }
        if (dowStamp != UNSET) {
            int dayOfWeek = internalGet(DAY_OF_WEEK);
            if (dayOfWeek != getFirstDayOfWeek()) {
                firstDay = dayOfWeekOnOrBefore(firstDay + 6, dayOfWeek);
            }
        }
        return firstDay + 7L * (internalGet(WEEK_OF_YEAR) - 1);
    }

    // ---- arithmetic ----

    public void add(int field, int amount) {
        if (amount == 0) {
            return;
        }
        if (field < 0 || field >= ZONE_OFFSET) {
            throw new IllegalArgumentException();
        }
        complete();
        if (field == YEAR || field == MONTH || field == ERA) {
            long year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
            long month = internalGet(MONTH);
            if (field == YEAR) {
                year = internalGet(ERA) == BC ? year - amount : year + amount;
            } else if (field == MONTH) {
                month += amount;
                year += Math.floorDiv(month, 12);
                month = Math.floorMod(month, 12);
            } else {
                int era = internalGet(ERA) + amount;
                set(ERA, Math.max(BC, Math.min(AD, era)));
                complete();
                return;
            }
            int day = Math.min(internalGet(DAY_OF_MONTH), monthLength(year, (int) month + 1));
            setLocalDate(fixedDate(year, (int) month + 1, day));
            return;
        }
        long delta = amount;
        switch (field) {
        case WEEK_OF_YEAR:
        case WEEK_OF_MONTH:
        case DAY_OF_WEEK_IN_MONTH:
            delta *= 7;
            break;
        case DAY_OF_MONTH:
        case DAY_OF_YEAR:
        case DAY_OF_WEEK:
            break;
        case AM_PM:
            setTimeInMillis(time + delta * 12 * 3600000L);
            return;
        case HOUR:
        case HOUR_OF_DAY:
            setTimeInMillis(time + delta * 3600000L);
            return;
        case MINUTE:
            setTimeInMillis(time + delta * 60000L);
            return;
        case SECOND:
            setTimeInMillis(time + delta * 1000L);
            return;
        case MILLISECOND:
            setTimeInMillis(time + delta);
            return;
        default:
            throw new IllegalArgumentException();
        }
        long year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
        long fixed = fixedDate(year, internalGet(MONTH) + 1, internalGet(DAY_OF_MONTH)) + delta;
        // Keep the wall-clock time with the old offset; when the offset changed,
        // move by the difference unless that changes the day.
        long timeOfDay = ((internalGet(HOUR_OF_DAY) * 60L + internalGet(MINUTE)) * 60 + internalGet(SECOND)) * 1000
            + internalGet(MILLISECOND);
        int zoneOffset = internalGet(ZONE_OFFSET) + internalGet(DST_OFFSET);
        setTimeInMillis((fixed - EPOCH_FIXED) * ONE_DAY + timeOfDay - zoneOffset);
        zoneOffset -= internalGet(ZONE_OFFSET) + internalGet(DST_OFFSET);
        if (zoneOffset != 0) {
            setTimeInMillis(time + zoneOffset);
            long now = fixedDate(internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR),
                internalGet(MONTH) + 1, internalGet(DAY_OF_MONTH));
            if (now != fixed) {
                setTimeInMillis(time - zoneOffset);
            }
        }
    }

    // Moves to another day keeping the wall-clock time.
    private void setLocalDate(long fixed) {
        long timeOfDay = ((internalGet(HOUR_OF_DAY) * 60L + internalGet(MINUTE)) * 60 + internalGet(SECOND)) * 1000
            + internalGet(MILLISECOND);
        long local = (fixed - EPOCH_FIXED) * ONE_DAY + timeOfDay;
        setTimeInMillis(local - wallOffset(getTimeZone(), local));
    }

    public void roll(int field, boolean up) {
        roll(field, up ? 1 : -1);
    }

    public void roll(int field, int amount) {
        if (amount == 0) {
            return;
        }
        if (field < 0 || field >= ZONE_OFFSET) {
            throw new IllegalArgumentException();
        }
        complete();
        int min = getActualMinimum(field);
        int max = getActualMaximum(field);
        switch (field) {
        case HOUR_OF_DAY:
        case HOUR:
        case MINUTE:
        case SECOND:
        case MILLISECOND:
        case AM_PM: {
            int value = internalGet(field);
            int range = max - min + 1;
            int newValue = (int) Math.floorMod((long) value - min + amount, range) + min;
            long unit = field == MINUTE ? 60000L : field == SECOND ? 1000L : field == MILLISECOND ? 1L
                : field == AM_PM ? 12 * 3600000L : 3600000L;
            long local = time + internalGet(ZONE_OFFSET) + internalGet(DST_OFFSET) + (newValue - value) * unit;
            setTimeInMillis(local - wallOffset(getTimeZone(), local));
            return;
        }
        case MONTH: {
            long year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
            int month = Math.floorMod(internalGet(MONTH) + amount, 12);
            int day = Math.min(internalGet(DAY_OF_MONTH), monthLength(year, month + 1));
            setLocalDate(fixedDate(year, month + 1, day));
            return;
        }
        case YEAR: {
            int y = internalGet(YEAR) + amount;
            if (y < 1) {
                y = 1;
            }
            long year = internalGet(ERA) == BC ? 1 - y : y;
            int day = Math.min(internalGet(DAY_OF_MONTH), monthLength(year, internalGet(MONTH) + 1));
            setLocalDate(fixedDate(year, internalGet(MONTH) + 1, day));
            return;
        }
        case DAY_OF_MONTH:
        case DAY_OF_YEAR:
        case DAY_OF_WEEK: {
            int value = internalGet(field);
            int newValue;
            if (field == DAY_OF_WEEK) {
                int rel = Math.floorMod(value - getFirstDayOfWeek(), 7);
                int newRel = Math.floorMod(rel + amount, 7);
                newValue = value + (newRel - rel);
            } else {
                newValue = (int) Math.floorMod((long) value - min + amount, max - min + 1) + min;
            }
            long year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
            long fixed = fixedDate(year, internalGet(MONTH) + 1, internalGet(DAY_OF_MONTH));
            setLocalDate(fixed + (newValue - value));
            return;
        }
        default: {
            int value = internalGet(field);
            int newValue = (int) Math.floorMod((long) value - min + amount, max - min + 1) + min;
            long year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
            long fixed = fixedDate(year, internalGet(MONTH) + 1, internalGet(DAY_OF_MONTH));
            setLocalDate(fixed + 7L * (newValue - value));
        }
        }
    }

    public int getMinimum(int field) {
        return MIN_VALUES[field];
    }

    public int getMaximum(int field) {
        return MAX_VALUES[field];
    }

    public int getGreatestMinimum(int field) {
        return MIN_VALUES[field];
    }

    public int getLeastMaximum(int field) {
        return LEAST_MAX_VALUES[field];
    }

    public int getActualMinimum(int field) {
        return getMinimum(field);
    }

    public int getActualMaximum(int field) {
        complete();
        long year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
        switch (field) {
        case DAY_OF_MONTH: {
            int month = internalGet(MONTH) + 1;
            long next = month == 12 ? fixedDate(year + 1, 1, 1) : fixedDate(year, month + 1, 1);
            return (int) dateOf(next - 1)[2];
        }
        case DAY_OF_YEAR:
            return yearLength(year);
        case DAY_OF_WEEK_IN_MONTH:
            return (monthLength(year, internalGet(MONTH) + 1) - 1) / 7 + 1;
        case WEEK_OF_MONTH: {
            int len = monthLength(year, internalGet(MONTH) + 1);
            long first = fixedDate(year, internalGet(MONTH) + 1, 1);
            return weekNumber(first, first + len - 1);
        }
        case WEEK_OF_YEAR: {
            long jan1 = fixedDate(year, 1, 1);
            long dec31 = fixedDate(year + 1, 1, 1) - 1;
            int w = weekNumber(jan1, dec31);
            long nextJan1 = dec31 + 1;
            long nextFirst = dayOfWeekOnOrBefore(nextJan1 + 6, getFirstDayOfWeek());
            if (nextFirst - nextJan1 >= getMinimalDaysInFirstWeek() && dec31 >= nextFirst - 7) {
                w = weekNumber(jan1, dec31 - 7);
            }
            return w;
        }
        case YEAR:
            return internalGet(ERA) == BC ? 292269055 : 292278994;
        default:
            return getMaximum(field);
        }
    }

    // ---- week dates ----

    public boolean isWeekDateSupported() {
        return true;
    }

    /**
     * The year the current week belongs to: the week containing January 1st
     * may belong to the year before, and the last days of December to the
     * year after (years before 1 AD count down from 0).
     */
    public int getWeekYear() {
        complete();
        int year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
        int weekOfYear = internalGet(WEEK_OF_YEAR);
        if (internalGet(MONTH) == JANUARY) {
            // January's own weeks are the first six; a higher number is the
            // last week of the year before (week 51 after the short cut-over year).
            if (weekOfYear > 6) {
                year--;
            }
        } else if (weekOfYear == 1) {
            year++;
        }
        return year;
    }

    /**
     * Moves to the given day of the given week of a week year, keeping the
     * time of day. A strict calendar refuses a week the year does not have;
     * a lenient one counts on from week 1.
     */
    public void setWeekDate(int weekYear, int weekOfYear, int dayOfWeek) {
        if (dayOfWeek < SUNDAY || dayOfWeek > SATURDAY) {
            throw new IllegalArgumentException("invalid dayOfWeek: " + dayOfWeek);
        }
        GregorianCalendar gc = (GregorianCalendar) clone();
        gc.setLenient(true);
        int era = gc.get(ERA);
        gc.clear();
        gc.setTimeZone(TimeZone.getTimeZone("GMT"));
        gc.set(ERA, era);
        gc.set(YEAR, weekYear);
        gc.set(WEEK_OF_YEAR, 1);
        gc.set(DAY_OF_WEEK, getFirstDayOfWeek());
        int days = dayOfWeek - getFirstDayOfWeek();
        if (days < 0) {
            days += 7;
        }
        days += 7 * (weekOfYear - 1);
        if (days != 0) {
            gc.add(DAY_OF_YEAR, days);
        } else {
            gc.complete();
        }
        if (!isLenient() && (gc.getWeekYear() != weekYear || gc.internalGet(WEEK_OF_YEAR) != weekOfYear
            || gc.internalGet(DAY_OF_WEEK) != dayOfWeek)) {
            throw new IllegalArgumentException("invalid week date: " + weekYear + "-W" + weekOfYear + "-" + dayOfWeek);
        }
        set(ERA, gc.internalGet(ERA));
        set(YEAR, gc.internalGet(YEAR));
        set(MONTH, gc.internalGet(MONTH));
        set(DAY_OF_MONTH, gc.internalGet(DAY_OF_MONTH));
        internalSet(WEEK_OF_YEAR, weekOfYear);
        complete();
    }

    public int getWeeksInWeekYear() {
        complete();
        int weekYear = getWeekYear();
        int year = internalGet(ERA) == BC ? 1 - internalGet(YEAR) : internalGet(YEAR);
        if (weekYear == year) {
            return getActualMaximum(WEEK_OF_YEAR);
        }
        // The second week always lies inside its calendar year.
        GregorianCalendar gc = (GregorianCalendar) clone();
        gc.setWeekDate(weekYear, 2, internalGet(DAY_OF_WEEK));
        return gc.getActualMaximum(WEEK_OF_YEAR);
    }

    public boolean equals(Object obj) {
        return obj instanceof GregorianCalendar && super.equals(obj)
            && gregorianCutover == ((GregorianCalendar) obj).gregorianCutover;
    }

    public int hashCode() {
        return super.hashCode() ^ (int) gregorianCutover;
    }

    public java.time.ZonedDateTime toZonedDateTime() {
        return java.time.ZonedDateTime.ofInstant(java.time.Instant.ofEpochMilli(getTimeInMillis()),
            getTimeZone().toZoneId());
    }

    /** A calendar at the instant and zone of the date-time, with ISO weeks and no Julian years. */
    public static GregorianCalendar from(java.time.ZonedDateTime zdt) {
        GregorianCalendar cal = new GregorianCalendar(TimeZone.getTimeZone(zdt.getZone()));
        cal.setGregorianChange(new Date(Long.MIN_VALUE));
        cal.setFirstDayOfWeek(MONDAY);
        cal.setMinimalDaysInFirstWeek(4);
        try {
            cal.setTimeInMillis(Math.addExact(Math.multiplyExact(zdt.toEpochSecond(), 1000),
                zdt.getNano() / 1000000));
        } catch (ArithmeticException e) {
            throw new IllegalArgumentException(e);
        }
        return cal;
    }
}
