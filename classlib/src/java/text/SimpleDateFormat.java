package java.text;

import java.util.ArrayList;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

/** Formats and parses dates by a pattern of letters such as "yyyy-MM-dd HH:mm:ss z". */
public class SimpleDateFormat extends DateFormat {
    private String pattern;
    private DateFormatSymbols formatData;
    private Locale locale;
    // Compiled pattern: for each element, a letter (0 for literal text) with its count or text.
    private char[] letters;
    private int[] counts;
    private String[] literals;
    private Date defaultCenturyStart;
    private int defaultCenturyStartYear;

    public SimpleDateFormat() {
        this(defaultPattern(), Locale.getDefault());
    }

    private static String defaultPattern() {
        String p = kiv.text.LocaleData.get(Locale.getDefault(), kiv.text.LocaleData.DATE_PATTERN, 3 * 8 + 3);
        return p == null ? "M/d/yy h:mm a" : p.replace('\u202f', ' ');
    }

    public SimpleDateFormat(String pattern) {
        this(pattern, Locale.getDefault());
    }

    public SimpleDateFormat(String pattern, Locale locale) {
        if (pattern == null || locale == null) {
            throw new NullPointerException();
        }
        this.locale = locale;
        this.formatData = DateFormatSymbols.getInstance(locale);
        init(pattern);
    }

    public SimpleDateFormat(String pattern, DateFormatSymbols formatSymbols) {
        if (pattern == null || formatSymbols == null) {
            throw new NullPointerException();
        }
        this.locale = Locale.getDefault();
        this.formatData = (DateFormatSymbols) formatSymbols.clone();
        init(pattern);
    }

    private void init(String pattern) {
        compile(pattern);
        this.pattern = pattern;
        calendar = Calendar.getInstance(TimeZone.getDefault(), locale);
        numberFormat = NumberFormat.getIntegerInstance(locale);
        numberFormat.setGroupingUsed(false);
        initializeDefaultCentury();
    }

    private void initializeDefaultCentury() {
        Calendar c = (Calendar) calendar.clone();
        c.setTimeInMillis(System.currentTimeMillis());
        c.add(Calendar.YEAR, -80);
        parseAmbiguousDatesAsAfter(c.getTime());
    }

    private void parseAmbiguousDatesAsAfter(Date startDate) {
        defaultCenturyStart = startDate;
        Calendar c = (Calendar) calendar.clone();
        c.setTime(startDate);
        defaultCenturyStartYear = c.get(Calendar.YEAR);
    }

    public void set2DigitYearStart(Date startDate) {
        parseAmbiguousDatesAsAfter(new Date(startDate.getTime()));
    }

    public Date get2DigitYearStart() {
        return (Date) defaultCenturyStart.clone();
    }

    private void compile(String pattern) {
        ArrayList<Object> items = new ArrayList<Object>();
        StringBuilder text = new StringBuilder();
        boolean inQuote = false;
        int i = 0;
        int n = pattern.length();
        while (i < n) {
            char c = pattern.charAt(i);
            if (c == '\'') {
                if (i + 1 < n && pattern.charAt(i + 1) == '\'') {
                    text.append('\'');
                    i += 2;
                    continue;
                }
                inQuote = !inQuote;
                i++;
                continue;
            }
            if (!inQuote && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
                if (DateFormatSymbols.PATTERN_CHARS.indexOf(c) < 0) {
                    throw new IllegalArgumentException("Illegal pattern character '" + c + "'");
                }
                int count = 1;
                while (i + count < n && pattern.charAt(i + count) == c) {
                    count++;
                }
                if (c == 'X' && count > 3) {
                    throw new IllegalArgumentException("invalid ISO 8601 format: length=" + count);
                }
                if (text.length() > 0) {
                    items.add(text.toString());
                    text.setLength(0);
                }
                items.add(new int[] {c, count});
                i += count;
                continue;
            }
            text.append(c);
            i++;
        }
        if (inQuote) {
            throw new IllegalArgumentException("Unterminated quote");
        }
        if (text.length() > 0) {
            items.add(text.toString());
        }
        letters = new char[items.size()];
        counts = new int[items.size()];
        literals = new String[items.size()];
        for (int k = 0; k < items.size(); k++) {
            Object o = items.get(k);
            if (o instanceof String) {
                literals[k] = (String) o;
            } else {
                int[] lc = (int[]) o;
                letters[k] = (char) lc[0];
                counts[k] = lc[1];
            }
        }
    }

