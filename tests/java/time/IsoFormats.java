import java.time.Clock;
import java.time.DateTimeException;
import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.OffsetDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeParseException;
import java.time.format.FormatStyle;
import java.util.Calendar;
import java.util.Currency;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;
// java.time as programs use it beyond the basics, compared with the JDK: the
// offsets of a local time in an overlap, ticking clocks, the ISO week and
// ordinal date formatters (format, parse, strict errors), ISO parsing that
// refuses days past the month's end where patterns take the last day,
// localized formatters moved to another locale, currency names, and the
// bridges between Date/Calendar/TimeZone and java.time. The run sets
// TZ=Europe/Paris (IsoFormats.env).
// A tick shorter than a millisecond is printed without millis(): the JDK 17
// divides by zero there, kiv answers the base clock's milliseconds.
public class IsoFormats {
    public static void main(String[] args) {
        ZonedDateTime z = ZonedDateTime.of(2024, 10, 27, 2, 30, 0, 0, ZoneId.of("Europe/Berlin"));
        System.out.println(z + " " + z.withEarlierOffsetAtOverlap() + " " + z.withLaterOffsetAtOverlap() + " " + z.withLaterOffsetAtOverlap().withEarlierOffsetAtOverlap() + " " + z.plusHours(3).withLaterOffsetAtOverlap());
        Clock fixed = Clock.fixed(Instant.parse("2024-01-01T10:17:42.123456789Z"), ZoneId.of("Asia/Tokyo"));
        for (Duration d : new Duration[] {Duration.ofMinutes(1), Duration.ofSeconds(10), Duration.ofMillis(250), Duration.ofNanos(1000), Duration.ofHours(1), Duration.ZERO}) {
            Clock t = Clock.tick(fixed, d);
            System.out.println(d + " " + t.instant() + " " + (d.toNanos() % 1000000 == 0 ? String.valueOf(t.millis()) : "-") + " " + t.getZone());
        }
        try { Clock.tick(fixed, Duration.ofNanos(7)); } catch (IllegalArgumentException e) { System.out.println(e.getMessage()); }
        try { Clock.tick(fixed, Duration.ofSeconds(-1)); } catch (IllegalArgumentException e) { System.out.println(e.getMessage()); }
        LocalDate[] dates = {LocalDate.of(2024, 12, 30), LocalDate.of(2021, 1, 3), LocalDate.of(2020, 12, 31), LocalDate.of(2026, 6, 15), LocalDate.of(1999, 1, 1)};
        for (LocalDate d : dates) {
            String w = DateTimeFormatter.ISO_WEEK_DATE.format(d);
            String o = DateTimeFormatter.ISO_ORDINAL_DATE.format(d);
            System.out.println(d + " " + w + " " + LocalDate.parse(w, DateTimeFormatter.ISO_WEEK_DATE) + " " + o + " " + LocalDate.parse(o, DateTimeFormatter.ISO_ORDINAL_DATE)
                + " " + DateTimeFormatter.ISO_WEEK_DATE.withLocale(Locale.US).format(d));
        }
        System.out.println(DateTimeFormatter.ISO_WEEK_DATE.format(ZonedDateTime.of(2024, 3, 31, 3, 30, 0, 0, ZoneId.of("Europe/Berlin"))) + " " + DateTimeFormatter.ISO_ORDINAL_DATE.format(OffsetDateTime.of(2024, 3, 1, 0, 0, 0, 0, ZoneOffset.ofHours(-5))));
        for (String bad : new String[] {"2024-W54-1", "2024-W10-8", "2024-W1-1", "2023-366", "2024-366", "2024-367", "2024-w10-1"}) {
            try {
                System.out.println(bad + " " + (bad.contains("W") || bad.contains("w") ? LocalDate.parse(bad, DateTimeFormatter.ISO_WEEK_DATE) : LocalDate.parse(bad, DateTimeFormatter.ISO_ORDINAL_DATE)));
            } catch (DateTimeParseException e) {
                System.out.println(bad + " " + e.getMessage());
            }
        }
        for (String s : new String[] {"2024-02-30", "2023-02-29", "2024-04-31", "2024-02-29"}) {
            try { System.out.println(LocalDate.parse(s)); } catch (DateTimeParseException e) { System.out.println(e.getMessage()); }
            try { System.out.println(LocalDate.parse(s, DateTimeFormatter.ofPattern("uuuu-MM-dd"))); } catch (DateTimeParseException e) { System.out.println(e.getMessage()); }
            try { System.out.println(LocalDateTime.parse(s + "T10:00")); } catch (DateTimeParseException e) { System.out.println(e.getMessage()); }
        }
        System.out.println(LocalDateTime.parse("2024-06-01t10:00") + " " + LocalDate.parse("2024-06-01"));
        LocalDateTime ldt = LocalDateTime.of(2024, 7, 2, 14, 5);
        for (FormatStyle st : FormatStyle.values()) {
            for (Locale l : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN}) {
                try {
                    System.out.println(st + " " + l + " " + DateTimeFormatter.ofLocalizedDate(st).withLocale(l).format(ldt) + " | " + (st.ordinal() >= 2 ? DateTimeFormatter.ofLocalizedDateTime(st).withLocale(l).format(ldt) + " | " + DateTimeFormatter.ofLocalizedTime(st).withLocale(l).format(ldt) : ""));
                } catch (DateTimeException e) {
                    System.out.println(st + " " + l + " " + e.getMessage());
                }
            }
        }
        Date date = new Date(1719878400000L);
        ZonedDateTime paris = ZonedDateTime.of(2024, 3, 31, 3, 30, 0, 0, ZoneId.of("Europe/Paris"));
        GregorianCalendar fromZoned = GregorianCalendar.from(paris);
        System.out.println(date.toInstant() + " " + Date.from(Instant.EPOCH).getTime() + " " + fromZoned.get(Calendar.HOUR_OF_DAY)
            + " " + fromZoned.getFirstDayOfWeek() + " " + fromZoned.getMinimalDaysInFirstWeek() + " " + fromZoned.getTimeZone().getID()
            + " " + fromZoned.toZonedDateTime() + " " + fromZoned.toInstant() + " " + new GregorianCalendar(2024, 0, 1).toZonedDateTime());
        System.out.println(TimeZone.getTimeZone(ZoneId.of("Asia/Tokyo")).getID() + " " + TimeZone.getTimeZone(ZoneOffset.UTC).getID()
            + " " + TimeZone.getTimeZone(ZoneOffset.ofHoursMinutes(5, 30)).getID() + " " + TimeZone.getTimeZone("Asia/Tokyo").toZoneId()
            + " " + TimeZone.getTimeZone("GMT+02:00").toZoneId() + " " + TimeZone.getDefault().toZoneId());
        System.out.println(Currency.getInstance("USD").getDisplayName(Locale.US) + " " + Currency.getInstance("EUR").getDisplayName(Locale.FRANCE) + " " + Currency.getInstance("JPY").getDisplayName(Locale.JAPAN) + " " + Currency.getInstance("GBP").getDisplayName(Locale.GERMANY));
    }
}
