import java.time.Clock;
import java.time.DateTimeException;
import java.time.DayOfWeek;
import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.Month;
import java.time.OffsetDateTime;
import java.time.Period;
import java.time.Year;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeParseException;
import java.time.temporal.ChronoUnit;
import java.util.Locale;

// java.time compared with the JDK: value types and their text, arithmetic
// across month ends and daylight-saving changes, ISO formatters, patterns in
// four locales, and parsing (valid and malformed). TimeApi.env sets TZ.
public class TimeApi {
    static String show(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 32 || c > 126) {
                String h = Integer.toHexString(c);
                sb.append("\\u");
                for (int k = h.length(); k < 4; k++) {
                    sb.append('0');
                }
                sb.append(h);
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    public static void main(String[] args) {
        values();
        arithmetic();
        zones();
        formatting();
        parsing();
        clocks();
    }

    static void values() {
        System.out.println(LocalDate.of(2024, 2, 29) + " " + LocalDate.of(-5, 1, 1) + " " + LocalDate.of(12345, 6, 7)
            + " " + LocalDate.ofEpochDay(0) + " " + LocalDate.ofYearDay(2023, 365) + " " + LocalDate.MAX);
        System.out.println(LocalTime.of(9, 5) + " " + LocalTime.of(9, 5, 7) + " " + LocalTime.of(9, 5, 7, 100000000)
            + " " + LocalTime.of(9, 5, 0, 1000) + " " + LocalTime.of(23, 59, 59, 1) + " " + LocalTime.MIDNIGHT);
        System.out.println(LocalDateTime.of(2024, 3, 31, 2, 30) + " " + LocalDateTime.of(2024, Month.MAY, 1, 0, 0, 1));
        System.out.println(Instant.ofEpochSecond(0) + " " + Instant.ofEpochMilli(-1) + " " + Instant.ofEpochSecond(1709432100L, 5)
            + " " + Instant.ofEpochMilli(1709432100123L) + " " + Instant.ofEpochSecond(253402300800L));
        Duration[] ds = {Duration.ZERO, Duration.ofSeconds(3661), Duration.ofMillis(-500), Duration.ofMinutes(-90),
            Duration.ofDays(2).plusNanos(1), Duration.ofSeconds(-1, 1), Duration.ofHours(25).plusMillis(10)};
        StringBuilder sb = new StringBuilder("durations:");
        for (Duration d : ds) {
            sb.append(' ').append(d).append('/').append(d.toMillis());
        }
        System.out.println(sb);
        System.out.println(Period.of(1, 2, 3) + " " + Period.ZERO + " " + Period.ofWeeks(2) + " " + Period.of(0, 14, -3).normalized()
            + " " + Period.between(LocalDate.of(2024, 1, 31), LocalDate.of(2024, 3, 1)) + " "
            + Period.between(LocalDate.of(2024, 3, 15), LocalDate.of(2023, 1, 20)));
        System.out.println(ZoneOffset.of("+05:30") + " " + ZoneOffset.ofHours(-8) + " " + ZoneOffset.of("Z") + " "
            + ZoneOffset.ofTotalSeconds(3661) + " " + ZoneOffset.of("-0130"));
        System.out.println(DayOfWeek.of(1) + " " + DayOfWeek.SUNDAY.plus(1) + " " + Month.FEBRUARY.length(true) + " "
            + Month.of(12).plus(2) + " " + Year.of(2100).isLeap() + " " + Year.isLeap(2000) + " "
            + LocalDate.of(2024, 7, 4).getDayOfWeek() + " " + LocalDate.of(2024, 12, 31).getDayOfYear());
        System.out.println(ChronoUnit.DAYS + " " + ChronoUnit.HALF_DAYS.getDuration() + " " + ChronoUnit.WEEKS.isDateBased());
    }

    static void arithmetic() {
        LocalDate d = LocalDate.of(2024, 1, 31);
        System.out.println(d.plusMonths(1) + " " + d.plusMonths(13) + " " + d.minusYears(4).plusMonths(1) + " "
            + d.plusDays(366) + " " + d.plusWeeks(-10) + " " + d.withDayOfMonth(15));
        System.out.println(ChronoUnit.DAYS.between(LocalDate.of(2000, 1, 1), LocalDate.of(2024, 3, 5)) + " "
            + ChronoUnit.MONTHS.between(LocalDate.of(2024, 1, 31), LocalDate.of(2024, 2, 29)) + " "
            + ChronoUnit.YEARS.between(LocalDate.of(2000, 2, 29), LocalDate.of(2024, 2, 28)) + " "
            + LocalDate.of(2024, 3, 5).until(LocalDate.of(2020, 1, 1), ChronoUnit.WEEKS));
        LocalDateTime t = LocalDateTime.of(2024, 12, 31, 23, 59, 30);
        System.out.println(t.plusSeconds(45) + " " + t.plusHours(-48) + " " + t.plusNanos(500000000000L) + " "
            + t.truncatedTo(ChronoUnit.HOURS) + " " + ChronoUnit.MINUTES.between(t, t.plusDays(1).minusSeconds(1)));
        System.out.println(LocalTime.of(23, 0).plusHours(3) + " " + LocalTime.of(0, 0).minusMinutes(1) + " "
            + Duration.between(LocalTime.of(10, 0), LocalTime.of(8, 30)));
        Instant i = Instant.ofEpochSecond(1700000000L);
        System.out.println(i.plus(Duration.ofDays(1)) + " " + i.plus(3, ChronoUnit.HOURS) + " " + i.minusMillis(1)
            + " " + Duration.between(i, i.plusSeconds(90061)) + " " + i.until(Instant.EPOCH, ChronoUnit.DAYS));
        System.out.println(Duration.ofMinutes(150).toHours() + " " + Duration.ofSeconds(90).multipliedBy(3) + " "
            + Duration.ofHours(1).dividedBy(7) + " " + Duration.ofSeconds(-3661).abs() + " "
            + Duration.parse("PT1H30M") + " " + Duration.parse("P2DT3.5S") + " " + Duration.parse("-PT6H"));
        System.out.println(d.isBefore(d.plusDays(1)) + " " + d.compareTo(LocalDate.of(2024, 2, 1)) + " "
            + d.equals(LocalDate.parse("2024-01-31")) + " " + Period.parse("P1Y2M3W4D") + " " + d.plus(Period.ofMonths(1)));
    }

    static void zones() {
        ZoneId berlin = ZoneId.of("Europe/Berlin");
        ZonedDateTime gap = ZonedDateTime.of(LocalDateTime.of(2024, 3, 31, 2, 30), berlin);
        ZonedDateTime overlap = ZonedDateTime.of(LocalDateTime.of(2024, 10, 27, 2, 30), berlin);
        System.out.println(gap + " " + overlap + " " + overlap.plusHours(1) + " " + overlap.toInstant());
        ZonedDateTime ny = ZonedDateTime.of(LocalDateTime.of(2024, 3, 9, 12, 0), ZoneId.of("America/New_York"));
        System.out.println(ny.plusDays(1) + " " + ny.plusHours(24) + " " + ny.withZoneSameInstant(ZoneId.of("Asia/Tokyo"))
            + " " + ny.withZoneSameLocal(ZoneOffset.UTC) + " " + ChronoUnit.HOURS.between(ny, ny.plusDays(1)));
        ZonedDateTime old = ZonedDateTime.ofInstant(Instant.ofEpochSecond(-2500000000L), berlin);
        System.out.println(old + " " + ZonedDateTime.ofInstant(Instant.ofEpochSecond(4102444800L), berlin));
        OffsetDateTime o = OffsetDateTime.of(2024, 6, 1, 12, 0, 0, 0, ZoneOffset.ofHours(2));
        System.out.println(o + " " + o.withOffsetSameInstant(ZoneOffset.UTC) + " " + o.toInstant() + " "
            + o.atZoneSameInstant(ZoneId.of("America/Los_Angeles")));
        System.out.println(ZoneId.of("UTC") + " " + ZoneId.of("GMT+2") + " " + ZoneId.of("UTC-05:30") + " "
            + ZoneId.of("+01:00") + " " + ZoneId.systemDefault() + " "
            + LocalDateTime.ofInstant(Instant.ofEpochSecond(0), ZoneId.systemDefault()));
        String[] badIds = {"Mars/Base", "", "Europe/", "+25:00", "../etc/passwd", "UTC+x"};
        for (String id : badIds) {
            try {
                System.out.println("'" + id + "' -> " + ZoneId.of(id));
            } catch (DateTimeException e) {
                System.out.println("'" + id + "' -> " + e.getClass().getName());
            }
        }
    }

    static void formatting() {
        ZonedDateTime z = ZonedDateTime.of(LocalDateTime.of(2024, 3, 5, 14, 7, 9, 120000000), ZoneId.of("Europe/Paris"));
        DateTimeFormatter[] iso = {DateTimeFormatter.ISO_LOCAL_DATE, DateTimeFormatter.ISO_LOCAL_TIME,
            DateTimeFormatter.ISO_LOCAL_DATE_TIME, DateTimeFormatter.ISO_OFFSET_DATE_TIME,
            DateTimeFormatter.ISO_ZONED_DATE_TIME, DateTimeFormatter.ISO_DATE_TIME, DateTimeFormatter.ISO_INSTANT,
            DateTimeFormatter.BASIC_ISO_DATE, DateTimeFormatter.ISO_DATE, DateTimeFormatter.RFC_1123_DATE_TIME};
        for (DateTimeFormatter f : iso) {
            System.out.println(f.format(z));
        }
        System.out.println(DateTimeFormatter.ISO_LOCAL_TIME.format(LocalTime.of(10, 0)) + " "
            + DateTimeFormatter.ISO_LOCAL_DATE.format(LocalDate.of(12345, 1, 1)) + " "
            + DateTimeFormatter.ISO_LOCAL_DATE.format(LocalDate.of(-44, 3, 15)));
        String[] patterns = {"yyyy-MM-dd HH:mm:ss.SSS", "d MMM uuuu", "EEEE, d MMMM yyyy", "EEE h:mm a", "yy/M/d k:m:s",
            "dd.MM.yyyy 'um' HH:mm", "D G", "xxx XXX Z VV", "[yyyy][' 'HH]"};
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN};
        for (String p : patterns) {
            StringBuilder sb = new StringBuilder(p + ":");
            for (Locale l : locales) {
                sb.append(" [").append(show(DateTimeFormatter.ofPattern(p, l).format(z))).append(']');
            }
            System.out.println(sb);
        }
        try {
            DateTimeFormatter.ofPattern("HH:mm").format(LocalDate.of(2024, 1, 1));
        } catch (DateTimeException e) {
            System.out.println(e.getClass().getName() + ": " + e.getMessage());
        }
        String[] badPatterns = {"yyyy-MM-dd'", "{yyyy}", "ppp", "ddd", "HH]"};
        for (String p : badPatterns) {
            try {
                DateTimeFormatter.ofPattern(p);
                System.out.println(p + " accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(p + " rejected");
            }
        }
    }

    static void parsing() {
        System.out.println(LocalDate.parse("2024-02-29") + " " + LocalTime.parse("07:08") + " " + LocalTime.parse("07:08:09.5")
            + " " + LocalDateTime.parse("2024-03-05T10:15:30") + " " + Instant.parse("2024-03-05T10:15:30.25Z") + " "
            + ZonedDateTime.parse("2024-03-05T10:15:30+01:00[Europe/Paris]") + " "
            + OffsetDateTime.parse("2024-03-05T10:15:30-05:00") + " " + ZonedDateTime.parse("2024-07-01T12:00:00Z"));
        System.out.println(LocalDate.parse("05 Mar 2024", DateTimeFormatter.ofPattern("dd MMM yyyy", Locale.US)) + " "
            + LocalDate.parse("20240305", DateTimeFormatter.BASIC_ISO_DATE) + " "
            + LocalDateTime.parse("5/3/2024 3:07 PM", DateTimeFormatter.ofPattern("d/M/yyyy h:mm a", Locale.US)) + " "
            + LocalDate.parse("Dienstag, 5. März 2024", DateTimeFormatter.ofPattern("EEEE, d. MMMM yyyy", Locale.GERMANY)));
        String[][] bad = {{"2024-02-30", "uuuu-MM-dd"}, {"2023-02-29", "uuuu-MM-dd"}, {"2024-13-01", "uuuu-MM-dd"},
            {"2024-1-01", "uuuu-MM-dd"}, {"2024-01-01x", "uuuu-MM-dd"}, {"", "uuuu-MM-dd"}, {"24:00", "HH:mm"},
            {"12:60", "HH:mm"}, {"abc", "HH:mm"}, {"2024-03-05", "uuuu-MM-dd HH:mm"}};
        for (String[] b : bad) {
            try {
                System.out.println(b[0] + " -> " + LocalDate.parse(b[0], DateTimeFormatter.ofPattern(b[1])));
            } catch (DateTimeParseException e) {
                System.out.println("DateTimeParseException: " + e.getMessage() + " @" + e.getErrorIndex());
            }
        }
        String[] badInstants = {"2024-03-05T10:15:30", "2024-03-05 10:15:30Z", "2024-03-05T25:15:30Z"};
        for (String s : badInstants) {
            try {
                System.out.println(Instant.parse(s));
            } catch (DateTimeParseException e) {
                System.out.println("DateTimeParseException: " + e.getMessage());
            }
        }
        String[] badDurations = {"P", "PT", "1H", "PT1.5M", "P1Y"};
        for (String s : badDurations) {
            try {
                System.out.println(Duration.parse(s));
            } catch (DateTimeParseException e) {
                System.out.println("DateTimeParseException: " + e.getMessage());
            }
        }
    }

    static void clocks() {
        Clock fixed = Clock.fixed(Instant.parse("2024-03-05T23:30:00Z"), ZoneId.of("Asia/Tokyo"));
        System.out.println(LocalDate.now(fixed) + " " + LocalTime.now(fixed) + " " + LocalDateTime.now(fixed) + " "
            + ZonedDateTime.now(fixed) + " " + Instant.now(fixed) + " " + fixed.millis());
        Clock shifted = Clock.offset(fixed, Duration.ofHours(-1));
        System.out.println(Instant.now(shifted) + " " + LocalDate.now(fixed.withZone(ZoneOffset.UTC)));
        long before = System.currentTimeMillis();
        long now = Instant.now().toEpochMilli();
        System.out.println("now is current: " + (now >= before && now - before < 60000));
    }
}