    // ---- formatting ----

    public StringBuffer format(Date date, StringBuffer toAppendTo, FieldPosition pos) {
        pos.setBeginIndex(0);
        pos.setEndIndex(0);
        calendar.setTime(date);
        for (int i = 0; i < letters.length; i++) {
            if (letters[i] == 0) {
                toAppendTo.append(literals[i]);
                continue;
            }
            int start = toAppendTo.length();
            formatField(letters[i], counts[i], toAppendTo);
            int field = DateFormatSymbols.PATTERN_CHARS.indexOf(letters[i]);
            if (pos.getField() == fieldIndexOf(letters[i]) && pos.getEndIndex() == 0 && field >= 0) {
                pos.setBeginIndex(start);
                pos.setEndIndex(toAppendTo.length());
            }
        }
        return toAppendTo;
    }

    private static int fieldIndexOf(char letter) {
        String order = "GyMdkHmsSEDFwWahKz";
        int i = order.indexOf(letter);
        if (letter == 'Z' || letter == 'X') {
            return TIMEZONE_FIELD;
        }
        if (letter == 'Y') {
            return YEAR_FIELD;
        }
        if (letter == 'L') {
            return MONTH_FIELD;
        }
        if (letter == 'u') {
            return DAY_OF_WEEK_FIELD;
        }
        return i;
    }

    private void formatField(char letter, int count, StringBuffer out) {
        Calendar c = calendar;
        switch (letter) {
        case 'G': {
            out.append(formatData.getEras()[c.get(Calendar.ERA)]);
            break;
        }
        case 'y':
        case 'Y': {
            int year = letter == 'Y' && c.isWeekDateSupported() ? c.getWeekYear() : c.get(Calendar.YEAR);
            if (count == 2) {
                zeroPad(out, year % 100, 2);
            } else {
                zeroPad(out, year, count);
            }
            break;
        }
        case 'M':
        case 'L': {
            int month = c.get(Calendar.MONTH);
            if (count >= 4) {
                out.append((letter == 'M' ? formatData.getMonths() : formatData.standaloneMonths())[month]);
            } else if (count == 3) {
                out.append((letter == 'M' ? formatData.getShortMonths() : formatData.standaloneShortMonths())[month]);
            } else {
                zeroPad(out, month + 1, count);
            }
            break;
        }
        case 'd':
            zeroPad(out, c.get(Calendar.DAY_OF_MONTH), count);
            break;
        case 'k': {
            int h = c.get(Calendar.HOUR_OF_DAY);
            zeroPad(out, h == 0 ? 24 : h, count);
            break;
        }
        case 'H':
            zeroPad(out, c.get(Calendar.HOUR_OF_DAY), count);
            break;
        case 'm':
            zeroPad(out, c.get(Calendar.MINUTE), count);
            break;
        case 's':
            zeroPad(out, c.get(Calendar.SECOND), count);
            break;
        case 'S':
            zeroPad(out, c.get(Calendar.MILLISECOND), count);
            break;
        case 'E': {
            int dow = c.get(Calendar.DAY_OF_WEEK);
            out.append(count >= 4 ? formatData.getWeekdays()[dow] : formatData.getShortWeekdays()[dow]);
            break;
        }
        case 'u': {
            int dow = c.get(Calendar.DAY_OF_WEEK);
            zeroPad(out, dow == Calendar.SUNDAY ? 7 : dow - 1, count);
            break;
        }
        case 'D':
            zeroPad(out, c.get(Calendar.DAY_OF_YEAR), count);
            break;
        case 'F':
            zeroPad(out, c.get(Calendar.DAY_OF_WEEK_IN_MONTH), count);
            break;
        case 'w':
            zeroPad(out, c.get(Calendar.WEEK_OF_YEAR), count);
            break;
        case 'W':
            zeroPad(out, c.get(Calendar.WEEK_OF_MONTH), count);
            break;
        case 'a':
            out.append(formatData.getAmPmStrings()[c.get(Calendar.AM_PM)]);
            break;
        case 'h': {
            int h = c.get(Calendar.HOUR);
            zeroPad(out, h == 0 ? 12 : h, count);
            break;
        }
        case 'K':
            zeroPad(out, c.get(Calendar.HOUR), count);
            break;
        case 'z': {
            boolean daylight = c.get(Calendar.DST_OFFSET) != 0;
            out.append(c.getTimeZone().getDisplayName(daylight, count >= 4 ? TimeZone.LONG : TimeZone.SHORT,
                formatData.locale()));
            break;
        }
        case 'Z': {
            int offset = (c.get(Calendar.ZONE_OFFSET) + c.get(Calendar.DST_OFFSET)) / 60000;
            out.append(offset < 0 ? '-' : '+');
            offset = Math.abs(offset);
            zeroPad(out, offset / 60, 2);
            zeroPad(out, offset % 60, 2);
            break;
        }
        case 'X': {
            int offset = (c.get(Calendar.ZONE_OFFSET) + c.get(Calendar.DST_OFFSET)) / 60000;
            if (offset == 0) {
                out.append('Z');
                break;
            }
            out.append(offset < 0 ? '-' : '+');
            offset = Math.abs(offset);
            zeroPad(out, offset / 60, 2);
            if (count == 1) {
                break;
            }
            if (count == 3) {
                out.append(':');
            }
            zeroPad(out, offset % 60, 2);
            break;
        }
        default:
            break;
        }
    }

