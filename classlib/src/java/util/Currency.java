package java.util;

import kiv.text.LocaleData;

/** An ISO 4217 currency; symbols and digits come from the locale database. */
public final class Currency implements java.io.Serializable {
    private static final HashMap<String, Currency> instances = new HashMap<String, Currency>();

    private static final long serialVersionUID = -158308464356906721L;

    private final String currencyCode;
    private final transient int digits;

    private Currency(String currencyCode, int digits) {
        this.currencyCode = currencyCode;
        this.digits = digits;
    }

    /** A currency read from a stream is the one instance of its code (an unknown code is refused). */
    private Object readResolve() {
        return getInstance(currencyCode);
    }

    public static synchronized Currency getInstance(String currencyCode) {
        if (currencyCode == null) {
            throw new NullPointerException();
        }
        Currency c = instances.get(currencyCode);
        if (c != null) {
            return c;
        }
        if (currencyCode.length() != 3) {
            throw new IllegalArgumentException();
        }
        for (int i = 0; i < 3; i++) {
            char ch = currencyCode.charAt(i);
            if (ch < 'A' || ch > 'Z') {
                throw new IllegalArgumentException();
            }
        }
        int digits = LocaleData.intValue(Locale.ROOT, LocaleData.CURRENCY_DIGITS, 0, currencyCode, -2);
        if (digits == -2) {
            throw new IllegalArgumentException();
        }
        if (currencyCode.equals("XXX") || currencyCode.equals("XAU") || currencyCode.equals("XAG")) {
            digits = -1;
        }
        c = new Currency(currencyCode, digits);
        instances.put(currencyCode, c);
        return c;
    }

    public static Currency getInstance(Locale locale) {
        if (locale.getCountry().length() == 0) {
            throw new IllegalArgumentException();
        }
        String currencyCode = LocaleData.get(locale, LocaleData.CURRENCY_CODE, 0);
        if (currencyCode == null || currencyCode.equals("XXX")) {
            return null;
        }
        return getInstance(currencyCode);
    }

    public String getCurrencyCode() {
        return currencyCode;
    }

    public String getSymbol() {
        return getSymbol(Locale.getDefault());
    }

    public String getSymbol(Locale locale) {
        String s = LocaleData.get(locale, LocaleData.CURRENCY_SYMBOL, 0, currencyCode);
        return s == null ? currencyCode : s;
    }

    public int getDefaultFractionDigits() {
        return digits;
    }

    public String getDisplayName() {
        return getDisplayName(Locale.getDefault());
    }

    public String getDisplayName(Locale locale) {
        String s = LocaleData.get(locale, LocaleData.CURRENCY_SYMBOL, 1, currencyCode);
        return s == null ? currencyCode : s;
    }

    public String toString() {
        return currencyCode;
    }
}
