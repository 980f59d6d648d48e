package java.text;

import java.util.Currency;
import java.util.Locale;
import kiv.text.LocaleData;

/** The symbols DecimalFormat writes and reads for a locale. */
public class DecimalFormatSymbols implements Cloneable, java.io.Serializable {
    private char zeroDigit;
    private char groupingSeparator;
    private char decimalSeparator;
    private char perMill;
    private char percent;
    private char digit;
    private char patternSeparator;
    private String infinity;
    private String NaN;
    private char minusSign;
    private String currencySymbol;
    private String intlCurrencySymbol;
    private char monetarySeparator;
    private char monetaryGroupingSeparator;
    private String exponentSeparator;
    private Currency currency;
    private Locale locale;

    public DecimalFormatSymbols() {
        this(Locale.getDefault());
    }

    public DecimalFormatSymbols(Locale locale) {
        this.locale = locale;
        zeroDigit = LocaleData.numberChar(locale, LocaleData.ZERO_DIGIT, '0');
        groupingSeparator = LocaleData.numberChar(locale, LocaleData.GROUPING_SEPARATOR, ',');
        decimalSeparator = LocaleData.numberChar(locale, LocaleData.DECIMAL_SEPARATOR, '.');
        perMill = LocaleData.numberChar(locale, LocaleData.PERMILL, '\u2030');
        percent = LocaleData.numberChar(locale, LocaleData.PERCENT, '%');
        digit = '#';
        patternSeparator = ';';
        infinity = LocaleData.numberText(locale, LocaleData.INFINITY, "\u221e");
        NaN = LocaleData.numberText(locale, LocaleData.NAN, "NaN");
        minusSign = firstSignChar(LocaleData.numberText(locale, LocaleData.MINUS, "-"));
        monetarySeparator = LocaleData.numberChar(locale, LocaleData.MONETARY_SEPARATOR, decimalSeparator);
        monetaryGroupingSeparator = groupingSeparator;
        exponentSeparator = LocaleData.numberText(locale, LocaleData.EXPONENTIAL, "E");
        Currency c = null;
        try {
            c = locale.getCountry().length() == 0 ? null : Currency.getInstance(locale);
        } catch (IllegalArgumentException e) {
            c = null;
        }
        if (c != null) {
            currency = c;
            intlCurrencySymbol = c.getCurrencyCode();
            currencySymbol = c.getSymbol(locale);
        } else {
            intlCurrencySymbol = "XXX";
            currencySymbol = "\u00a4";
            try {
                currency = Currency.getInstance("XXX");
            } catch (IllegalArgumentException e) {
                currency = null;
            }
        }
    }

    // A minus sign text may carry direction marks around the sign itself.
    private static char firstSignChar(String s) {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c != '\u200e' && c != '\u200f' && c != '\u061c') {
                return c;
            }
        }
        return '-';
    }

    public static DecimalFormatSymbols getInstance() {
        return new DecimalFormatSymbols();
    }

    public static DecimalFormatSymbols getInstance(Locale locale) {
        return new DecimalFormatSymbols(locale);
    }

    public static Locale[] getAvailableLocales() {
        return Locale.getAvailableLocales();
    }

    public Locale getLocale() {
        return locale;
    }

    public char getZeroDigit() {
        return zeroDigit;
    }

    public void setZeroDigit(char zeroDigit) {
        this.zeroDigit = zeroDigit;
    }

    public char getGroupingSeparator() {
        return groupingSeparator;
    }

    public void setGroupingSeparator(char c) {
        groupingSeparator = c;
    }

    public char getDecimalSeparator() {
        return decimalSeparator;
    }

    public void setDecimalSeparator(char c) {
        decimalSeparator = c;
    }

    public char getPerMill() {
        return perMill;
    }

    public void setPerMill(char c) {
        perMill = c;
    }

    public char getPercent() {
        return percent;
    }

    public void setPercent(char c) {
        percent = c;
    }

    public char getDigit() {
        return digit;
    }

    public void setDigit(char c) {
        digit = c;
    }

    public char getPatternSeparator() {
        return patternSeparator;
    }

    public void setPatternSeparator(char c) {
        patternSeparator = c;
    }

    public String getInfinity() {
        return infinity;
    }

    public void setInfinity(String s) {
        infinity = s;
    }

    public String getNaN() {
        return NaN;
    }

    public void setNaN(String s) {
        NaN = s;
    }

    public char getMinusSign() {
        return minusSign;
    }

    public void setMinusSign(char c) {
        minusSign = c;
    }

    public String getCurrencySymbol() {
        return currencySymbol;
    }

    public void setCurrencySymbol(String s) {
        currencySymbol = s;
    }

    public String getInternationalCurrencySymbol() {
        return intlCurrencySymbol;
    }

    public void setInternationalCurrencySymbol(String s) {
        intlCurrencySymbol = s;
        try {
            currency = Currency.getInstance(s);
            currencySymbol = currency.getSymbol(locale);
        } catch (IllegalArgumentException e) {
            currency = null;
        }
    }

    public Currency getCurrency() {
        return currency;
    }

    public void setCurrency(Currency c) {
        if (c == null) {
            throw new NullPointerException();
        }
        currency = c;
        intlCurrencySymbol = c.getCurrencyCode();
        currencySymbol = c.getSymbol(locale);
    }

    public char getMonetaryDecimalSeparator() {
        return monetarySeparator;
    }

    public void setMonetaryDecimalSeparator(char c) {
        monetarySeparator = c;
    }

    public char getMonetaryGroupingSeparator() {
        return monetaryGroupingSeparator;
    }

    public void setMonetaryGroupingSeparator(char c) {
        monetaryGroupingSeparator = c;
    }

    public String getExponentSeparator() {
        return exponentSeparator;
    }

    public void setExponentSeparator(String s) {
        if (s == null) {
            throw new NullPointerException();
        }
        exponentSeparator = s;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }

    public boolean equals(Object o) {
        if (!(o instanceof DecimalFormatSymbols)) {
            return false;
        }
        DecimalFormatSymbols s = (DecimalFormatSymbols) o;
        return zeroDigit == s.zeroDigit && groupingSeparator == s.groupingSeparator
            && decimalSeparator == s.decimalSeparator && percent == s.percent && perMill == s.perMill
            && digit == s.digit && minusSign == s.minusSign && patternSeparator == s.patternSeparator
            && infinity.equals(s.infinity) && NaN.equals(s.NaN) && currencySymbol.equals(s.currencySymbol)
            && intlCurrencySymbol.equals(s.intlCurrencySymbol) && monetarySeparator == s.monetarySeparator
            && exponentSeparator.equals(s.exponentSeparator);
    }

    public int hashCode() {
        return zeroDigit * 37 + groupingSeparator * 37 + decimalSeparator;
    }
}