    private static void zeroPad(StringBuffer out, int value, int count) {
        String s = Integer.toString(Math.abs(value));
        if (value < 0) {
            out.append('-');
        }
        for (int i = s.length(); i < count; i++) {
            out.append('0');
        }
        out.append(s);
    }

    // ---- parsing ----

    /**
     * Field values in the order a text gave them. They are applied to a
     * cleared calendar in that order, so its usual resolution (the most
     * recently set group of fields wins) decides; the week year is kept
     * apart and, when given after any calendar year, places the date by
     * week year, week and day of the week.
     */
    private static final class ParsedFields {
        static final int WEEK_YEAR = Calendar.FIELD_COUNT;
        final int[] values = new int[Calendar.FIELD_COUNT + 1];
        final int[] order = new int[Calendar.FIELD_COUNT + 1];
        int next = 1;

        void set(int field, int value) {
            values[field] = value;
            order[field] = next++;
        }

        boolean isSet(int field) {
            return order[field] != 0;
        }

        void addYears(int years) {
            values[Calendar.YEAR] += years;
            values[WEEK_YEAR] += years;
        }

        Calendar establish(Calendar calendar) {
            Calendar c = (Calendar) calendar.clone();
            boolean weekDate = isSet(WEEK_YEAR) && order[WEEK_YEAR] > order[Calendar.YEAR];
            if (weekDate && !c.isWeekDateSupported()) {
                if (!isSet(Calendar.YEAR)) {
                    set(Calendar.YEAR, values[WEEK_YEAR]);
                }
                weekDate = false;
            }
            c.clear();
            for (int stamp = 1; stamp < next; stamp++) {
                for (int field = 0; field < Calendar.FIELD_COUNT; field++) {
                    if (order[field] == stamp) {
                        c.set(field, values[field]);
                        break;
                    }
                }
            }
            if (weekDate) {
                int weekOfYear = isSet(Calendar.WEEK_OF_YEAR) ? values[Calendar.WEEK_OF_YEAR] : 1;
                int dayOfWeek = isSet(Calendar.DAY_OF_WEEK) ? values[Calendar.DAY_OF_WEEK] : c.getFirstDayOfWeek();
                if ((dayOfWeek < Calendar.SUNDAY || dayOfWeek > Calendar.SATURDAY) && c.isLenient()) {
                    // Out of range only from an ISO day number ('u'): count it on from Monday.
                    if (dayOfWeek >= 8) {
                        dayOfWeek--;
                        weekOfYear += dayOfWeek / 7;
                        dayOfWeek = dayOfWeek % 7 + 1;
                    } else {
                        while (dayOfWeek <= 0) {
                            dayOfWeek += 7;
                            weekOfYear--;
                        }
                    }
                    dayOfWeek = calendarDayOfWeek(dayOfWeek);
                }
                c.setWeekDate(values[WEEK_YEAR], weekOfYear, dayOfWeek);
            }
            return c;
        }
    }

