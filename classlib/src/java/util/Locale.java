package java.util;

import kiv.text.LocaleData;

/**
 * A language, country and variant. The default comes from the user.language,
 * user.country and user.variant properties, else from the environment
 * (LC_ALL, then LC_CTYPE, then LANG), else en_US.
 */
public final class Locale implements java.io.Serializable, Cloneable {

    public static final Locale ROOT = new Locale("", "");
    public static final Locale ENGLISH = new Locale("en", "");
    public static final Locale US = new Locale("en", "US");
    public static final Locale UK = new Locale("en", "GB");
    public static final Locale CANADA = new Locale("en", "CA");
    public static final Locale CANADA_FRENCH = new Locale("fr", "CA");
    public static final Locale GERMAN = new Locale("de", "");
    public static final Locale GERMANY = new Locale("de", "DE");
    public static final Locale FRENCH = new Locale("fr", "");
    public static final Locale FRANCE = new Locale("fr", "FR");
    public static final Locale ITALIAN = new Locale("it", "");
    public static final Locale ITALY = new Locale("it", "IT");
    public static final Locale JAPANESE = new Locale("ja", "");
    public static final Locale JAPAN = new Locale("ja", "JP");
    public static final Locale KOREAN = new Locale("ko", "");
    public static final Locale KOREA = new Locale("ko", "KR");
    public static final Locale CHINESE = new Locale("zh", "");
    public static final Locale CHINA = new Locale("zh", "CN");
    public static final Locale SIMPLIFIED_CHINESE = CHINA;
    public static final Locale PRC = CHINA;
    public static final Locale TAIWAN = new Locale("zh", "TW");
    public static final Locale TRADITIONAL_CHINESE = TAIWAN;

    /** The kinds of default locale; this library keeps one default for both. */
    public enum Category {
        DISPLAY, FORMAT
    }

    private static Locale defaultLocale;

    private static final long serialVersionUID = 9149081749638150636L;

