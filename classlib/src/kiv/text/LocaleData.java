package kiv.text;

import java.util.HashMap;
import java.util.Locale;

/**
 * Locale facts for java.text and java.util: names of months and days, number
 * symbols and patterns, date and time patterns, currencies, week rules,
 * display names and collation. The VM answers them from its locale database;
 * answers are cached here because formats ask for the same facts often.
 */
public final class LocaleData {

    // Item codes understood by the native text().
    public static final int DATE_SYMBOL = 1;
    public static final int NUMBER_SYMBOL = 2;
    public static final int NUMBER_PATTERN = 3;
    public static final int DATE_PATTERN = 4;
    public static final int CURRENCY_CODE = 5;
    public static final int CURRENCY_SYMBOL = 6;
    public static final int CURRENCY_DIGITS = 7;
    public static final int WEEK_RULE = 8;
    public static final int DISPLAY_NAME = 9;
    public static final int ZONE_NAME = 10;
    public static final int CANONICAL_ID = 11;

    // Kinds of date symbols (the index says which one of the kind).
    public static final int ERAS = 0;
    public static final int MONTHS = 1;
    public static final int SHORT_MONTHS = 2;
    public static final int WEEKDAYS = 3;
    public static final int SHORT_WEEKDAYS = 4;
    public static final int AM_PMS = 5;
    public static final int STANDALONE_MONTHS = 10;
    public static final int STANDALONE_SHORT_MONTHS = 11;
    public static final int STANDALONE_WEEKDAYS = 13;
    public static final int STANDALONE_SHORT_WEEKDAYS = 14;
    public static final int ERA_NAMES = 7;

    // Number symbols.
    public static final int DECIMAL_SEPARATOR = 0;
    public static final int GROUPING_SEPARATOR = 1;
    public static final int PERCENT = 3;
    public static final int ZERO_DIGIT = 4;
    public static final int MINUS = 6;
    public static final int PLUS = 7;
    public static final int CURRENCY = 8;
    public static final int INTL_CURRENCY = 9;
    public static final int MONETARY_SEPARATOR = 10;
    public static final int EXPONENTIAL = 11;
    public static final int PERMILL = 12;
    public static final int INFINITY = 14;
    public static final int NAN = 15;

    // Zone name kinds.
    public static final int ZONE_LONG_STANDARD = 0;
    public static final int ZONE_SHORT_STANDARD = 1;
    public static final int ZONE_LONG_DAYLIGHT = 2;
    public static final int ZONE_SHORT_DAYLIGHT = 3;

    private static final HashMap<String, String> cache = new HashMap<String, String>();
    private static final String MISSING = new String("");

    private LocaleData() {
    }

    private static native String text(String locale, int item, int index, String arg);

    private static native int collate(String locale, int options, String a, String b);

    private static native byte[] sortKey(String locale, int options, String s);

    /** The id the locale database knows a Locale by. */
    public static String idOf(Locale locale) {
        String id = locale.getLanguage();
        if (locale.getCountry().length() > 0) {
            id = id + "_" + locale.getCountry();
        }
        return id.length() == 0 ? "en_US_POSIX" : id;
    }

    /** The text of an item, or null when the locale database has none. */
    public static synchronized String get(Locale locale, int item, int index, String arg) {
        String id = idOf(locale);
        String key = id + '\u0000' + item + '\u0000' + index + '\u0000' + arg;
        String value = cache.get(key);
        if (value == null) {
            value = text(id, item, index, arg);
            cache.put(key, value == null ? MISSING : value);
        }
        return value == MISSING ? null : value;
    }

    public static String get(Locale locale, int item, int index) {
        return get(locale, item, index, null);
    }

    /**
     * The symbols of one date symbol kind from `first` to `first + count - 1`,
     * in a new array (callers may change it). Each locale's arrays are built
     * once, since formats ask for them for every field they print.
     */
    public static String[] dateSymbols(Locale locale, int kind, int first, int count) {
        String key = idOf(locale) + '\u0000' + kind + '\u0000' + first + '\u0000' + count;
        String[] known;
        synchronized (LocaleData.class) {
            known = symbolArrays.get(key);
        }
        if (known == null) {
            known = new String[count];
            for (int i = 0; i < count; i++) {
                String s = get(locale, DATE_SYMBOL, first + i, Integer.toString(kind));
                known[i] = s == null ? "" : s;
            }
            synchronized (LocaleData.class) {
                symbolArrays.put(key, known);
            }
        }
        return known.clone();
    }

    private static final HashMap<String, String[]> symbolArrays = new HashMap<String, String[]>();

    /** A number symbol as one char, or `fallback`. */
    public static char numberChar(Locale locale, int symbol, char fallback) {
        String s = get(locale, NUMBER_SYMBOL, symbol);
        return s == null || s.length() != 1 ? fallback : s.charAt(0);
    }

    public static String numberText(Locale locale, int symbol, String fallback) {
        String s = get(locale, NUMBER_SYMBOL, symbol);
        return s == null ? fallback : s;
    }

    public static int intValue(Locale locale, int item, int index, String arg, int fallback) {
        String s = get(locale, item, index, arg);
        if (s == null) {
            return fallback;
        }
        try {
            return Integer.parseInt(s);
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public static int compare(Locale locale, int strength, int decomposition, String a, String b) {
        return collate(idOf(locale), (strength & 0xFF) | ((decomposition & 0xFF) << 8), a, b);
    }

    public static byte[] collationKey(Locale locale, int strength, int decomposition, String s) {
        return sortKey(idOf(locale), (strength & 0xFF) | ((decomposition & 0xFF) << 8), s);
    }
}