    // The Calendar day of the week of an ISO day number (1 Monday .. 7 Sunday); other numbers stay as they are.
    static int calendarDayOfWeek(int isoDay) {
        if (isoDay < 1 || isoDay > 7) {
            return isoDay;
        }
        return isoDay == 7 ? Calendar.SUNDAY : isoDay + 1;
    }

    public Date parse(String text, ParsePosition pos) {
        int start = pos.getIndex();
        int position = start;
        ParsedFields parsed = new ParsedFields();
        boolean[] ambiguousYear = {false};
        for (int i = 0; i < letters.length; i++) {
            if (letters[i] == 0) {
                String lit = literals[i];
                int k = 0;
                while (k < lit.length()) {
                    if (position < text.length() && text.charAt(position) == lit.charAt(k)) {
                        position++;
                        k++;
                    } else if (Character.isWhitespace(lit.charAt(k))) {
                        k++;
                    } else {
                        pos.setErrorIndex(position);
                        pos.setIndex(start);
                        return null;
                    }
                }
                continue;
            }
            boolean abutting = i + 1 < letters.length && letters[i + 1] != 0 && isNumeric(letters[i + 1], counts[i + 1]);
            int end = parseField(text, position, letters[i], counts[i], abutting, parsed, ambiguousYear);
            if (end < 0) {
                pos.setErrorIndex(position);
                pos.setIndex(start);
                return null;
            }
            position = end;
        }
        Date d;
        try {
            d = parsed.establish(calendar).getTime();
            // A two-digit year equal to the default century's start year may
            // fall before its start: it then means the year a century later.
            if (ambiguousYear[0] && d.before(defaultCenturyStart)) {
                parsed.addYears(100);
                d = parsed.establish(calendar).getTime();
            }
        } catch (IllegalArgumentException e) {
            pos.setErrorIndex(position);
            pos.setIndex(start);
            return null;
        }
        pos.setIndex(position);
        return d;
    }

    private static boolean isNumeric(char letter, int count) {
        switch (letter) {
        case 'M':
        case 'L':
            return count <= 2;
        case 'y':
        case 'Y':
        case 'd':
        case 'k':
        case 'H':
        case 'm':
        case 's':
        case 'S':
        case 'D':
        case 'F':
        case 'w':
        case 'W':
        case 'h':
        case 'K':
        case 'u':
            return true;
        default:
            return false;
        }
    }

