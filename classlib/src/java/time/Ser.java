package java.time;

import java.io.DataInput;
import java.io.DataOutput;
import java.io.Externalizable;
import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInput;
import java.io.ObjectOutput;
import java.io.StreamCorruptedException;

/**
 * The stream form of the date and time values: a type byte, then the
 * value's fields in a compact binary layout. Each value class writes itself
 * as one of these (writeReplace) and refuses to be read any other way.
 */
final class Ser implements Externalizable {
    private static final long serialVersionUID = -7683839454370182990L;

    static final byte DURATION_TYPE = 1;
    static final byte INSTANT_TYPE = 2;
    static final byte LOCAL_DATE_TYPE = 3;
    static final byte LOCAL_TIME_TYPE = 4;
    static final byte LOCAL_DATE_TIME_TYPE = 5;
    static final byte ZONE_DATE_TIME_TYPE = 6;
    static final byte ZONE_REGION_TYPE = 7;
    static final byte ZONE_OFFSET_TYPE = 8;
    static final byte OFFSET_DATE_TIME_TYPE = 10;
    static final byte YEAR_TYPE = 11;
    static final byte PERIOD_TYPE = 14;

    private byte type;
    private Object object;

    /** For reading: the stream fills it in. */
    public Ser() {
    }

    Ser(byte type, Object object) {
        this.type = type;
        this.object = object;
    }

    public void writeExternal(ObjectOutput out) throws IOException {
        out.writeByte(type);
        write(type, object, out);
    }

    public void readExternal(ObjectInput in) throws IOException, ClassNotFoundException {
        type = in.readByte();
        object = read(type, in);
    }

    private Object readResolve() {
        return object;
    }

    /** The value's fields, without the type byte. */
    static void write(byte type, Object o, DataOutput out) throws IOException {
        switch (type) {
            case DURATION_TYPE:
                out.writeLong(((Duration) o).getSeconds());
                out.writeInt(((Duration) o).getNano());
                break;
            case INSTANT_TYPE:
                out.writeLong(((Instant) o).getEpochSecond());
                out.writeInt(((Instant) o).getNano());
                break;
            case LOCAL_DATE_TYPE:
                writeDate((LocalDate) o, out);
                break;
            case LOCAL_TIME_TYPE:
                writeTime((LocalTime) o, out);
                break;
            case LOCAL_DATE_TIME_TYPE:
                writeDate(((LocalDateTime) o).toLocalDate(), out);
                writeTime(((LocalDateTime) o).toLocalTime(), out);
                break;
            case ZONE_DATE_TIME_TYPE: {
                ZonedDateTime z = (ZonedDateTime) o;
                write(LOCAL_DATE_TIME_TYPE, z.toLocalDateTime(), out);
                writeOffset(z.getOffset(), out);
                writeZone(z.getZone(), out);
                break;
            }
            case ZONE_REGION_TYPE:
                out.writeUTF(((ZoneId) o).getId());
                break;
            case ZONE_OFFSET_TYPE:
                writeOffset((ZoneOffset) o, out);
                break;
            case OFFSET_DATE_TIME_TYPE:
                write(LOCAL_DATE_TIME_TYPE, ((OffsetDateTime) o).toLocalDateTime(), out);
                writeOffset(((OffsetDateTime) o).getOffset(), out);
                break;
            case YEAR_TYPE:
                out.writeInt(((Year) o).getValue());
                break;
            case PERIOD_TYPE:
                out.writeInt(((Period) o).getYears());
                out.writeInt(((Period) o).getMonths());
                out.writeInt(((Period) o).getDays());
                break;
            default:
                throw new java.io.InvalidClassException("Unknown serialized type");
        }
    }

