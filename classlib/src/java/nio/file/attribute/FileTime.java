package java.nio.file.attribute;

/** A file's time stamp, kept in milliseconds since 1970-01-01 UTC. */
public final class FileTime implements Comparable<FileTime> {

    private final long millis;

    private FileTime(long millis) {
        this.millis = millis;
    }

    public static FileTime fromMillis(long value) {
        return new FileTime(value);
    }

    public long toMillis() {
        return millis;
    }

    public int compareTo(FileTime other) {
        return Long.compare(millis, other.millis);
    }

    public boolean equals(Object obj) {
        return obj instanceof FileTime && ((FileTime) obj).millis == millis;
    }

    public int hashCode() {
        return (int) (millis ^ (millis >>> 32));
    }

    /** ISO 8601 in UTC, as 2024-02-29T13:45:30Z (fraction digits only when not zero). */
    public String toString() {
        long days = Math.floorDiv(millis, 86400000L);
        long ms = Math.floorMod(millis, 86400000L);
        long z = days + 719468;
        long era = Math.floorDiv(z, 146097);
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        long day = doy - (153 * mp + 2) / 5 + 1;
        long month = mp < 10 ? mp + 3 : mp - 9;
        long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
        StringBuilder sb = new StringBuilder();
        sb.append(year).append('-').append(two(month)).append('-').append(two(day)).append('T');
        long secs = ms / 1000;
        sb.append(two(secs / 3600)).append(':').append(two((secs / 60) % 60)).append(':').append(two(secs % 60));
        long frac = ms % 1000;
        if (frac != 0) {
            String f = String.valueOf(frac + 1000).substring(1);
            while (f.endsWith("0")) {
                f = f.substring(0, f.length() - 1);
            }
            sb.append('.').append(f);
        }
        return sb.append('Z').toString();
    }

    private static String two(long v) {
        return v < 10 ? "0" + v : String.valueOf(v);
    }
}
