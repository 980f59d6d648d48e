package java.time;

import java.time.format.TextStyle;
import java.util.Locale;

/** A month of the year. */
public enum Month implements java.time.temporal.TemporalAccessor {
    JANUARY, FEBRUARY, MARCH, APRIL, MAY, JUNE, JULY, AUGUST, SEPTEMBER, OCTOBER, NOVEMBER, DECEMBER;

    public static Month of(int month) {
        if (month < 1 || month > 12) {
            throw new DateTimeException("Invalid value for MonthOfYear: " + month);
        }
        return values()[month - 1];
    }

    public int getValue() {
        return ordinal() + 1;
    }

    public Month plus(long months) {
        int amount = (int) (months % 12);
        return values()[(ordinal() + amount + 12) % 12];
    }

    public Month minus(long months) {
        return plus(-(months % 12));
    }

    public int length(boolean leapYear) {
        switch (this) {
        case FEBRUARY:
            return leapYear ? 29 : 28;
        case APRIL:
        case JUNE:
        case SEPTEMBER:
        case NOVEMBER:
            return 30;
        default:
            return 31;
        }
    }

    public int minLength() {
        return length(false);
    }

    public int maxLength() {
        return length(true);
    }

    public int firstDayOfYear(boolean leapYear) {
        int leap = leapYear ? 1 : 0;
        int[] starts = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
        return starts[ordinal()] + (ordinal() >= 2 ? leap : 0);
    }

    public Month firstMonthOfQuarter() {
        return values()[(ordinal() / 3) * 3];
    }

    public boolean isSupported(java.time.temporal.TemporalField field) {
        if (field instanceof java.time.temporal.ChronoField) {
            return field == java.time.temporal.ChronoField.MONTH_OF_YEAR;
        }
        return field != null && field.isSupportedBy(this);
    }

    public int get(java.time.temporal.TemporalField field) {
        if (field == java.time.temporal.ChronoField.MONTH_OF_YEAR) {
            return getValue();
        }
        return java.time.temporal.TemporalAccessor.super.get(field);
    }

    public long getLong(java.time.temporal.TemporalField field) {
        if (field == java.time.temporal.ChronoField.MONTH_OF_YEAR) {
            return getValue();
        }
        if (field instanceof java.time.temporal.ChronoField) {
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        return field.getFrom(this);
    }

    public String getDisplayName(TextStyle style, Locale locale) {
        java.text.DateFormatSymbols s = java.text.DateFormatSymbols.getInstance(locale);
        return style == TextStyle.FULL || style == TextStyle.FULL_STANDALONE ? s.getMonths()[ordinal()]
            : s.getShortMonths()[ordinal()];
    }
}
