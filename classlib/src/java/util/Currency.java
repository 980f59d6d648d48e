package java.util;

import kiv.text.LocaleData;

/** An ISO 4217 currency; symbols and digits come from the locale database. */
public final class Currency implements java.io.Serializable {
    private static final HashMap<String, Currency> instances = new HashMap<String, Currency>();

    private final String code;
    private final int digits;

    private Currency(String code, int digits) {
        this.code = code;
        this.digits = digits;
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
        String code = LocaleData.get(locale, LocaleData.CURRENCY_CODE, 0);
        if (code == null || code.equals("XXX")) {
            return null;
        }
        return getInstance(code);
    }

    public String getCurrencyCode() {
        return code;
    }

    public String getSymbol() {
        return getSymbol(Locale.getDefault());
    }

    public String getSymbol(Locale locale) {
        String s = LocaleData.get(locale, LocaleData.CURRENCY_SYMBOL, 0, code);
        return s == null ? code : s;
    }

    public int getDefaultFractionDigits() {
        return digits;
    }

    public String getDisplayName() {
        return getDisplayName(Locale.getDefault());
    }

    public String getDisplayName(Locale locale) {
        String s = LocaleData.get(locale, LocaleData.CURRENCY_SYMBOL, 1, code);
        return s == null ? code : s;
    }

    public String toString() {
        return code;
    }
}
