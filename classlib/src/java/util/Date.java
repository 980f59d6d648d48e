package java.util;

/** An instant in milliseconds since 1970-01-01T00:00:00Z. */
public class Date implements java.io.Serializable, Cloneable, Comparable<Date> {
    private static final long serialVersionUID = 7523967970034938905L;

    private transient long fastTime;

    public Date() {
        this(System.currentTimeMillis());
    }

    public Date(long date) {
        fastTime = date;
    }

    /** @deprecated */
    public Date(int year, int month, int date) {
        this(year, month, date, 0, 0, 0);
    }

    /** @deprecated */
    public Date(int year, int month, int date, int hrs, int min) {
        this(year, month, date, hrs, min, 0);
    }

    /** @deprecated */
    public Date(int year, int month, int date, int hrs, int min, int sec) {
        GregorianCalendar c = new GregorianCalendar(TimeZone.getDefaultRef(), Locale.US);
        c.clear();
        c.set(year + 1900, month, date, hrs, min, sec);
        fastTime = c.getTimeInMillis();
    }

    /** @deprecated */
    public Date(String s) {
        this(parse(s));
    }

    /** @deprecated Parses the text toString writes, or throws IllegalArgumentException. */
    public static long parse(String s) {
        try {
            java.text.SimpleDateFormat f = new java.text.SimpleDateFormat("EEE MMM dd HH:mm:ss zzz yyyy", Locale.US);
            return f.parse(s).getTime();
        } catch (java.text.ParseException e) {
            throw new IllegalArgumentException();
        }
    }

    /** @deprecated */
    public static long UTC(int year, int month, int date, int hrs, int min, int sec) {
        GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone("GMT"), Locale.US);
        c.clear();
        c.set(year + 1900, month, date, hrs, min, sec);
        return c.getTimeInMillis();
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError(e.toString());
        }
    }

    public long getTime() {
        return fastTime;
    }

    public void setTime(long time) {
        fastTime = time;
    }

    private GregorianCalendar local() {
        GregorianCalendar c = new GregorianCalendar(TimeZone.getDefaultRef(), Locale.US);
        c.setTimeInMillis(fastTime);
        return c;
    }

    private void setField(int field, int value) {
        GregorianCalendar c = local();
        c.set(field, value);
        fastTime = c.getTimeInMillis();
    }

    /** @deprecated */
    public int getYear() {
        return local().get(Calendar.YEAR) - 1900;
    }

    /** @deprecated */
    public void setYear(int year) {
        setField(Calendar.YEAR, year + 1900);
    }

    /** @deprecated */
    public int getMonth() {
        return local().get(Calendar.MONTH);
    }

    /** @deprecated */
    public void setMonth(int month) {
        setField(Calendar.MONTH, month);
    }

    /** @deprecated */
    public int getDate() {
        return local().get(Calendar.DAY_OF_MONTH);
    }

    /** @deprecated */
    public void setDate(int date) {
        setField(Calendar.DAY_OF_MONTH, date);
    }

    /** @deprecated */
    public int getDay() {
        return local().get(Calendar.DAY_OF_WEEK) - 1;
    }

    /** @deprecated */
    public int getHours() {
        return local().get(Calendar.HOUR_OF_DAY);
    }

    /** @deprecated */
    public void setHours(int hours) {
        setField(Calendar.HOUR_OF_DAY, hours);
    }

    /** @deprecated */
    public int getMinutes() {
        return local().get(Calendar.MINUTE);
    }

    /** @deprecated */
    public void setMinutes(int minutes) {
        setField(Calendar.MINUTE, minutes);
    }

    /** @deprecated */
    public int getSeconds() {
        return local().get(Calendar.SECOND);
    }

    /** @deprecated */
    public void setSeconds(int seconds) {
        setField(Calendar.SECOND, seconds);
    }

    /** @deprecated */
    public int getTimezoneOffset() {
        GregorianCalendar c = local();
        return -(c.get(Calendar.ZONE_OFFSET) + c.get(Calendar.DST_OFFSET)) / 60000;
    }

    public boolean before(Date when) {
        return fastTime < when.fastTime;
    }

    public boolean after(Date when) {
        return fastTime > when.fastTime;
    }

    public boolean equals(Object obj) {
        return obj instanceof Date && getTime() == ((Date) obj).getTime();
    }

    public int compareTo(Date anotherDate) {
        long other = anotherDate.getTime();
        return fastTime < other ? -1 : (fastTime == other ? 0 : 1);
    }

    public int hashCode() {
        long ht = getTime();
        return (int) ht ^ (int) (ht >> 32);
    }

    /** "EEE MMM dd HH:mm:ss zzz yyyy" in the default zone, in English. */
    public String toString() {
        java.text.SimpleDateFormat f = new java.text.SimpleDateFormat("EEE MMM dd HH:mm:ss zzz yyyy", Locale.US);
        f.setTimeZone(TimeZone.getDefaultRef());
        return f.format(this);
    }

    /** @deprecated */
    public String toLocaleString() {
        return java.text.DateFormat.getDateTimeInstance().format(this);
    }

    /** @deprecated */
    public String toGMTString() {
        java.text.SimpleDateFormat f = new java.text.SimpleDateFormat("d MMM yyyy HH:mm:ss 'GMT'", Locale.US);
        f.setTimeZone(TimeZone.getTimeZone("GMT"));
        return f.format(this);
    }

    /** Java's serial form: the time in milliseconds as block data. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeLong(getTime());
    }

    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        fastTime = s.readLong();
    }

    public java.time.Instant toInstant() {
        return java.time.Instant.ofEpochMilli(getTime());
    }

    public static Date from(java.time.Instant instant) {
        try {
            return new Date(instant.toEpochMilli());
        } catch (ArithmeticException e) {
            throw new IllegalArgumentException(e);
        }
    }
}