    // The stream form: the three parts, a script and extensions (this
    // library has neither: written empty) and a hash code placeholder.
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("language", String.class),
        new java.io.ObjectStreamField("country", String.class),
        new java.io.ObjectStreamField("variant", String.class),
        new java.io.ObjectStreamField("hashcode", int.class),
        new java.io.ObjectStreamField("script", String.class),
        new java.io.ObjectStreamField("extensions", String.class)};

    // Not final only so that reading from a stream can set them.
    private String language;
    private String country;
    private String variant;

    public Locale(String language) {
        this(language, "", "");
    }

    public Locale(String language, String country) {
        this(language, country, "");
    }

    public Locale(String language, String country, String variant) {
        if (language == null || country == null || variant == null) {
            throw new NullPointerException();
        }
        this.language = convertOldCode(language.toLowerCase());
        this.country = country.toUpperCase();
        this.variant = variant;
    }

    // Java keeps the old ISO codes of a few languages.
    private static String convertOldCode(String language) {
        if (language.equals("he")) {
            return "iw";
        }
        if (language.equals("yi")) {
            return "ji";
        }
        if (language.equals("id")) {
            return "in";
        }
        return language;
    }

    public static synchronized Locale getDefault() {
        if (defaultLocale == null) {
            defaultLocale = initialDefault();
        }
        return defaultLocale;
    }

    public static Locale getDefault(Category category) {
        return getDefault();
    }

    public static synchronized void setDefault(Locale locale) {
        if (locale == null) {
            throw new NullPointerException("Can't set default locale to NULL");
        }
        defaultLocale = locale;
    }

    public static void setDefault(Category category, Locale locale) {
        setDefault(locale);
    }

    private static Locale initialDefault() {
        String language = property("user.language");
        if (language != null) {
            String country = property("user.country");
            String variant = property("user.variant");
            return new Locale(language, country == null ? "" : country, variant == null ? "" : variant);
        }
        String spec = environment("LC_ALL");
        if (spec == null) {
            spec = environment("LC_CTYPE");
        }
        if (spec == null) {
            spec = environment("LANG");
        }
        return fromPosixName(spec);
    }

    /** The locale of a POSIX locale name such as "de_DE.UTF-8" or "fr_FR@euro". */
    static Locale fromPosixName(String spec) {
        if (spec == null || spec.length() == 0 || spec.equals("C") || spec.equals("POSIX")) {
            return US;
        }
        if (spec.startsWith("C.") || spec.startsWith("POSIX.")) {
            return ENGLISH;
        }
        int end = spec.length();
        int dot = spec.indexOf('.');
        if (dot >= 0) {
            end = dot;
        }
        int at = spec.indexOf('@');
        if (at >= 0 && at < end) {
            end = at;
        }
        String name = spec.substring(0, end);
        int bar = name.indexOf('_');
        String language = bar < 0 ? name : name.substring(0, bar);
        String country = bar < 0 ? "" : name.substring(bar + 1);
        if (!isAlpha(language) || !isAlpha(country)) {
            return US;
        }
        return new Locale(language, country);
    }

    private static boolean isAlpha(String s) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z')) {
                return false;
            }
        }
        return s.length() <= 8;
    }

    private static String property(String key) {
        try {
            String v = System.getProperty(key);
            return v == null || v.length() == 0 ? null : v;
        } catch (Throwable t) {
            return null;
        }
    }

    private static String environment(String name) {
        try {
            String v = System.getenv(name);
            return v == null || v.length() == 0 ? null : v;
        } catch (Throwable t) {
            return null;
        }
    }

    public static Locale[] getAvailableLocales() {
        return new Locale[] {ROOT, ENGLISH, US, UK, CANADA, new Locale("en", "AU"), GERMAN, GERMANY,
            new Locale("de", "AT"), new Locale("de", "CH"), FRENCH, FRANCE, CANADA_FRENCH, ITALIAN, ITALY,
            new Locale("es", ""), new Locale("es", "ES"), new Locale("nl", "NL"), new Locale("pt", "BR"),
            new Locale("sv", "SE"), new Locale("pl", "PL"), new Locale("ru", "RU"), JAPANESE, JAPAN,
            KOREAN, KOREA, CHINESE, CHINA, TAIWAN};
    }

    public static Locale forLanguageTag(String tag) {
        String[] parts = tag.replace('_', '-').split("-");
        String language = parts.length > 0 ? parts[0] : "";
        String country = "";
        String variant = "";
        for (int i = 1; i < parts.length; i++) {
            String p = parts[i];
            if (p.length() == 2 && country.length() == 0 && isAlpha(p)) {
                country = p;
            } else if (p.length() == 3 && country.length() == 0 && Character.isDigit(p.charAt(0))) {
                country = p;
            } else if (p.length() >= 5 && variant.length() == 0) {
                variant = p;
            }
        }
        if (language.equals("und") || !isAlpha(language)) {
            language = "";
        }
        return new Locale(language, country, variant);
    }

    public String toLanguageTag() {
        StringBuilder sb = new StringBuilder();
        String lang = language;
        if (lang.equals("iw")) {
            lang = "he";
        } else if (lang.equals("ji")) {
            lang = "yi";
        } else if (lang.equals("in")) {
            lang = "id";
        }
        sb.append(lang.length() == 0 ? "und" : lang);
        if (country.length() > 0) {
            sb.append('-').append(country);
        }
        if (variant.length() > 0) {
            sb.append('-').append(variant);
        }
        return sb.toString();
    }

    public String getLanguage() {
        return language;
    }

    public String getCountry() {
        return country;
    }

    public String getVariant() {
        return variant;
    }

    public String getDisplayLanguage() {
        return getDisplayLanguage(getDefault());
    }

    public String getDisplayLanguage(Locale inLocale) {
        return displayPart(0, language, inLocale);
    }

    public String getDisplayCountry() {
        return getDisplayCountry(getDefault());
    }

    public String getDisplayCountry(Locale inLocale) {
        return country.length() == 0 ? "" : displayPart(1, "und_" + country, inLocale);
    }

    public String getDisplayName() {
        return getDisplayName(getDefault());
    }

    public String getDisplayName(Locale inLocale) {
        String lang = getDisplayLanguage(inLocale);
        String ctry = getDisplayCountry(inLocale);
        if (lang.length() == 0) {
            return ctry;
        }
        return ctry.length() == 0 ? lang : lang + " (" + ctry + ")";
    }

    private String displayPart(int index, String id, Locale inLocale) {
        if (id.length() == 0) {
            return "";
        }
        String name = null;
        try {
            name = LocaleData.get(inLocale, LocaleData.DISPLAY_NAME, index, id);
        } catch (Throwable t) {
            name = null;
        }
        return name == null ? id : name;
    }

    public Object clone() {
        return this;
    }

    public String toString() {
        if (country.length() == 0 && variant.length() == 0) {
            return language;
        }
        String s = language + "_" + country;
        return variant.length() == 0 ? s : s + "_" + variant;
    }

    public boolean equals(Object o) {
        if (!(o instanceof Locale)) {
            return false;
        }
        Locale l = (Locale) o;
        return l.language.equals(language) && l.country.equals(country) && l.variant.equals(variant);
    }

    public int hashCode() {
        return (language.hashCode() * 31 + country.hashCode()) * 31 + variant.hashCode();
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField fields = out.putFields();
        fields.put("language", language);
        fields.put("script", "");
        fields.put("country", country);
        fields.put("variant", variant);
        fields.put("extensions", "");
        fields.put("hashcode", -1);
        out.writeFields();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = in.readFields();
        Object lang = fields.get("language", "");
        Object ctry = fields.get("country", "");
        Object vrnt = fields.get("variant", "");
        if (!(lang instanceof String) || !(ctry instanceof String) || !(vrnt instanceof String)) {
            throw new java.io.InvalidObjectException("damaged locale");
        }
        language = convertOldCode(((String) lang).toLowerCase());
        country = ((String) ctry).toUpperCase();
        variant = (String) vrnt;
    }
}
