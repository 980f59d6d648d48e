package java.time;

import java.time.format.TextStyle;
import java.util.Locale;

/** A day of the week, Monday first. */
public enum DayOfWeek implements java.time.temporal.TemporalAccessor {
    MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY;

    public static DayOfWeek of(int dayOfWeek) {
        if (dayOfWeek < 1 || dayOfWeek > 7) {
            throw new DateTimeException("Invalid value for DayOfWeek: " + dayOfWeek);
        }
        return values()[dayOfWeek - 1];
    }

    public int getValue() {
        return ordinal() + 1;
    }

    public DayOfWeek plus(long days) {
        int amount = (int) (days % 7);
        return values()[(ordinal() + amount + 7) % 7];
    }

    public DayOfWeek minus(long days) {
        return plus(-(days % 7));
    }

    public boolean isSupported(java.time.temporal.TemporalField field) {
        if (field instanceof java.time.temporal.ChronoField) {
            return field == java.time.temporal.ChronoField.DAY_OF_WEEK;
        }
        return field != null && field.isSupportedBy(this);
    }

    public int get(java.time.temporal.TemporalField field) {
        if (field == java.time.temporal.ChronoField.DAY_OF_WEEK) {
            return getValue();
        }
        return java.time.temporal.TemporalAccessor.super.get(field);
    }

    public long getLong(java.time.temporal.TemporalField field) {
        if (field == java.time.temporal.ChronoField.DAY_OF_WEEK) {
            return getValue();
        }
        if (field instanceof java.time.temporal.ChronoField) {
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        return field.getFrom(this);
    }

    public String getDisplayName(TextStyle style, Locale locale) {
        java.text.DateFormatSymbols s = java.text.DateFormatSymbols.getInstance(locale);
        int index = getValue() % 7 + 1;
        return style == TextStyle.FULL || style == TextStyle.FULL_STANDALONE ? s.getWeekdays()[index]
            : s.getShortWeekdays()[index];
    }
}
