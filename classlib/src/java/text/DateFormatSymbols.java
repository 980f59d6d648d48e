package java.text;

import java.util.Locale;
import kiv.text.LocaleData;

/** Names of eras, months, weekdays and day periods of a locale. */
public class DateFormatSymbols implements java.io.Serializable, Cloneable {
    static final String PATTERN_CHARS = "GyMdkHmsSEDFwWahKzZYuXL";

    private String[] eras;
    private String[] eraNames;
    private String[] months;
    private String[] shortMonths;
    private String[] standaloneMonths;
    private String[] standaloneShortMonths;
    private String[] weekdays;
    private String[] shortWeekdays;
    private String[] ampms;
    private String[][] zoneStrings;
    private String localPatternChars = PATTERN_CHARS;
    private final Locale locale;

    public DateFormatSymbols() {
        this(Locale.getDefault());
    }

    public DateFormatSymbols(Locale locale) {
        this.locale = locale;
        eras = LocaleData.dateSymbols(locale, LocaleData.ERAS, 0, 2);
        eraNames = LocaleData.dateSymbols(locale, LocaleData.ERA_NAMES, 0, 2);
        months = withEmptyLast(LocaleData.dateSymbols(locale, LocaleData.MONTHS, 0, 12));
        shortMonths = withEmptyLast(LocaleData.dateSymbols(locale, LocaleData.SHORT_MONTHS, 0, 12));
        standaloneMonths = withEmptyLast(LocaleData.dateSymbols(locale, LocaleData.STANDALONE_MONTHS, 0, 12));
        standaloneShortMonths = withEmptyLast(
            LocaleData.dateSymbols(locale, LocaleData.STANDALONE_SHORT_MONTHS, 0, 12));
        weekdays = LocaleData.dateSymbols(locale, LocaleData.WEEKDAYS, 0, 8);
        shortWeekdays = LocaleData.dateSymbols(locale, LocaleData.SHORT_WEEKDAYS, 0, 8);
        weekdays[0] = "";
        shortWeekdays[0] = "";
        ampms = LocaleData.dateSymbols(locale, LocaleData.AM_PMS, 0, 2);
    }

    private static String[] withEmptyLast(String[] twelve) {
        String[] out = new String[13];
        System.arraycopy(twelve, 0, out, 0, 12);
        out[12] = "";
        return out;
    }

    public static final DateFormatSymbols getInstance() {
        return new DateFormatSymbols();
    }

    public static final DateFormatSymbols getInstance(Locale locale) {
        DateFormatSymbols known;
        synchronized (instances) {
            known = instances.get(locale);
            if (known == null) {
                known = new DateFormatSymbols(locale);
                instances.put(locale, known);
            }
        }
        // A copy: the caller may change it. The arrays can be shared, since
        // getters hand out copies and setters store copies.
        return (DateFormatSymbols) known.clone();
    }

    private static final java.util.HashMap<Locale, DateFormatSymbols> instances =
        new java.util.HashMap<Locale, DateFormatSymbols>();

    public static Locale[] getAvailableLocales() {
        return Locale.getAvailableLocales();
    }

    Locale locale() {
        return locale;
    }

    public String[] getEras() {
        return eras.clone();
    }

    public void setEras(String[] newEras) {
        eras = newEras.clone();
    }

    String[] eraNames() {
        return eraNames;
    }

    public String[] getMonths() {
        return months.clone();
    }

    public void setMonths(String[] newMonths) {
        months = newMonths.clone();
        standaloneMonths = months;
    }

    public String[] getShortMonths() {
        return shortMonths.clone();
    }

    public void setShortMonths(String[] newShortMonths) {
        shortMonths = newShortMonths.clone();
        standaloneShortMonths = shortMonths;
    }

    String[] standaloneMonths() {
        return standaloneMonths;
    }

    String[] standaloneShortMonths() {
        return standaloneShortMonths;
    }

    public String[] getWeekdays() {
        return weekdays.clone();
    }

    public void setWeekdays(String[] newWeekdays) {
        weekdays = newWeekdays.clone();
    }

    public String[] getShortWeekdays() {
        return shortWeekdays.clone();
    }

    public void setShortWeekdays(String[] newShortWeekdays) {
        shortWeekdays = newShortWeekdays.clone();
    }

    public String[] getAmPmStrings() {
        return ampms.clone();
    }

    public void setAmPmStrings(String[] newAmpms) {
        ampms = newAmpms.clone();
    }

    /** Ids with their long and short standard and daylight names, for a few common zones. */
    public String[][] getZoneStrings() {
        if (zoneStrings == null) {
            String[] ids = {"UTC", "GMT", "Europe/London", "Europe/Berlin", "Europe/Paris", "America/New_York",
                "America/Chicago", "America/Denver", "America/Los_Angeles", "Asia/Tokyo", "Australia/Sydney"};
            zoneStrings = new String[ids.length][];
            for (int i = 0; i < ids.length; i++) {
                java.util.TimeZone z = java.util.TimeZone.getTimeZone(ids[i]);
                zoneStrings[i] = new String[] {ids[i], z.getDisplayName(false, java.util.TimeZone.LONG, locale),
                    z.getDisplayName(false, java.util.TimeZone.SHORT, locale),
                    z.getDisplayName(true, java.util.TimeZone.LONG, locale),
                    z.getDisplayName(true, java.util.TimeZone.SHORT, locale)};
            }
        }
        String[][] copy = new String[zoneStrings.length][];
        for (int i = 0; i < copy.length; i++) {
            copy[i] = zoneStrings[i].clone();
        }
        return copy;
    }

    public void setZoneStrings(String[][] newZoneStrings) {
        zoneStrings = newZoneStrings.clone();
    }

    public String getLocalPatternChars() {
        return localPatternChars;
    }

    public void setLocalPatternChars(String newLocalPatternChars) {
        localPatternChars = newLocalPatternChars;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }

    public int hashCode() {
        return months[0].hashCode() ^ weekdays[1].hashCode();
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof DateFormatSymbols)) {
            return false;
        }
        DateFormatSymbols o = (DateFormatSymbols) obj;
        return java.util.Arrays.equals(eras, o.eras) && java.util.Arrays.equals(months, o.months)
            && java.util.Arrays.equals(shortMonths, o.shortMonths) && java.util.Arrays.equals(weekdays, o.weekdays)
            && java.util.Arrays.equals(shortWeekdays, o.shortWeekdays) && java.util.Arrays.equals(ampms, o.ampms)
            && localPatternChars.equals(o.localPatternChars);
    }
}