    static Object read(byte type, DataInput in) throws IOException {
        try {
            switch (type) {
                case DURATION_TYPE:
                    return Duration.ofSeconds(in.readLong(), in.readInt());
                case INSTANT_TYPE:
                    return Instant.ofEpochSecond(in.readLong(), in.readInt());
                case LOCAL_DATE_TYPE:
                    return readDate(in);
                case LOCAL_TIME_TYPE:
                    return readTime(in);
                case LOCAL_DATE_TIME_TYPE:
                    return LocalDateTime.of(readDate(in), readTime(in));
                case ZONE_DATE_TIME_TYPE: {
                    LocalDateTime dateTime = LocalDateTime.of(readDate(in), readTime(in));
                    ZoneOffset offset = readOffset(in);
                    ZoneId zone = readZone(in);
                    return ZonedDateTime.ofInstant(dateTime, offset, zone);
                }
                case ZONE_REGION_TYPE:
                    return ZoneId.of(in.readUTF());
                case ZONE_OFFSET_TYPE:
                    return readOffset(in);
                case OFFSET_DATE_TIME_TYPE:
                    return OffsetDateTime.of(LocalDateTime.of(readDate(in), readTime(in)), readOffset(in));
                case YEAR_TYPE:
                    return Year.of(in.readInt());
                case PERIOD_TYPE:
                    return Period.of(in.readInt(), in.readInt(), in.readInt());
                default:
                    throw new StreamCorruptedException("Unknown serialized type");
            }
        } catch (DateTimeException | ArithmeticException e) {
            InvalidObjectException failure = new InvalidObjectException("Invalid serialized value");
            failure.initCause(e);
            throw failure;
        }
    }

    private static void writeDate(LocalDate d, DataOutput out) throws IOException {
        out.writeInt(d.getYear());
        out.writeByte(d.getMonthValue());
        out.writeByte(d.getDayOfMonth());
    }

    private static LocalDate readDate(DataInput in) throws IOException {
        int year = in.readInt();
        int month = in.readByte();
        int day = in.readByte();
        return LocalDate.of(year, month, day);
    }

    /** Trailing zero parts are left out; the last part written is stored complemented. */
    private static void writeTime(LocalTime t, DataOutput out) throws IOException {
        int hour = t.getHour();
        int minute = t.getMinute();
        int second = t.getSecond();
        int nano = t.getNano();
        if (nano == 0) {
            if (second == 0) {
                if (minute == 0) {
                    out.writeByte(~hour);
                } else {
                    out.writeByte(hour);
                    out.writeByte(~minute);
                }
            } else {
                out.writeByte(hour);
                out.writeByte(minute);
                out.writeByte(~second);
            }
        } else {
            out.writeByte(hour);
            out.writeByte(minute);
            out.writeByte(second);
            out.writeInt(nano);
        }
    }

    private static LocalTime readTime(DataInput in) throws IOException {
        int hour = in.readByte();
        int minute = 0;
        int second = 0;
        int nano = 0;
        if (hour < 0) {
            hour = ~hour;
        } else {
            minute = in.readByte();
            if (minute < 0) {
                minute = ~minute;
            } else {
                second = in.readByte();
                if (second < 0) {
                    second = ~second;
                } else {
                    nano = in.readInt();
                }
            }
        }
        return LocalTime.of(hour, minute, second, nano);
    }

    /** Whole quarter hours in one byte; anything else as 127 and the seconds. */
    private static void writeOffset(ZoneOffset offset, DataOutput out) throws IOException {
        int seconds = offset.getTotalSeconds();
        int quarters = seconds % 900 == 0 ? seconds / 900 : 127;
        out.writeByte(quarters);
        if (quarters == 127) {
            out.writeInt(seconds);
        }
    }

    private static ZoneOffset readOffset(DataInput in) throws IOException {
        int quarters = in.readByte();
        return ZoneOffset.ofTotalSeconds(quarters == 127 ? in.readInt() : quarters * 900);
    }

    private static void writeZone(ZoneId zone, DataOutput out) throws IOException {
        if (zone instanceof ZoneOffset) {
            out.writeByte(ZONE_OFFSET_TYPE);
            writeOffset((ZoneOffset) zone, out);
        } else {
            out.writeByte(ZONE_REGION_TYPE);
            out.writeUTF(zone.getId());
        }
    }

    private static ZoneId readZone(DataInput in) throws IOException {
        byte type = in.readByte();
        if (type == ZONE_OFFSET_TYPE) {
            return readOffset(in);
        }
        if (type == ZONE_REGION_TYPE) {
            return ZoneId.of(in.readUTF());
        }
        throw new StreamCorruptedException("Invalid zone type");
    }
}