    // The position after the field, or -1. A two-digit year is placed in the
    // hundred years from the default century start; ambiguousYear[0] tells
    // whether it is that start's own year.
    private int parseField(String text, int position, char letter, int count, boolean abutting, ParsedFields c,
                           boolean[] ambiguousYear) {
        while (position < text.length() && (text.charAt(position) == ' ' || text.charAt(position) == '\t')) {
            position++;
        }
        if (position >= text.length()) {
            return -1;
        }
        switch (letter) {
        case 'G': {
            int[] m = matchAny(text, position, formatData.getEras(), formatData.eraNames());
            if (m == null) {
                return -1;
            }
            c.set(Calendar.ERA, m[1]);
            return m[0];
        }
        case 'M':
        case 'L':
            if (count <= 2) {
                long[] n = parseNumber(text, position, abutting ? count : 0);
                if (n == null) {
                    return -1;
                }
                c.set(Calendar.MONTH, (int) n[1] - 1);
                return (int) n[0];
            } else {
                int[] m = matchAny(text, position, formatData.getMonths(), formatData.getShortMonths());
                if (m == null) {
                    m = matchAny(text, position, formatData.standaloneMonths(), formatData.standaloneShortMonths());
                }
                if (m == null) {
                    return -1;
                }
                c.set(Calendar.MONTH, m[1]);
                return m[0];
            }
        case 'E': {
            int[] m = matchAny(text, position, formatData.getWeekdays(), formatData.getShortWeekdays());
            if (m == null) {
                return -1;
            }
            c.set(Calendar.DAY_OF_WEEK, m[1]);
            return m[0];
        }
        case 'a': {
            int[] m = matchAny(text, position, formatData.getAmPmStrings(), new String[0]);
            if (m == null) {
                return -1;
            }
            c.set(Calendar.AM_PM, m[1]);
            return m[0];
        }
        case 'z':
        case 'Z':
        case 'X':
            return parseZone(text, position, letter, c);
        default:
            break;
        }
        long[] n = parseNumber(text, position, abutting ? count : 0);
        if (n == null) {
            return -1;
        }
        int value = (int) n[1];
        int end = (int) n[0];
        switch (letter) {
        case 'y':
        case 'Y':
            if (count <= 2 && end - position == 2 && Character.isDigit(text.charAt(position))
                && Character.isDigit(text.charAt(position + 1))) {
                int ambiguousTwoDigitYear = defaultCenturyStartYear % 100;
                ambiguousYear[0] = value == ambiguousTwoDigitYear;
                value += (defaultCenturyStartYear / 100) * 100 + (value < ambiguousTwoDigitYear ? 100 : 0);
            }
            c.set(letter == 'Y' && calendar.isWeekDateSupported() ? ParsedFields.WEEK_YEAR : Calendar.YEAR, value);
            break;
        case 'd':
            c.set(Calendar.DAY_OF_MONTH, value);
            break;
        case 'k':
            c.set(Calendar.HOUR_OF_DAY, value == 24 ? 0 : value);
            break;
        case 'H':
            c.set(Calendar.HOUR_OF_DAY, value);
            break;
        case 'm':
            c.set(Calendar.MINUTE, value);
            break;
        case 's':
            c.set(Calendar.SECOND, value);
            break;
        case 'S':
            c.set(Calendar.MILLISECOND, value);
            break;
        case 'D':
            c.set(Calendar.DAY_OF_YEAR, value);
            break;
        case 'F':
            c.set(Calendar.DAY_OF_WEEK_IN_MONTH, value);
            break;
        case 'w':
            c.set(Calendar.WEEK_OF_YEAR, value);
            break;
        case 'W':
            c.set(Calendar.WEEK_OF_MONTH, value);
            break;
        case 'h':
            c.set(Calendar.HOUR, value == 12 ? 0 : value);
            break;
        case 'K':
            c.set(Calendar.HOUR, value);
            break;
        case 'u':
            c.set(Calendar.DAY_OF_WEEK, calendarDayOfWeek(value));
            break;
        default:
            return -1;
        }
        return end;
    }

    // {end, value} of an optionally signed decimal number of at most `width` digits (0: any).
    private static long[] parseNumber(String text, int position, int width) {
        int p = position;
        boolean negative = false;
        if (p < text.length() && text.charAt(p) == '-') {
            negative = true;
            p++;
        }
        int digitsStart = p;
        long value = 0;
        while (p < text.length() && Character.isDigit(text.charAt(p)) && (width == 0 || p - digitsStart < width)) {
            value = value * 10 + Character.digit(text.charAt(p), 10);
            if (value > Integer.MAX_VALUE) {
                return null;
            }
            p++;
        }
        if (p == digitsStart) {
            return null;
        }
        return new long[] {p, negative ? -value : value};
    }

    // The longest name of either list matching at the position, ignoring case: {end, index}.
    private static int[] matchAny(String text, int position, String[] first, String[] second) {
        int bestLength = 0;
        int bestIndex = -1;
        String[][] lists = {first, second};
        for (String[] list : lists) {
            for (int i = 0; i < list.length; i++) {
                String name = list[i];
                if (name == null || name.length() == 0 || name.length() <= bestLength) {
                    continue;
                }
                if (text.regionMatches(true, position, name, 0, name.length())) {
                    bestLength = name.length();
                    bestIndex = i;
                }
            }
        }
        return bestIndex < 0 ? null : new int[] {position + bestLength, bestIndex};
    }

