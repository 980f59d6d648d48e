package java.time.format;

import java.time.DateTimeException;
import java.time.DayOfWeek;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.OffsetDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.temporal.TemporalAccessor;
import java.util.ArrayList;
import java.util.Locale;

/**
 * Formats and parses java.time values by a pattern of letters, or by one of
 * the ISO layouts. A pattern is compiled into elements: literals, fields
 * with a letter and a count, optional sections, and the ISO building blocks.
 */
public final class DateTimeFormatter {
    // Kinds of special elements: the ISO parts that patterns cannot express.
    private static final char ISO_YEAR = '\u0001';
    private static final char ISO_FRACTION = '\u0002';   // count 0: as needed; count 1: groups of three
    private static final char ISO_OFFSET = '\u0003';     // +HH:MM:ss or Z
    private static final char ISO_ZONE_REGION = '\u0004'; // [Zone/Id] when the zone is a region
    private static final char ISO_INSTANT_FIELD = '\u0005';
    private static final char ISO_SECONDS = '\u0006';    // :ss when seconds or fraction are not zero... always printed
    private static final char OPTIONAL_START = '[';
    private static final char OPTIONAL_END = ']';

    public static final DateTimeFormatter ISO_LOCAL_DATE = iso("Y-MM-dd", "ParseCaseSensitive(false)");
    public static final DateTimeFormatter ISO_LOCAL_TIME = iso("HH:mm[:ss[F]]", "");
    public static final DateTimeFormatter ISO_LOCAL_DATE_TIME = iso("Y-MM-dd'T'HH:mm[:ss[F]]", "");
    public static final DateTimeFormatter ISO_OFFSET_DATE = iso("Y-MM-ddO", "");
    public static final DateTimeFormatter ISO_OFFSET_TIME = iso("HH:mm[:ss[F]]O", "");
    public static final DateTimeFormatter ISO_OFFSET_DATE_TIME = iso("Y-MM-dd'T'HH:mm[:ss[F]]O", "");
    public static final DateTimeFormatter ISO_ZONED_DATE_TIME = iso("Y-MM-dd'T'HH:mm[:ss[F]]OR", "");
    public static final DateTimeFormatter ISO_DATE_TIME = iso("Y-MM-dd'T'HH:mm[:ss[F]][O[R]]", "");
    public static final DateTimeFormatter ISO_DATE = iso("Y-MM-dd[O]", "");
    public static final DateTimeFormatter ISO_TIME = iso("HH:mm[:ss[F]][O]", "");
    public static final DateTimeFormatter ISO_INSTANT = iso("I", "");
    public static final DateTimeFormatter BASIC_ISO_DATE = iso("YMMdd[P]", "");
    public static final DateTimeFormatter ISO_ORDINAL_DATE = iso("Y-DDD[O]", "");
    public static final DateTimeFormatter ISO_WEEK_DATE = isoWeeks(iso("K-'W'ww-e[O]", ""));
    public static final DateTimeFormatter RFC_1123_DATE_TIME = new DateTimeFormatter(
        "EEE, d MMM yyyy HH:mm:ss W", Locale.ENGLISH, true);

    private final String pattern;
    private final Locale locale;
    private final ZoneId zone;
    private char[] letters;
    private int[] counts;
    private String[] literals;
    // The ISO and RFC formatters match names and literals in any case; patterns match them exactly.
    private boolean caseInsensitive;
    // The ISO formatters refuse a day past the month's end; the others take the month's last day.
    private boolean strict;
    // Styles of a localized formatter (date * 8 + time), whose pattern follows its locale; -1 for the others.
    private int localizedStyles = -1;
    // Weeks by the ISO rule (from Monday, four days in week 1) whatever the locale.
    private boolean isoWeeks;

    private DateTimeFormatter(String pattern, Locale locale, ZoneId zone) {
        this.pattern = pattern;
        this.locale = locale;
        this.zone = zone;
        compile(pattern, false);
    }

    // Another formatter's compiled layout and rules with another locale or zone.
    private DateTimeFormatter(DateTimeFormatter from, Locale locale, ZoneId zone) {
        this.pattern = from.pattern;
        this.locale = locale;
        this.zone = zone;
        this.letters = from.letters;
        this.counts = from.counts;
        this.literals = from.literals;
        this.caseInsensitive = from.caseInsensitive;
        this.strict = from.strict;
        this.isoWeeks = from.isoWeeks;
    }

    private DateTimeFormatter(String isoPattern, boolean iso) {
        this(isoPattern, Locale.getDefault(), iso);
    }

    private DateTimeFormatter(String isoPattern, Locale locale, boolean iso) {
        this.pattern = isoPattern;
        this.locale = locale;
        this.zone = null;
        this.caseInsensitive = true;
        compile(isoPattern, true);
    }

    private static DateTimeFormatter isoWeeks(DateTimeFormatter f) {
        f.isoWeeks = true;
        return f;
    }

    private static DateTimeFormatter iso(String layout, String unused) {
        DateTimeFormatter f = new DateTimeFormatter(layout, true);
        f.strict = true;
        return f;
    }

    public static DateTimeFormatter ofPattern(String pattern) {
        return new DateTimeFormatter(pattern, Locale.getDefault(), null);
    }

    public static DateTimeFormatter ofPattern(String pattern, Locale locale) {
        return new DateTimeFormatter(pattern, locale, null);
    }

    public static DateTimeFormatter ofLocalizedDate(FormatStyle dateStyle) {
        return localized(dateStyle.ordinal(), 4);
    }

    public static DateTimeFormatter ofLocalizedTime(FormatStyle timeStyle) {
        return localized(4, timeStyle.ordinal());
    }

    public static DateTimeFormatter ofLocalizedDateTime(FormatStyle dateTimeStyle) {
        return localized(dateTimeStyle.ordinal(), dateTimeStyle.ordinal());
    }

    public static DateTimeFormatter ofLocalizedDateTime(FormatStyle dateStyle, FormatStyle timeStyle) {
        return localized(dateStyle.ordinal(), timeStyle.ordinal());
    }

    private static DateTimeFormatter localized(int dateStyle, int timeStyle) {
        return localized(dateStyle * 8 + timeStyle, Locale.getDefault(), null);
    }

    private static DateTimeFormatter localized(int styles, Locale l, ZoneId zone) {
        String p = kiv.text.LocaleData.get(l, kiv.text.LocaleData.DATE_PATTERN, styles);
        DateTimeFormatter f = new DateTimeFormatter(p == null ? "uuuu-MM-dd" : p.replace('\u202f', ' '), l, zone);
        f.localizedStyles = styles;
        return f;
    }

    public Locale getLocale() {
        return locale;
    }

    public DateTimeFormatter withLocale(Locale locale) {
        return copy(locale, zone);
    }

    public ZoneId getZone() {
        return zone;
    }

