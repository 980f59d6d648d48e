import java.time.DayOfWeek;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.OffsetDateTime;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.temporal.TemporalAdjuster;
import java.time.temporal.TemporalAdjusters;

// Date adjusters compared with the JDK on dates at month and year ends, in a
// leap year, and on date-times that keep their time, offset and zone (a new
// date inside a daylight-saving gap moves the time on).
public class Adjusters {
    public static void main(String[] args) {
        LocalDate[] dates = {LocalDate.of(2024, 1, 31), LocalDate.of(2024, 2, 29), LocalDate.of(2023, 12, 31),
            LocalDate.of(2026, 6, 15), LocalDate.of(2026, 3, 1), LocalDate.of(2000, 2, 1)};
        for (LocalDate d : dates) {
            StringBuilder sb = new StringBuilder(d + " " + d.getDayOfWeek() + ":");
            TemporalAdjuster[] fixed = {TemporalAdjusters.firstDayOfMonth(), TemporalAdjusters.lastDayOfMonth(),
                TemporalAdjusters.firstDayOfNextMonth(), TemporalAdjusters.firstDayOfYear(),
                TemporalAdjusters.lastDayOfYear(), TemporalAdjusters.firstDayOfNextYear()};
            for (TemporalAdjuster a : fixed) {
                sb.append(' ').append(d.with(a));
            }
            System.out.println(sb);
            for (DayOfWeek dow : new DayOfWeek[] {DayOfWeek.MONDAY, DayOfWeek.WEDNESDAY, DayOfWeek.SUNDAY}) {
                sb = new StringBuilder("  " + dow + ":");
                TemporalAdjuster[] byDay = {TemporalAdjusters.next(dow), TemporalAdjusters.nextOrSame(dow),
                    TemporalAdjusters.previous(dow), TemporalAdjusters.previousOrSame(dow),
                    TemporalAdjusters.firstInMonth(dow), TemporalAdjusters.lastInMonth(dow)};
                for (TemporalAdjuster a : byDay) {
                    sb.append(' ').append(d.with(a));
                }
                for (int ordinal : new int[] {-6, -5, -2, 0, 2, 5, 6}) {
                    sb.append(" [").append(ordinal).append(' ').append(d.with(TemporalAdjusters.dayOfWeekInMonth(ordinal, dow)))
                        .append(']');
                }
                System.out.println(sb);
            }
        }
        LocalDateTime ldt = LocalDateTime.of(2024, 3, 5, 2, 30, 15);
        ZonedDateTime zdt = ZonedDateTime.of(ldt, ZoneId.of("Europe/Berlin"));
        OffsetDateTime odt = OffsetDateTime.of(ldt, ZoneOffset.ofHours(-3));
        System.out.println(ldt.with(TemporalAdjusters.lastInMonth(DayOfWeek.SUNDAY)) + " "
            + zdt.with(TemporalAdjusters.lastInMonth(DayOfWeek.SUNDAY)) + " "
            + zdt.with(TemporalAdjusters.lastDayOfYear()) + " " + odt.with(TemporalAdjusters.firstDayOfNextYear()) + " "
            + ldt.with(LocalDate.of(1999, 12, 31)) + " " + zdt.with(LocalDate.of(2024, 10, 27)) + " "
            + LocalDate.of(2020, 1, 1).with(LocalDate.of(2021, 2, 2)));
        TemporalAdjuster nextWorkday = TemporalAdjusters.ofDateAdjuster(d -> {
            DayOfWeek dow = d.getDayOfWeek();
            return d.plusDays(dow == DayOfWeek.FRIDAY ? 3 : dow == DayOfWeek.SATURDAY ? 2 : 1);
        });
        System.out.println(LocalDate.of(2026, 6, 19).with(nextWorkday) + " " + zdt.with(nextWorkday) + " "
            + ldt.with(nextWorkday));
    }
}