    private int parseZone(String text, int position, char letter, ParsedFields c) {
        if (letter == 'X' && text.charAt(position) == 'Z') {
            setZoneOffset(c, 0, 0);
            return position + 1;
        }
        int p = position;
        if (letter == 'z' && (text.regionMatches(p, "GMT", 0, 3) || text.regionMatches(p, "UTC", 0, 3))) {
            p += 3;
            if (p >= text.length() || (text.charAt(p) != '+' && text.charAt(p) != '-')) {
                setZoneOffset(c, 0, 0);
                return p;
            }
        }
        if (p < text.length() && (text.charAt(p) == '+' || text.charAt(p) == '-')) {
            int sign = text.charAt(p) == '-' ? -1 : 1;
            p++;
            int digitsStart = p;
            int hours = 0;
            int minutes = 0;
            while (p < text.length() && Character.isDigit(text.charAt(p)) && p - digitsStart < 4) {
                p++;
            }
            int n = p - digitsStart;
            if (n == 0) {
                return -1;
            }
            if (p < text.length() && text.charAt(p) == ':' && n <= 2) {
                hours = Integer.parseInt(text.substring(digitsStart, p));
                int m = p + 1;
                if (m + 2 > text.length() || !Character.isDigit(text.charAt(m)) || !Character.isDigit(text.charAt(m + 1))) {
                    return -1;
                }
                minutes = Integer.parseInt(text.substring(m, m + 2));
                p = m + 2;
            } else if (n <= 2) {
                hours = Integer.parseInt(text.substring(digitsStart, p));
            } else if (n == 4 || n == 3) {
                hours = Integer.parseInt(text.substring(digitsStart, p - 2));
                minutes = Integer.parseInt(text.substring(p - 2, p));
            } else {
                return -1;
            }
            if (hours > 23 || minutes > 59) {
                return -1;
            }
            setZoneOffset(c, sign * (hours * 60 + minutes) * 60000, 0);
            return p;
        }
        if (letter != 'z') {
            return -1;
        }
        // Zone names: those of the format's zone first, then common zones.
        TimeZone own = calendar.getTimeZone();
        int m = matchZoneName(text, position, own, c);
        if (m >= 0) {
            return m;
        }
        String[][] zones = formatData.getZoneStrings();
        for (int i = 0; i < zones.length; i++) {
            TimeZone z = TimeZone.getTimeZone(zones[i][0]);
            m = matchZoneName(text, position, z, c);
            if (m >= 0) {
                return m;
            }
        }
        return -1;
    }

    private int matchZoneName(String text, int position, TimeZone z, ParsedFields c) {
        Locale l = formatData.locale();
        String[] names = {z.getDisplayName(false, TimeZone.LONG, l), z.getDisplayName(true, TimeZone.LONG, l),
            z.getDisplayName(false, TimeZone.SHORT, l), z.getDisplayName(true, TimeZone.SHORT, l)};
        for (int i = 0; i < names.length; i++) {
            if (names[i] != null && names[i].length() > 0
                && text.regionMatches(true, position, names[i], 0, names[i].length())) {
                boolean daylight = i == 1 || i == 3;
                setZoneOffset(c, z.getRawOffset(), daylight ? z.getDSTSavings() : 0);
                return position + names[i].length();
            }
        }
        return -1;
    }

    private static void setZoneOffset(ParsedFields c, int raw, int dst) {
        c.set(Calendar.ZONE_OFFSET, raw);
        c.set(Calendar.DST_OFFSET, dst);
    }

    // ---- patterns ----

    public String toPattern() {
        return pattern;
    }

    public String toLocalizedPattern() {
        return pattern;
    }

    public void applyPattern(String pattern) {
        compile(pattern);
        this.pattern = pattern;
    }

    public void applyLocalizedPattern(String pattern) {
        applyPattern(pattern);
    }

    public DateFormatSymbols getDateFormatSymbols() {
        return (DateFormatSymbols) formatData.clone();
    }

    public void setDateFormatSymbols(DateFormatSymbols newFormatSymbols) {
        formatData = (DateFormatSymbols) newFormatSymbols.clone();
    }

    public Object clone() {
        SimpleDateFormat other = (SimpleDateFormat) super.clone();
        other.formatData = (DateFormatSymbols) formatData.clone();
        return other;
    }

    public int hashCode() {
        return pattern.hashCode();
    }

    public boolean equals(Object obj) {
        if (!super.equals(obj)) {
            return false;
        }
        SimpleDateFormat that = (SimpleDateFormat) obj;
        return pattern.equals(that.pattern) && formatData.equals(that.formatData);
    }
}
