package java.util.logging;

import java.io.PrintWriter;
import java.io.StringWriter;

/**
 * Java's default two-line format:
 *     Dec 15, 2026 1:09:46 PM Source method
 *     INFO: message
 * followed by the stack trace of a thrown exception. Times are in UTC.
 */
public class SimpleFormatter extends Formatter {

    private static final String[] MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
        "Nov", "Dec"};

    public SimpleFormatter() {
    }

    public String format(LogRecord record) {
        StringBuilder sb = new StringBuilder();
        appendDate(sb, record.getMillis());
        sb.append(' ');
        String source = record.getSourceClassName();
        if (source != null) {
            sb.append(source);
            if (record.getSourceMethodName() != null) {
                sb.append(' ').append(record.getSourceMethodName());
            }
        } else {
            sb.append(record.getLoggerName());
        }
        sb.append('\n').append(record.getLevel().getLocalizedName()).append(": ").append(formatMessage(record));
        sb.append('\n');
        if (record.getThrown() != null) {
            StringWriter w = new StringWriter();
            PrintWriter pw = new PrintWriter(w);
            record.getThrown().printStackTrace(pw);
            pw.flush();
            sb.append(w);
        }
        return sb.toString();
    }

    private static void appendDate(StringBuilder sb, long millis) {
        long seconds = Math.floorDiv(millis, 1000L);
        long days = Math.floorDiv(seconds, 86400L);
        int secondOfDay = (int) (seconds - days * 86400L);
        long z = days + 719468;
        long era = Math.floorDiv(z, 146097L);
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long y = yoe + era * 400;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        long d = doy - (153 * mp + 2) / 5 + 1;
        long m = mp < 10 ? mp + 3 : mp - 9;
        if (m <= 2) {
            y++;
        }
        int hour = secondOfDay / 3600;
        int hour12 = hour % 12 == 0 ? 12 : hour % 12;
        sb.append(MONTHS[(int) m - 1]).append(' ').append(d < 10 ? "0" : "").append(d).append(", ").append(y)
                .append(' ').append(hour12).append(':').append(two(secondOfDay / 60 % 60)).append(':')
                .append(two(secondOfDay % 60)).append(hour < 12 ? " AM" : " PM");
    }

    private static String two(int v) {
        return v < 10 ? "0" + v : String.valueOf(v);
    }
}
