package java.util.zip;

/** One entry of a zip file: its name, sizes, checksum, method and times. */
public class ZipEntry implements Cloneable {

    public static final int STORED = 0;
    public static final int DEFLATED = 8;

    String name;
    long xdostime = -1;     // DOS date and time, -1 when not set
    long crc = -1;
    long size = -1;
    long csize = -1;
    int method = -1;
    int flag;
    byte[] extra;
    String comment;
    long offset = -1;       // of the local header, in a ZipFile

    public ZipEntry(String name) {
        if (name == null) {
            throw new NullPointerException("name");
        }
        if (name.length() > 0xFFFF) {
            throw new IllegalArgumentException("entry name too long");
        }
        this.name = name;
    }

    public ZipEntry(ZipEntry e) {
        name = e.name;
        xdostime = e.xdostime;
        crc = e.crc;
        size = e.size;
        csize = e.csize;
        method = e.method;
        flag = e.flag;
        extra = e.extra;
        comment = e.comment;
        offset = e.offset;
    }

    public String getName() {
        return name;
    }

    public void setTime(long time) {
        xdostime = javaToDosTime(time);
    }

    public long getTime() {
        return xdostime == -1 ? -1 : dosToJavaTime(xdostime);
    }

    public void setSize(long size) {
        if (size < 0) {
            throw new IllegalArgumentException("invalid entry size");
        }
        this.size = size;
    }

    public long getSize() {
        return size;
    }

    public long getCompressedSize() {
        return csize;
    }

    public void setCompressedSize(long csize) {
        this.csize = csize;
    }

    public void setCrc(long crc) {
        if (crc < 0 || crc > 0xFFFFFFFFL) {
            throw new IllegalArgumentException("invalid entry crc-32");
        }
        this.crc = crc;
    }

    public long getCrc() {
        return crc;
    }

    public void setMethod(int method) {
        if (method != STORED && method != DEFLATED) {
            throw new IllegalArgumentException("invalid compression method");
        }
        this.method = method;
    }

    public int getMethod() {
        return method;
    }

    public void setExtra(byte[] extra) {
        if (extra != null && extra.length > 0xFFFF) {
            throw new IllegalArgumentException("invalid extra field length");
        }
        this.extra = extra;
    }

    public byte[] getExtra() {
        return extra;
    }

    public void setComment(String comment) {
        this.comment = comment;
    }

    public String getComment() {
        return comment;
    }

    public boolean isDirectory() {
        return name.endsWith("/");
    }

    public String toString() {
        return getName();
    }

    public int hashCode() {
        return name.hashCode();
    }

    public Object clone() {
        ZipEntry e = new ZipEntry(this);
        e.extra = extra == null ? null : (byte[]) extra.clone();
        return e;
    }

    // DOS times count two-second steps from 1980. They are taken as UTC here
    // (the library has no time zone data), so they agree with other tools
    // where the local zone is UTC.
    static long javaToDosTime(long time) {
        long days = Math.floorDiv(time, 86400000L);
        long ms = Math.floorMod(time, 86400000L);
        // days since 1970-01-01 to year, month, day (proleptic Gregorian)
        long z = days + 719468;
        long era = Math.floorDiv(z, 146097);
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        int day = (int) (doy - (153 * mp + 2) / 5 + 1);
        int month = (int) (mp < 10 ? mp + 3 : mp - 9);
        int year = (int) (yoe + era * 400 + (month <= 2 ? 1 : 0));
        if (year < 1980) {
            return (1 << 21) | (1 << 16);
        }
        int secs = (int) (ms / 1000);
        return ((long) (year - 1980) << 25) | (month << 21) | (day << 16) | ((secs / 3600) << 11)
            | (((secs / 60) % 60) << 5) | ((secs % 60) >> 1);
    }

    static long dosToJavaTime(long dtime) {
        int year = (int) (((dtime >> 25) & 0x7f) + 1980);
        int month = (int) ((dtime >> 21) & 0x0f);
        int day = (int) ((dtime >> 16) & 0x1f);
        long secs = ((dtime >> 11) & 0x1f) * 3600 + ((dtime >> 5) & 0x3f) * 60 + ((dtime << 1) & 0x3e);
        int y = month <= 2 ? year - 1 : year;
        long era = Math.floorDiv(y, 400);
        long yoe = y - era * 400;
        long doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
        long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        long days = era * 146097 + doe - 719468;
        return (days * 86400 + secs) * 1000;
    }
}