    public DateTimeFormatter withZone(ZoneId zone) {
        return copy(locale, zone);
    }

    // This formatter with another locale or zone: the ISO layouts keep their compiled form.
    private DateTimeFormatter copy(Locale locale, ZoneId zone) {
        if (localizedStyles >= 0) {
            return localized(localizedStyles, locale, zone);
        }
        return new DateTimeFormatter(this, locale, zone);
    }


    private void compile(String p, boolean iso) {
        ArrayList<Object> items = new ArrayList<Object>();
        StringBuilder text = new StringBuilder();
        int depth = 0;
        int i = 0;
        while (i < p.length()) {
            char c = p.charAt(i);
            if (c == '\'') {
                int end = i + 1;
                StringBuilder lit = new StringBuilder();
                for (;;) {
                    if (end >= p.length()) {
                        throw new IllegalArgumentException("Pattern ends with an incomplete string literal: " + p);
                    }
                    if (p.charAt(end) == '\'') {
                        if (end + 1 < p.length() && p.charAt(end + 1) == '\'') {
                            lit.append('\'');
                            end += 2;
                            continue;
                        }
                        break;
                    }
                    lit.append(p.charAt(end++));
                }
                if (end == i + 1) {
                    lit.append('\'');
                }
                text.append(lit);
                i = end + 1;
                continue;
            }
            if (c == '[' || c == ']') {
                if (c == ']' && depth == 0) {
                    throw new IllegalArgumentException("Pattern invalid as it contains ] without previous [");
                }
                depth += c == '[' ? 1 : -1;
                flush(items, text);
                items.add(new int[] {c, 1});
                i++;
                continue;
            }
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
                int count = 1;
                while (i + count < p.length() && p.charAt(i + count) == c) {
                    count++;
                }
                char letter = c;
                int advance = count;
                if (iso) {
                    switch (c) {
                    case 'Y': letter = ISO_YEAR; break;
                    case 'K': letter = 'Y'; count = 4; break;
                    case 'F': letter = ISO_FRACTION; count = 0; break;
                    case 'O': letter = ISO_OFFSET; break;
                    case 'P': letter = ISO_OFFSET; count = 2; break;
                    case 'W': letter = ISO_OFFSET; count = 3; break;
                    case 'R': letter = ISO_ZONE_REGION; break;
                    case 'I': letter = ISO_INSTANT_FIELD; break;
                    default: break;
                    }
                } else if ("GuyDMLdQqYwWEecFaBhKkHmsSAnNVvzOXxZ".indexOf(c) < 0) {
                    throw new IllegalArgumentException("Unknown pattern letter: " + c);
                } else if ((c == 'w' && count > 2) || (c == 'W' && count > 1) || (c == 'Y' && count > 19)
                    || ((c == 'e' || c == 'c') && count > 5)) {
                    throw new IllegalArgumentException("Too many pattern letters: " + c);
                } else if ("BQqFANv".indexOf(c) >= 0) {
                    throw new IllegalArgumentException("Pattern letter not supported: " + c);
                } else if (c == 'c' && count == 2) {
                    throw new IllegalArgumentException("Invalid pattern \"cc\"");
                } else if (c == 'V' && count != 2) {
                    throw new IllegalArgumentException("Pattern letter count must be 2: " + c);
                } else if ((c == 'M' || c == 'L' || c == 'E') && count > 5) {
                    throw new IllegalArgumentException("Too many pattern letters: " + c);
                } else if ((c == 'd' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'K' || c == 'k')
                    && count > 2) {
                    throw new IllegalArgumentException("Too many pattern letters: " + c);
                } else if ((c == 'X' || c == 'x') && count > 5) {
                    throw new IllegalArgumentException("Too many pattern letters: " + c);
                }
                flush(items, text);
                items.add(new int[] {letter, count});
                i += advance;
                continue;
            }
            if (c == '{' || c == '}' || c == '#') {
                throw new IllegalArgumentException("Pattern includes reserved character: '" + c + "'");
            }
            text.append(c);
            i++;
        }
        if (depth != 0) {
            // Unclosed optional sections close at the end, as Java does.
            flush(items, text);
            while (depth-- > 0) {
                items.add(new int[] {']', 1});
            }
        }
        flush(items, text);
        letters = new char[items.size()];
        counts = new int[items.size()];
        literals = new String[items.size()];
        for (int k = 0; k < items.size(); k++) {
            Object o = items.get(k);
            if (o instanceof String) {
                literals[k] = (String) o;
            } else {
                letters[k] = (char) ((int[]) o)[0];
                counts[k] = ((int[]) o)[1];
            }
        }
    }

    private static void flush(ArrayList<Object> items, StringBuilder text) {
        if (text.length() > 0) {
            items.add(text.toString());
            text.setLength(0);
        }
    }

    // ---- formatting ----

    /** The parts of a temporal the elements read. */
    private static final class Parts {
        LocalDate date;
        LocalTime time;
        ZoneOffset offset;
        ZoneId zone;
        Instant instant;
    }

    private Parts partsOf(TemporalAccessor t) {
        Parts p = new Parts();
        if (zone != null && t instanceof Instant) {
            t = ZonedDateTime.ofInstant((Instant) t, zone);
        }
        if (t instanceof LocalDate) {
            p.date = (LocalDate) t;
        } else if (t instanceof LocalTime) {
            p.time = (LocalTime) t;
        } else if (t instanceof LocalDateTime) {
            p.date = ((LocalDateTime) t).toLocalDate();
            p.time = ((LocalDateTime) t).toLocalTime();
        } else if (t instanceof ZonedDateTime) {
            ZonedDateTime z = (ZonedDateTime) t;
            p.date = z.toLocalDate();
            p.time = z.toLocalTime();
            p.offset = z.getOffset();
            p.zone = z.getZone();
            p.instant = z.toInstant();
        } else if (t instanceof OffsetDateTime) {
            OffsetDateTime o = (OffsetDateTime) t;
            p.date = o.toLocalDate();
            p.time = o.toLocalTime();
            p.offset = o.getOffset();
            p.zone = o.getOffset();
            p.instant = o.toInstant();
        } else if (t instanceof Instant) {
            p.instant = (Instant) t;
        } else if (t instanceof DayOfWeek || t instanceof java.time.Month) {
            // handled by the fields that read them directly
        }
        return p;
    }

    public String format(TemporalAccessor temporal) {
        StringBuilder sb = new StringBuilder();
        formatTo(temporal, sb);
        return sb.toString();
    }

    public void formatTo(TemporalAccessor temporal, Appendable appendable) {
        Parts p = partsOf(temporal);
        StringBuilder out = new StringBuilder();
        formatRange(p, 0, letters.length, out, false);
        try {
            appendable.append(out);
        } catch (java.io.IOException e) {
            throw new DateTimeException(e.getMessage(), e);
        }
    }

    // Formats elements [from, to); returns false when an optional section lacks a field.
    private boolean formatRange(Parts p, int from, int to, StringBuilder out, boolean optional) {
        for (int i = from; i < to; i++) {
            if (letters[i] == 0) {
                out.append(literals[i]);
                continue;
            }
            if (letters[i] == OPTIONAL_START) {
                int end = matchingEnd(i);
                StringBuilder section = new StringBuilder();
                if (formatRange(p, i + 1, end, section, true)) {
                    out.append(section);
                }
                i = end;
                continue;
            }
            if (!formatField(p, letters[i], counts[i], out)) {
                if (optional) {
                    return false;
                }
                throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported field: "
                    + fieldName(letters[i]));
            }
        }
        return true;
    }

    private int matchingEnd(int start) {
        int depth = 0;
        for (int i = start; i < letters.length; i++) {
            if (letters[i] == OPTIONAL_START) {
                depth++;
            } else if (letters[i] == OPTIONAL_END && --depth == 0) {
                return i;
            }
        }
        return letters.length - 1;
    }

    private static String fieldName(char letter) {
        switch (letter) {
        case 'y': case 'u': case ISO_YEAR: return "YearOfEra";
        case 'M': case 'L': return "MonthOfYear";
        case 'd': return "DayOfMonth";
        case 'D': return "DayOfYear";
        case 'E': return "DayOfWeek";
        case 'H': case 'k': return "HourOfDay";
        case 'h': case 'K': return "ClockHourOfAmPm";
        case 'm': return "MinuteOfHour";
        case 's': return "SecondOfMinute";
        case 'S': case 'n': case ISO_FRACTION: return "NanoOfSecond";
        case 'a': return "AmPmOfDay";
        case 'G': return "Era";
        case 'V': case 'z': case ISO_ZONE_REGION: return "ZoneId";
        case ISO_INSTANT_FIELD: return "InstantSeconds";
        default: return "OffsetSeconds";
        }
    }

    // ---- names of the locale ----

    /**
     * The locale's names of eras, months, weekdays and day periods, fetched
     * once per formatter: formatting and parsing look them up for every field.
     */
    private static final class Symbols {
        private final Locale locale;
        private final String[][] kinds = new String[16][];

        Symbols(Locale locale) {
            this.locale = locale;
        }

        /** The names of one symbol kind of the locale database (months 12, weekdays 1..7, others 2). */
        private String[] kind(int kind) {
            String[] names = kinds[kind];
            if (names == null) {
                boolean weekdays = kind == 3 || kind == 4 || kind == 9 || kind == 13 || kind == 14 || kind == 15;
                boolean months = kind == 1 || kind == 2 || kind == 8 || kind == 10 || kind == 11 || kind == 12;
                names = kiv.text.LocaleData.dateSymbols(locale, kind, 0, weekdays ? 8 : months ? 12 : 2);
                kinds[kind] = names;
            }
            return names;
        }

        String[] getEras() {
            return kind(kiv.text.LocaleData.ERAS);
        }

        String[] getMonths() {
            return kind(kiv.text.LocaleData.MONTHS);
        }

        String[] getShortMonths() {
            return kind(kiv.text.LocaleData.SHORT_MONTHS);
        }

        String[] getWeekdays() {
            return kind(kiv.text.LocaleData.WEEKDAYS);
        }

        String[] getShortWeekdays() {
            return kind(kiv.text.LocaleData.SHORT_WEEKDAYS);
        }

        String[] getAmPmStrings() {
            return kind(kiv.text.LocaleData.AM_PMS);
        }

        /** Month names for a count of letters: 3 short, 4 full, 5 narrow; L takes the stand-alone forms. */
        String[] months(int count, boolean standalone) {
            if (count >= 5) {
                return kind(standalone ? NARROW_STANDALONE_MONTHS : NARROW_MONTHS);
            }
            if (standalone) {
                return kind(count == 4 ? kiv.text.LocaleData.STANDALONE_MONTHS
                    : kiv.text.LocaleData.STANDALONE_SHORT_MONTHS);
            }
            return count == 4 ? getMonths() : getShortMonths();
        }

        /** Weekday names (index 1 Sunday .. 7) for a count of letters; c takes the stand-alone forms. */
        String[] weekdays(int count, boolean standalone) {
            if (count >= 5) {
                return kind(standalone ? NARROW_STANDALONE_WEEKDAYS : NARROW_WEEKDAYS);
            }
            if (standalone) {
                return kind(count == 4 ? kiv.text.LocaleData.STANDALONE_WEEKDAYS
                    : kiv.text.LocaleData.STANDALONE_SHORT_WEEKDAYS);
            }
            return count == 4 ? getWeekdays() : getShortWeekdays();
        }
    }

    // Narrow name kinds of the locale database.
    private static final int NARROW_MONTHS = 8;
    private static final int NARROW_WEEKDAYS = 9;
    private static final int NARROW_STANDALONE_MONTHS = 12;
    private static final int NARROW_STANDALONE_WEEKDAYS = 15;

    private Symbols symbolCache;

    private Symbols symbols() {
        Symbols known = symbolCache;
        if (known == null) {
            known = new Symbols(locale);
            symbolCache = known;
        }
        return known;
    }

    // ---- week rules of the locale ----

    /** The locale's first day of the week as 1 (Monday) to 7 (Sunday). */
    private int firstDayOfWeek() {
        if (weekStart != 0) {
            return weekStart;
        }
        if (isoWeeks) {
            weekStart = 1;
            return weekStart;
        }
        int calendarDay = kiv.text.LocaleData.intValue(locale, kiv.text.LocaleData.WEEK_RULE, 0, null,
            java.util.Calendar.SUNDAY);
        weekStart = calendarDay == java.util.Calendar.SUNDAY ? 7 : calendarDay - 1;
        return weekStart;
    }

    // The locale's week rule, looked up on first use.
    private int weekStart;
    private int weekMinimalDays;

    private int minimalDays() {
        if (weekMinimalDays == 0 && isoWeeks) {
            weekMinimalDays = 4;
        }
        if (weekMinimalDays == 0) {
            weekMinimalDays = kiv.text.LocaleData.intValue(locale, kiv.text.LocaleData.WEEK_RULE, 1, null, 1);
        }
        return weekMinimalDays;
    }

    /** 1 for the locale's first day of the week through 7. */
    private int localizedDayOfWeek(long epochDay) {
        int iso = (int) Math.floorMod(epochDay + 3, 7L) + 1;
        return Math.floorMod(iso - firstDayOfWeek(), 7) + 1;
    }

    /**
     * The first day of week 1 of a period starting on the given day: the
     * start of the week holding that day when enough of the week lies in the
     * period, else the start of the following week.
     */
    private long weekOneStart(long periodStart) {
        int d0 = localizedDayOfWeek(periodStart);
        long weekStart = periodStart - (d0 - 1);
        return 8 - d0 >= minimalDays() ? weekStart : weekStart + 7;
    }

    private int weekBasedYear(LocalDate d) {
        long day = d.toEpochDay();
        int y = d.getYear();
        if (day < weekOneStart(LocalDate.of(y, 1, 1).toEpochDay())) {
            return y - 1;
        }
        if (day >= weekOneStart(LocalDate.of(y + 1, 1, 1).toEpochDay())) {
            return y + 1;
        }
        return y;
    }

    private int weekOfWeekBasedYear(LocalDate d) {
        long start = weekOneStart(LocalDate.of(weekBasedYear(d), 1, 1).toEpochDay());
        return (int) ((d.toEpochDay() - start) / 7 + 1);
    }

    private boolean formatField(Parts p, char letter, int count, StringBuilder out) {
        Symbols symbols = symbols();
        switch (letter) {
        case ISO_YEAR: {
            if (p.date == null) {
                return false;
            }
            int y = p.date.getYear();
            if (Math.abs(y) < 10000) {
                if (y < 0) {
                    out.append('-');
                }
                pad(out, Math.abs(y), 4);
            } else {
                out.append(y > 0 ? "+" : "-").append(Math.abs(y));
            }
            return true;
        }
        case 'u':
        case 'y': {
            if (p.date == null) {
                return false;
            }
            int y = p.date.getYear();
            if (letter == 'y' && y <= 0) {
                y = 1 - y;
            }
            if (count == 2) {
                pad(out, Math.floorMod(y, 100), 2);
            } else {
                if (y < 0) {
                    out.append('-');
                } else if (count >= 4 && y > 9999 && letter == 'u') {
                    out.append('+');
                }
                pad(out, Math.abs(y), count);
            }
            return true;
        }
        case 'G': {
            if (p.date == null) {
                return false;
            }
            out.append(symbols.getEras()[p.date.getYear() > 0 ? 1 : 0]);
            return true;
        }
        case 'M':
        case 'L': {
            if (p.date == null) {
                return false;
            }
            int m = p.date.getMonthValue();
            if (count >= 3) {
                out.append(symbols.months(count, letter == 'L')[m - 1]);
            } else {
                pad(out, m, count);
            }
            return true;
        }
        case 'd':
            if (p.date == null) {
                return false;
            }
            pad(out, p.date.getDayOfMonth(), count);
            return true;
        case 'D':
            if (p.date == null) {
                return false;
            }
            pad(out, p.date.getDayOfYear(), count);
            return true;
        case 'Y': {
            if (p.date == null) {
                return false;
            }
            int y = weekBasedYear(p.date);
            if (count == 2) {
                pad(out, Math.floorMod(y, 100), 2);
            } else {
                if (y < 0) {
                    out.append('-');
                } else if (count >= 4 && y > 9999) {
                    out.append('+');
                }
                pad(out, Math.abs(y), count);
            }
            return true;
        }
        case 'w':
            if (p.date == null) {
                return false;
            }
            pad(out, weekOfWeekBasedYear(p.date), count);
            return true;
        case 'W': {
            if (p.date == null) {
                return false;
            }
            LocalDate d = p.date;
            // Days before week 1 are in week 0.
            pad(out, (int) (Math.floorDiv(d.toEpochDay() - weekOneStart(d.withDayOfMonth(1).toEpochDay()), 7L) + 1),
                count);
            return true;
        }
        case 'e':
        case 'c':
            if (p.date == null) {
                return false;
            }
            if (count <= 2) {
                pad(out, localizedDayOfWeek(p.date.toEpochDay()), count);
                return true;
            }
            // Three or more letters: the day's name, as for E.
            // fall through
        case 'E': {
            if (p.date == null) {
                return false;
            }
            int index = p.date.getDayOfWeek().getValue() % 7 + 1;
            out.append(symbols.weekdays(Math.max(count, 3), letter == 'c')[index]);
            return true;
        }
        case 'a':
            if (p.time == null) {
                return false;
            }
            out.append(symbols.getAmPmStrings()[p.time.getHour() / 12]);
            return true;
        case 'H':
            if (p.time == null) {
                return false;
            }
            pad(out, p.time.getHour(), count);
            return true;
        case 'k':
            if (p.time == null) {
                return false;
            }
            pad(out, p.time.getHour() == 0 ? 24 : p.time.getHour(), count);
            return true;
        case 'h':
            if (p.time == null) {
                return false;
            }
            pad(out, p.time.getHour() % 12 == 0 ? 12 : p.time.getHour() % 12, count);
            return true;
        case 'K':
            if (p.time == null) {
                return false;
            }
            pad(out, p.time.getHour() % 12, count);
            return true;
        case 'm':
            if (p.time == null) {
                return false;
            }
            pad(out, p.time.getMinute(), count);
            return true;
        case 's':
            if (p.time == null) {
                return false;
            }
            pad(out, p.time.getSecond(), count);
            return true;
        case 'S': {
            if (p.time == null) {
                return false;
            }
            String digits = Integer.toString(p.time.getNano() + 1000000000).substring(1);
            out.append(count <= 9 ? digits.substring(0, count) : digits + "000000000".substring(0, Math.min(9, count - 9)));
            return true;
        }
        case 'n':
            if (p.time == null) {
                return false;
            }
            pad(out, p.time.getNano(), count);
            return true;
        case ISO_FRACTION: {
            if (p.time == null) {
                return false;
            }
            int nano = p.time.getNano();
            if (nano != 0) {
                String digits = Integer.toString(nano + 1000000000).substring(1);
                int end = 9;
                while (digits.charAt(end - 1) == '0') {
                    end--;
                }
                out.append('.').append(digits, 0, end);
            }
            return true;
        }
        case 'V':
        case ISO_ZONE_REGION:
            if (p.zone == null) {
                return false;
            }
            if (letter == ISO_ZONE_REGION) {
                if (!(p.zone instanceof ZoneOffset)) {
                    out.append('[').append(p.zone.getId()).append(']');
                }
                return true;
            }
            out.append(p.zone.getId());
            return true;
        case 'z': {
            if (p.zone == null) {
                return false;
            }
            if (p.zone instanceof ZoneOffset) {
                out.append(p.zone.getId());
                return true;
            }
            java.util.TimeZone tz = java.util.TimeZone.getTimeZone(p.zone.getId());
            boolean daylight = p.instant != null && tz.inDaylightTime(new java.util.Date(p.instant.toEpochMilli()));
            out.append(tz.getDisplayName(daylight, count >= 4 ? java.util.TimeZone.LONG : java.util.TimeZone.SHORT, locale));
            return true;
        }
        case ISO_OFFSET:
            if (p.offset == null) {
                return false;
            }
            if (count == 2) {
                offset(out, p.offset.getTotalSeconds(), "Z", false, false);
            } else if (count == 3) {
                offset(out, p.offset.getTotalSeconds(), "GMT", false, false);
            } else {
                offset(out, p.offset.getTotalSeconds(), "Z", true, true);
            }
            return true;
        case 'X':
        case 'x':
        case 'Z':
        case 'O': {
            if (p.offset == null) {
                return false;
            }
            int secs = p.offset.getTotalSeconds();
            if (letter == 'O') {
                if (secs == 0) {
                    out.append("GMT");
                } else {
                    out.append("GMT").append(secs < 0 ? '-' : '+');
                    int abs = Math.abs(secs);
                    if (count == 4) {
                        pad(out, abs / 3600, 2);
                    } else {
                        out.append(abs / 3600);
                    }
                    if (count == 4 || abs % 3600 != 0) {
                        out.append(':');
                        pad(out, abs / 60 % 60, 2);
                    }
                }
                return true;
            }
            if (letter == 'Z') {
                if (count == 4) {
                    if (secs == 0) {
                        out.append("GMT");
                    } else {
                        out.append("GMT");
                        offset(out, secs, "", true, true);
                    }
                } else if (count == 5) {
                    offset(out, secs, "Z", true, true);
                } else {
                    offset(out, secs, "+0000", false, false);
                }
                return true;
            }
            String zero = letter == 'X' ? "Z" : (count == 1 ? "+00" : count == 2 || count == 4 ? "+0000" : "+00:00");
            if (secs == 0) {
                out.append(zero);
                return true;
            }
            int abs = Math.abs(secs);
            out.append(secs < 0 ? '-' : '+');
            pad(out, abs / 3600, 2);
            boolean colon = count == 3 || count == 5;
            if (count > 1 || abs / 60 % 60 != 0) {
                if (colon) {
                    out.append(':');
                }
                pad(out, abs / 60 % 60, 2);
            }
            if (count >= 4 && abs % 60 != 0) {
                if (colon) {
                    out.append(':');
                }
                pad(out, abs % 60, 2);
            }
            return true;
        }
        case ISO_INSTANT_FIELD: {
            Instant inst = p.instant;
            if (inst == null) {
                return false;
            }
            LocalDateTime ldt = LocalDateTime.ofEpochSecond(inst.getEpochSecond(), 0, ZoneOffset.UTC);
            int y = ldt.getYear();
            if (y > 9999) {
                out.append('+');
            }
            if (Math.abs(y) < 10000) {
                if (y < 0) {
                    out.append('-');
                }
                pad(out, Math.abs(y), 4);
            } else {
                out.append(y);
            }
            out.append('-');
            pad(out, ldt.getMonthValue(), 2);
            out.append('-');
            pad(out, ldt.getDayOfMonth(), 2);
            out.append('T');
            pad(out, ldt.getHour(), 2);
            out.append(':');
            pad(out, ldt.getMinute(), 2);
            out.append(':');
            pad(out, ldt.getSecond(), 2);
            int nano = inst.getNano();
            if (nano > 0) {
                out.append('.');
                if (nano % 1000000 == 0) {
                    out.append(Integer.toString((nano / 1000000) + 1000).substring(1));
                } else if (nano % 1000 == 0) {
                    out.append(Integer.toString((nano / 1000) + 1000000).substring(1));
                } else {
                    out.append(Integer.toString(nano + 1000000000).substring(1));
                }
            }
            out.append('Z');
            return true;
        }
        default:
            return false;
        }
    }

    private static void offset(StringBuilder out, int secs, String zero, boolean colon, boolean seconds) {
        if (secs == 0) {
            out.append(zero);
            return;
        }
        int abs = Math.abs(secs);
        out.append(secs < 0 ? '-' : '+');
        pad(out, abs / 3600, 2);
        if (colon) {
            out.append(':');
        }
        pad(out, abs / 60 % 60, 2);
        if (seconds && abs % 60 != 0) {
            out.append(':');
            pad(out, abs % 60, 2);
        }
    }

    private static void pad(StringBuilder out, long value, int width) {
        String s = Long.toString(value);
        for (int i = s.length(); i < width; i++) {
            out.append('0');
        }
        out.append(s);
    }

    // ---- parsing ----

    /** Fields read by parsing; Long.MIN_VALUE means not present. */
    private static final class Fields {
        long year = Long.MIN_VALUE;
        long yearOfEra = Long.MIN_VALUE;
        long era = Long.MIN_VALUE;
        long month = Long.MIN_VALUE;
        long day = Long.MIN_VALUE;
        long dayOfYear = Long.MIN_VALUE;
        long dayOfWeek = Long.MIN_VALUE;
        long weekBasedYear = Long.MIN_VALUE;
        long weekOfWeekBasedYear = Long.MIN_VALUE;
        long weekOfMonth = Long.MIN_VALUE;
        long localDayOfWeek = Long.MIN_VALUE;
        long hour = Long.MIN_VALUE;
        long hour12 = Long.MIN_VALUE;
        long ampm = Long.MIN_VALUE;
        long minute = Long.MIN_VALUE;
        long second = Long.MIN_VALUE;
        long nano = Long.MIN_VALUE;
        long instantSeconds = Long.MIN_VALUE;
        ZoneOffset offset;
        ZoneId zone;
        int excessDays;
    }

    private DateTimeParseException error(CharSequence text, int index) {
        return new DateTimeParseException("Text '" + text + "' could not be parsed at index " + index, text, index);
    }

    private Fields parseFields(CharSequence text) {
        String s = text.toString();
        Fields f = new Fields();
        int[] pos = {0};
        if (!parseRange(s, 0, letters.length, pos, f)) {
            throw error(text, pos[0]);
        }
        if (pos[0] != s.length()) {
            throw new DateTimeParseException("Text '" + text + "' could not be parsed, unparsed text found at index "
                + pos[0], text, pos[0]);
        }
        return f;
    }

    private boolean parseRange(String s, int from, int to, int[] pos, Fields f) {
        for (int i = from; i < to; i++) {
            char letter = letters[i];
            if (letter == 0) {
                String lit = literals[i];
                if (!s.regionMatches(caseInsensitive, pos[0], lit, 0, lit.length())) {
                    return false;
                }
                pos[0] += lit.length();
                continue;
            }
            if (letter == OPTIONAL_START) {
                int end = matchingEnd(i);
                int[] trial = {pos[0]};
                if (parseRange(s, i + 1, end, trial, f)) {
                    pos[0] = trial[0];
                }
                i = end;
                continue;
            }
            boolean adjacent = i + 1 < to && letters[i + 1] != 0 && isNumeric(letters[i + 1], counts[i + 1]);
            if (!parseField(s, letter, counts[i], adjacent, pos, f)) {
                return false;
            }
        }
        return true;
    }

    private static boolean isNumeric(char letter, int count) {
        return "uydDHhKkmsSnYwW".indexOf(letter) >= 0
            || ((letter == 'M' || letter == 'L' || letter == 'e' || letter == 'c') && count <= 2) || letter == ISO_YEAR;
    }

    // Digits [min, max] at pos; -1 when fewer than min.
    private static long number(String s, int[] pos, int min, int max) {
        int start = pos[0];
        int i = start;
        long v = 0;
        while (i < s.length() && i - start < max && s.charAt(i) >= '0' && s.charAt(i) <= '9') {
            v = v * 10 + (s.charAt(i) - '0');
            i++;
        }
        if (i - start < min) {
            return -1;
        }
        pos[0] = i;
        return v;
    }

    private boolean parseField(String s, char letter, int count, boolean adjacent, int[] pos, Fields f) {
        Symbols symbols = symbols();
        int width = count == 1 ? 1 : count;
        int maxWidth = adjacent ? width : (count == 1 ? 19 : width);
        switch (letter) {
        case ISO_YEAR: {
            boolean negative = false;
            boolean plus = false;
            if (pos[0] < s.length() && (s.charAt(pos[0]) == '-' || s.charAt(pos[0]) == '+')) {
                negative = s.charAt(pos[0]) == '-';
                plus = !negative;
                pos[0]++;
            }
            long v = number(s, pos, 4, adjacent ? 4 : 10);
            if (v < 0) {
                return false;
            }
            f.year = negative ? -v : v;
            return !(plus && v < 10000);
        }
        case 'u':
        case 'y': {
            long v;
            if (count == 2) {
                v = number(s, pos, 2, 2);
                if (v < 0) {
                    return false;
                }
                v += 2000;
            } else {
                boolean negative = false;
                if (count >= 4 && pos[0] < s.length() && (s.charAt(pos[0]) == '-' || s.charAt(pos[0]) == '+')) {
                    negative = s.charAt(pos[0]) == '-';
                    pos[0]++;
                }
                v = number(s, pos, count, adjacent ? count : 19);
                if (v < 0) {
                    return false;
                }
                if (negative) {
                    v = -v;
                }
            }
            if (letter == 'u') {
                f.year = v;
            } else {
                f.yearOfEra = v;
            }
            return true;
        }
        case 'M':
        case 'L':
            if (count >= 3) {
                int m = match(s, pos, symbols.months(count, letter == 'L'), 12);
                if (m < 0) {
                    return false;
                }
                f.month = m + 1;
                return true;
            }
            return (f.month = number(s, pos, width, maxWidth)) >= 0;
        case 'd':
            return (f.day = number(s, pos, width, maxWidth)) >= 0;
        case 'D':
            return (f.dayOfYear = number(s, pos, width, adjacent ? count : 3)) >= 0;
        case 'Y': {
            long v;
            if (count == 2) {
                v = number(s, pos, 2, 2);
                if (v < 0) {
                    return false;
                }
                v += 2000;
            } else {
                boolean negative = false;
                if (count >= 4 && pos[0] < s.length() && (s.charAt(pos[0]) == '-' || s.charAt(pos[0]) == '+')) {
                    negative = s.charAt(pos[0]) == '-';
                    pos[0]++;
                }
                v = number(s, pos, count, adjacent ? count : 19);
                if (v < 0) {
                    return false;
                }
                if (negative) {
                    v = -v;
                }
            }
            f.weekBasedYear = v;
            return true;
        }
        case 'w':
            return (f.weekOfWeekBasedYear = number(s, pos, width, adjacent ? width : 2)) >= 0;
        case 'W':
            return (f.weekOfMonth = number(s, pos, 1, 1)) >= 0;
        case 'e':
        case 'c':
            if (count <= 2) {
                return (f.localDayOfWeek = number(s, pos, count, count)) >= 0;
            }
            // fall through: names as for E
        case 'E': {
            // In ISO order, Monday to Sunday, so that a narrow letter naming
            // several days stands for the last of them.
            String[] names = symbols.weekdays(Math.max(count, 3), letter == 'c');
            String[] isoOrder = new String[7];
            for (int i = 0; i < 7; i++) {
                isoOrder[i] = names[(i + 1) % 7 + 1];
            }
            int m = match(s, pos, isoOrder, 7);
            if (m < 0) {
                return false;
            }
            f.dayOfWeek = m + 1;
            return true;
        }
        case 'a': {
            int m = match(s, pos, symbols.getAmPmStrings(), 2);
            if (m < 0) {
                return false;
            }
            f.ampm = m;
            return true;
        }
        case 'G': {
            int m = match(s, pos, symbols.getEras(), 2);
            if (m < 0) {
                return false;
            }
            f.era = m;
            return true;
        }
        case 'H':
            return (f.hour = number(s, pos, width, maxWidth)) >= 0;
        case 'k': {
            long v = number(s, pos, width, maxWidth);
            f.hour = v == 24 ? 0 : v;
            return v >= 0;
        }
        case 'h':
        case 'K': {
            long v = number(s, pos, width, maxWidth);
            f.hour12 = letter == 'h' && v == 12 ? 0 : v;
            return v >= 0;
        }
        case 'm':
            return (f.minute = number(s, pos, width, maxWidth)) >= 0;
        case 's':
            return (f.second = number(s, pos, width, maxWidth)) >= 0;
        case 'S': {
            int start = pos[0];
            long v = number(s, pos, count, count);
            if (v < 0) {
                return false;
            }
            int digits = pos[0] - start;
            for (int k = digits; k < 9; k++) {
                v *= 10;
            }
            f.nano = v;
            return true;
        }
        case 'n':
            return (f.nano = number(s, pos, width, maxWidth)) >= 0;
        case ISO_FRACTION: {
            if (pos[0] < s.length() && s.charAt(pos[0]) == '.') {
                int[] p = {pos[0] + 1};
                int start = p[0];
                long v = number(s, p, 0, 9);
                int digits = p[0] - start;
                if (digits == 0) {
                    return false;
                }
                for (int k = digits; k < 9; k++) {
                    v *= 10;
                }
                f.nano = v;
                pos[0] = p[0];
            }
            return true;
        }
        case ISO_OFFSET:
        case 'X':
        case 'x':
        case 'Z':
        case 'O':
            return parseOffset(s, pos, f, letter == 'O');
        case ISO_ZONE_REGION: {
            if (pos[0] >= s.length() || s.charAt(pos[0]) != '[') {
                return letter != ISO_ZONE_REGION || f.offset != null;
            }
            int close = s.indexOf(']', pos[0]);
            if (close < 0) {
                return false;
            }
            try {
                f.zone = ZoneId.of(s.substring(pos[0] + 1, close));
            } catch (DateTimeException e) {
                return false;
            }
            pos[0] = close + 1;
            return true;
        }
        case 'V': {
            int start = pos[0];
            int i = start;
            while (i < s.length() && (Character.isLetterOrDigit(s.charAt(i)) || "/_+-".indexOf(s.charAt(i)) >= 0)) {
                i++;
            }
            try {
                f.zone = ZoneId.of(s.substring(start, i));
            } catch (DateTimeException e) {
                return false;
            }
            pos[0] = i;
            return true;
        }
        case 'z':
            return false;
        case ISO_INSTANT_FIELD: {
            int[] p = {pos[0]};
            Fields g = new Fields();
            DateTimeFormatter inner = ISO_OFFSET_DATE_TIME;
            if (!inner.parseRange(s, 0, inner.letters.length, p, g) || g.offset == null) {
                pos[0] = p[0];
                return false;
            }
            Instant inst;
            try {
                inst = resolveDateTime(s, g).toInstant(g.offset);
            } catch (DateTimeException e) {
                return false;
            }
            f.instantSeconds = inst.getEpochSecond();
            f.nano = inst.getNano();
            pos[0] = p[0];
            return true;
        }
        default:
            return false;
        }
    }

    /**
     * The index of the longest of the first count names found at pos, moving
     * pos past it. Where several names have the same text (narrow month and
     * day letters) the last of them is taken.
     */
    private int match(String s, int[] pos, String[] names, int count) {
        int best = -1;
        int bestLength = 0;
        for (int i = 0; i < Math.min(count, names.length); i++) {
            String n = names[i];
            if (n != null && n.length() > 0 && n.length() >= bestLength
                && s.regionMatches(caseInsensitive, pos[0], n, 0, n.length())) {
                best = i;
                bestLength = n.length();
            }
        }
        if (best >= 0) {
            pos[0] += bestLength;
        }
        return best;
    }

    private static boolean parseOffset(String s, int[] pos, Fields f, boolean gmtPrefix) {
        int i = pos[0];
        if (gmtPrefix) {
            if (!s.startsWith("GMT", i)) {
                return false;
            }
            i += 3;
            if (i >= s.length() || (s.charAt(i) != '+' && s.charAt(i) != '-')) {
                f.offset = ZoneOffset.UTC;
                pos[0] = i;
                return true;
            }
        }
        if (i < s.length() && s.charAt(i) == 'Z') {
            f.offset = ZoneOffset.UTC;
            pos[0] = i + 1;
            return true;
        }
        if (i >= s.length() || (s.charAt(i) != '+' && s.charAt(i) != '-')) {
            return false;
        }
        int sign = s.charAt(i) == '-' ? -1 : 1;
        int[] p = {i + 1};
        long h = number(s, p, gmtPrefix ? 1 : 2, 2);
        if (h < 0) {
            return false;
        }
        long m = 0, sec = 0;
        if (p[0] < s.length() && s.charAt(p[0]) == ':') {
            int[] q = {p[0] + 1};
            long v = number(s, q, 2, 2);
            if (v >= 0) {
                m = v;
                p[0] = q[0];
                if (p[0] < s.length() && s.charAt(p[0]) == ':') {
                    int[] r = {p[0] + 1};
                    long w = number(s, r, 2, 2);
                    if (w >= 0) {
                        sec = w;
                        p[0] = r[0];
                    }
                }
            }
        } else {
            int[] q = {p[0]};
            long v = number(s, q, 2, 2);
            if (v >= 0) {
                m = v;
                p[0] = q[0];
            }
        }
        try {
            f.offset = ZoneOffset.ofHoursMinutesSeconds(sign * (int) h, sign * (int) m, sign * (int) sec);
        } catch (DateTimeException e) {
            return false;
        }
        pos[0] = p[0];
        return true;
    }

    private DateTimeParseException invalid(CharSequence text, DateTimeException e) {
        return new DateTimeParseException("Text '" + text + "' could not be parsed: " + e.getMessage(), text, 0, e);
    }

    private LocalDate resolveDate(CharSequence text, Fields f) {
        boolean hasTime = f.hour != Long.MIN_VALUE || f.hour12 != Long.MIN_VALUE;
        LocalTime time = hasTime ? resolveTime(text, f) : null;
        LocalDate byWeek = resolveWeekDate(text, f);
        if (byWeek != null) {
            return byWeek;
        }
        long year = f.year;
        if (year == Long.MIN_VALUE && f.yearOfEra != Long.MIN_VALUE) {
            year = f.era == 0 ? 1 - f.yearOfEra : f.yearOfEra;
        }
        if (year == Long.MIN_VALUE) {
            throw new DateTimeParseException("Text '" + text + "' could not be parsed: Unable to obtain LocalDate from"
                + " TemporalAccessor: {},ISO" + (time != null ? " resolved to " + time : "")
                + " of type java.time.format.Parsed", text, 0);
        }
        try {
            LocalDate d;
            if (f.month != Long.MIN_VALUE && f.day != Long.MIN_VALUE) {
                check("MonthOfYear", f.month, 1, 12);
                check("DayOfMonth", f.day, 1, 31);
                if (strict) {
                    d = LocalDate.of((int) year, (int) f.month, (int) f.day);
                } else {
                    // A day past the month's end but within 31 means its last day.
                    int length = LocalDate.of((int) year, (int) f.month, 1).lengthOfMonth();
                    d = LocalDate.of((int) year, (int) f.month, (int) Math.min(f.day, length));
                }
            } else if (f.dayOfYear != Long.MIN_VALUE) {
                d = LocalDate.ofYearDay((int) year, (int) f.dayOfYear);
            } else {
                throw new DateTimeException("Unable to obtain LocalDate from TemporalAccessor");
            }
            if (f.dayOfWeek != Long.MIN_VALUE && d.getDayOfWeek().getValue() != f.dayOfWeek) {
                throw new DateTimeException("Conflict found: Field DayOfWeek " + d.getDayOfWeek().getValue()
                    + " differs from DayOfWeek " + f.dayOfWeek + " derived from " + d);
            }
            return d;
        } catch (DateTimeException e) {
            throw invalid(text, e);
        }
    }

    /**
     * The date named by week fields under the locale's week rule: week-based
     * year, week and day of week, or year, month, week of month and day of
     * week; null when the text has no week fields.
     */
    private LocalDate resolveWeekDate(CharSequence text, Fields f) {
        if (f.weekOfWeekBasedYear == Long.MIN_VALUE && f.weekOfMonth == Long.MIN_VALUE) {
            return null;
        }
        try {
            // The ISO week fields are named without a rule; a locale's carry it.
            String rule = isoWeeks ? ""
                : "[WeekFields[" + java.time.DayOfWeek.of(firstDayOfWeek()) + "," + minimalDays() + "]]";
            long day = f.localDayOfWeek;
            if (day != Long.MIN_VALUE) {
                check("DayOfWeek" + rule, day, 1, 7);
            } else if (f.dayOfWeek != Long.MIN_VALUE) {
                day = Math.floorMod(f.dayOfWeek - firstDayOfWeek(), 7) + 1;
            } else {
                return null;
            }
            if (f.weekOfWeekBasedYear != Long.MIN_VALUE && f.weekBasedYear != Long.MIN_VALUE) {
                long week = f.weekOfWeekBasedYear;
                if (isoWeeks && f.weekBasedYear >= -999999999 && f.weekBasedYear <= 999999999) {
                    // Strictly the weeks the year has: 53 when it starts on a
                    // Thursday, or on a Wednesday in a leap year.
                    LocalDate jan1 = LocalDate.of((int) f.weekBasedYear, 1, 1);
                    int dow = jan1.getDayOfWeek().getValue();
                    check("WeekOfWeekBasedYear", week, 1, dow == 4 || (dow == 3 && jan1.isLeapYear()) ? 53 : 52);
                }
                if (week < 1 || week > 53) {
                    throw new DateTimeException("Invalid value for WeekOfWeekBasedYear" + rule
                        + " (valid values 1 - 52/53): " + week);
                }
                check("WeekBasedYear" + rule, f.weekBasedYear, -999999999, 999999999);
                long start = weekOneStart(LocalDate.of((int) f.weekBasedYear, 1, 1).toEpochDay());
                return LocalDate.ofEpochDay(start + (week - 1) * 7 + day - 1);
            }
            long year = f.year != Long.MIN_VALUE ? f.year
                : f.yearOfEra != Long.MIN_VALUE ? (f.era == 0 ? 1 - f.yearOfEra : f.yearOfEra) : Long.MIN_VALUE;
            if (f.weekOfMonth != Long.MIN_VALUE && f.month != Long.MIN_VALUE && year != Long.MIN_VALUE) {
                check("MonthOfYear", f.month, 1, 12);
                check("WeekOfMonth" + rule, f.weekOfMonth, 0, 6);
                long start = weekOneStart(LocalDate.of((int) year, (int) f.month, 1).toEpochDay());
                return LocalDate.ofEpochDay(start + (f.weekOfMonth - 1) * 7 + day - 1);
            }
            return null;
        } catch (DateTimeException e) {
            throw invalid(text, e);
        }
    }

    private static void check(String field, long value, long min, long max) {
        if (value < min || value > max) {
            throw new DateTimeException("Invalid value for " + field + " (valid values " + min + " - " + max + "): "
                + value);
        }
    }

    private LocalTime resolveTime(CharSequence text, Fields f) {
        try {
            long hour = f.hour;
            if (hour == Long.MIN_VALUE && f.hour12 != Long.MIN_VALUE) {
                check("ClockHourOfAmPm", f.hour12, 0, 12);
                if (f.ampm == Long.MIN_VALUE) {
                    throw new DateTimeException("Unable to obtain LocalTime from TemporalAccessor");
                }
                hour = f.hour12 + 12 * f.ampm;
            }
            if (hour == Long.MIN_VALUE) {
                throw new DateTimeException("Unable to obtain LocalTime from TemporalAccessor");
            }
            long minute = f.minute == Long.MIN_VALUE ? 0 : f.minute;
            long second = f.second == Long.MIN_VALUE ? 0 : f.second;
            long nano = f.nano == Long.MIN_VALUE ? 0 : f.nano;
            if (hour == 24 && minute == 0 && second == 0 && nano == 0) {
                // 24:00 is midnight at the end of the day: the start of the next.
                hour = 0;
                f.excessDays = 1;
            }
            check("HourOfDay", hour, 0, 23);
            check("MinuteOfHour", minute, 0, 59);
            check("SecondOfMinute", second, 0, 59);
            return LocalTime.of((int) hour, (int) minute, (int) second, (int) nano);
        } catch (DateTimeException e) {
            throw invalid(text, e);
        }
    }

    private LocalDateTime resolveDateTime(CharSequence text, Fields f) {
        LocalTime time = resolveTime(text, f);
        return LocalDateTime.of(resolveDate(text, f).plusDays(f.excessDays), time);
    }

    public LocalDate parseLocalDate(CharSequence text) {
        return resolveDate(text, parseFields(text));
    }

    public LocalTime parseLocalTime(CharSequence text) {
        return resolveTime(text, parseFields(text));
    }

    public LocalDateTime parseLocalDateTime(CharSequence text) {
        return resolveDateTime(text, parseFields(text));
    }

    public ZonedDateTime parseZonedDateTime(CharSequence text) {
        Fields f = parseFields(text);
        LocalDateTime ldt = resolveDateTime(text, f);
        ZoneId z = f.zone != null ? f.zone : (f.offset != null ? f.offset : zone);
        if (z == null) {
            throw new DateTimeParseException("Text '" + text + "' could not be parsed: Unable to obtain ZonedDateTime"
                + " from TemporalAccessor", text, 0);
        }
        if (f.offset != null && f.zone != null) {
            return ZonedDateTime.ofInstant(ldt, f.offset, f.zone);
        }
        return ZonedDateTime.of(ldt, z);
    }

    public OffsetDateTime parseOffsetDateTime(CharSequence text) {
        Fields f = parseFields(text);
        if (f.offset == null) {
            throw new DateTimeParseException("Text '" + text + "' could not be parsed: Unable to obtain OffsetDateTime"
                + " from TemporalAccessor", text, 0);
        }
        return OffsetDateTime.of(resolveDateTime(text, f), f.offset);
    }

    public Instant parseInstant(CharSequence text) {
        Fields f = parseFields(text);
        if (f.instantSeconds != Long.MIN_VALUE) {
            return Instant.ofEpochSecond(f.instantSeconds, f.nano);
        }
        if (f.offset == null) {
            throw new DateTimeParseException("Text '" + text + "' could not be parsed: Unable to obtain Instant"
                + " from TemporalAccessor", text, 0);
        }
        return resolveDateTime(text, f).toInstant(f.offset);
    }

    public TemporalAccessor parse(CharSequence text) {
        Fields f = parseFields(text);
        if (f.instantSeconds != Long.MIN_VALUE) {
            return Instant.ofEpochSecond(f.instantSeconds, f.nano);
        }
        boolean hasDate = f.year != Long.MIN_VALUE || f.yearOfEra != Long.MIN_VALUE;
        boolean hasTime = f.hour != Long.MIN_VALUE || f.hour12 != Long.MIN_VALUE;
        if (hasDate && hasTime) {
            LocalDateTime ldt = resolveDateTime(text, f);
            if (f.zone != null || f.offset != null) {
                return parseZonedDateTime(text);
            }
            return ldt;
        }
        if (hasDate) {
            return resolveDate(text, f);
        }
        return resolveTime(text, f);
    }

    public String toString() {
        return pattern;
    }
}
