package kiv.util;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;

/**
 * The offset rules of one zone of the system's zone database (TZif files
 * under /usr/share/zoneinfo): the recorded transitions, then the POSIX rule
 * of the file's footer for instants after the last one. Times are in
 * milliseconds; offsets in milliseconds east of UTC.
 */
public final class ZoneRules {
    public static final String ZONE_DIRECTORY = "/usr/share/zoneinfo/";

    private long[] transitions = new long[0];      // instants, ascending
    private int[] offsets = new int[1];             // offset from transitions[i] on; offsets[0] before the first
    private boolean[] daylight = new boolean[1];
    private String[] names = {"GMT"};
    // The footer rule.
    private int stdOffset;
    private int dstOffset;
    private String stdName;
    private String dstName;
    private boolean hasRule;
    private boolean ruleHasDst;
    private int[] startRule;    // {kind, month, week, day, timeSeconds} kind 0 Mm.w.d, 1 Jn, 2 n
    private int[] endRule;

    private ZoneRules() {
    }

    /** A zone with one fixed offset. */
    public static ZoneRules fixed(int offsetMillis, String name) {
        ZoneRules z = new ZoneRules();
        z.offsets[0] = offsetMillis;
        z.names[0] = name;
        z.stdOffset = offsetMillis;
        z.stdName = name;
        return z;
    }

    /** The rules of a zone id, or null when the database has no such zone or the file is not readable. */
    public static ZoneRules load(String id) {
        if (id == null || id.length() == 0 || id.length() > 100 || id.startsWith("/") || id.indexOf("..") >= 0) {
            return null;
        }
        for (int i = 0; i < id.length(); i++) {
            char c = id.charAt(i);
            if (!(Character.isLetterOrDigit(c) || c == '/' || c == '_' || c == '-' || c == '+')) {
                return null;
            }
        }
        InputStream in = null;
        try {
            in = new FileInputStream(ZONE_DIRECTORY + id);
            byte[] data = readAll(in);
            return parse(data);
        } catch (IOException e) {
            return null;
        } catch (RuntimeException e) {
            return null;
        } finally {
            if (in != null) {
                try {
                    in.close();
                } catch (IOException e) {
                    // nothing to do
                }
            }
        }
    }

    private static byte[] readAll(InputStream in) throws IOException {
        byte[] buf = new byte[8192];
        int n = 0;
        for (;;) {
            if (n == buf.length) {
                if (buf.length >= 1 << 22) {
                    throw new IOException("zone file too large");
                }
                byte[] bigger = new byte[buf.length * 2];
                System.arraycopy(buf, 0, bigger, 0, n);
                buf = bigger;
            }
            int r = in.read(buf, n, buf.length - n);
            if (r <= 0) {
                break;
            }
            n += r;
        }
        byte[] out = new byte[n];
        System.arraycopy(buf, 0, out, 0, n);
        return out;
    }

    /** Parses TZif data; throws a RuntimeException on malformed data. */
    public static ZoneRules parse(byte[] d) {
        Reader r = new Reader(d);
        if (r.u8() != 'T' || r.u8() != 'Z' || r.u8() != 'i' || r.u8() != 'f') {
            throw new IllegalArgumentException("not a TZif file");
        }
        int version = r.u8();
        r.pos = 20;
        int[] counts = r.counts();
        boolean wide = version >= '2';
        if (wide) {
            // Skip the 32-bit block; the 64-bit block after the second header replaces it.
            r.pos += counts[3] * 5 + counts[4] * 6 + counts[5] + counts[2] * 8 + counts[1] + counts[0];
            r.expect("TZif");
            r.pos += 16;
            counts = r.counts();
        }
        int isutcnt = counts[0], isstdcnt = counts[1], leapcnt = counts[2], timecnt = counts[3];
        int typecnt = counts[4], charcnt = counts[5];
        if (typecnt < 1 || typecnt > 256 || timecnt > 100000 || charcnt > 10000 || leapcnt > 10000) {
            throw new IllegalArgumentException("bad counts");
        }
        long[] times = new long[timecnt];
        for (int i = 0; i < timecnt; i++) {
            times[i] = wide ? r.s64() : r.s32();
        }
        int[] index = new int[timecnt];
        for (int i = 0; i < timecnt; i++) {
            index[i] = r.u8();
            if (index[i] >= typecnt) {
                throw new IllegalArgumentException("bad type index");
            }
        }
        int[] typeOffset = new int[typecnt];
        boolean[] typeDst = new boolean[typecnt];
        int[] typeName = new int[typecnt];
        for (int i = 0; i < typecnt; i++) {
            typeOffset[i] = r.s32();
            typeDst[i] = r.u8() != 0;
            typeName[i] = r.u8();
        }
        byte[] chars = r.bytes(charcnt);
        r.pos += leapcnt * (wide ? 12 : 8) + isstdcnt + isutcnt;
        ZoneRules z = new ZoneRules();
        z.transitions = new long[timecnt];
        z.offsets = new int[timecnt + 1];
        z.daylight = new boolean[timecnt + 1];
        z.names = new String[timecnt + 1];
        // Before the first transition: the first standard type (type 0 by convention).
        int first = 0;
        z.offsets[0] = typeOffset[first] * 1000;
        z.daylight[0] = typeDst[first];
        z.names[0] = nameAt(chars, typeName[first]);
        for (int i = 0; i < timecnt; i++) {
            z.transitions[i] = times[i] * 1000;
            int t = index[i];
            z.offsets[i + 1] = typeOffset[t] * 1000;
            z.daylight[i + 1] = typeDst[t];
            z.names[i + 1] = nameAt(chars, typeName[t]);
        }
        z.stdOffset = z.offsets[z.transitions.length];
        z.stdName = z.names[z.transitions.length];
        for (int i = z.transitions.length; i >= 0; i--) {
            if (!z.daylight[i]) {
                z.stdOffset = z.offsets[i];
                z.stdName = z.names[i];
                break;
            }
        }
        if (wide && r.pos < d.length && d[r.pos] == '\n') {
            int end = r.pos + 1;
            while (end < d.length && d[end] != '\n') {
                end++;
            }
            String footer = latin1(d, r.pos + 1, end - r.pos - 1);
            try {
                z.parseRule(footer);
            } catch (RuntimeException e) {
                z.hasRule = false;
            }
        }
        return z;
    }

    /**
     * These rules with instants before 1900 taking the offset in force in
     * 1900: java.util's zones do not use the local mean time of earlier years.
     */
    public ZoneRules from1900() {
        ZoneRules z = copy();
        z.dropBefore(-2208988800000L);
        return z;
    }

    private ZoneRules copy() {
        ZoneRules z = new ZoneRules();
        z.transitions = transitions;
        z.offsets = offsets;
        z.daylight = daylight;
        z.names = names;
        z.stdOffset = stdOffset;
        z.dstOffset = dstOffset;
        z.stdName = stdName;
        z.dstName = dstName;
        z.hasRule = hasRule;
        z.ruleHasDst = ruleHasDst;
        z.startRule = startRule;
        z.endRule = endRule;
        return z;
    }

    private void dropBefore(long limit) {
        int first = index(limit);
        if (first <= 0) {
            return;
        }
        int keep = transitions.length - first;
        long[] t = new long[keep];
        System.arraycopy(transitions, first, t, 0, keep);
        int[] o = new int[keep + 1];
        System.arraycopy(offsets, first, o, 0, keep + 1);
        boolean[] dl = new boolean[keep + 1];
        System.arraycopy(daylight, first, dl, 0, keep + 1);
        String[] n = new String[keep + 1];
        System.arraycopy(names, first, n, 0, keep + 1);
        transitions = t;
        offsets = o;
        daylight = dl;
        names = n;
    }

    private static String nameAt(byte[] chars, int at) {
        if (at >= chars.length) {
            return "";
        }
        int end = at;
        while (end < chars.length && chars[end] != 0) {
            end++;
        }
        return latin1(chars, at, end - at);
    }

    private static String latin1(byte[] b, int off, int len) {
        char[] c = new char[len];
        for (int i = 0; i < len; i++) {
            c[i] = (char) (b[off + i] & 0xFF);
        }
        return new String(c);
    }

    // ---- the POSIX TZ rule: std offset [dst [offset] [,start[/time],end[/time]]] ----

    private void parseRule(String rule) {
        if (rule.length() == 0) {
            return;
        }
        int[] p = {0};
        String std = ruleName(rule, p);
        int stdOff = -ruleTime(rule, p);
        hasRule = true;
        stdName = std;
        stdOffset = stdOff * 1000;
        if (p[0] >= rule.length()) {
            return;
        }
        String dst = ruleName(rule, p);
        int dstOff = stdOff + 3600;
        if (p[0] < rule.length() && rule.charAt(p[0]) != ',') {
            dstOff = -ruleTime(rule, p);
        }
        if (p[0] >= rule.length() || rule.charAt(p[0]) != ',') {
            throw new IllegalArgumentException("rule without dates");
        }
        p[0]++;
        int[] start = ruleDate(rule, p);
        if (p[0] >= rule.length() || rule.charAt(p[0]) != ',') {
            throw new IllegalArgumentException("rule without end");
        }
        p[0]++;
        int[] end = ruleDate(rule, p);
        dstName = dst;
        dstOffset = dstOff * 1000;
        startRule = start;
        endRule = end;
        ruleHasDst = true;
    }

    private static String ruleName(String s, int[] p) {
        int start = p[0];
        if (start < s.length() && s.charAt(start) == '<') {
            int close = s.indexOf('>', start);
            if (close < 0) {
                throw new IllegalArgumentException("unclosed name");
            }
            p[0] = close + 1;
            return s.substring(start + 1, close);
        }
        int i = start;
        while (i < s.length() && Character.isLetter(s.charAt(i))) {
            i++;
        }
        if (i - start < 3) {
            throw new IllegalArgumentException("short name");
        }
        p[0] = i;
        return s.substring(start, i);
    }

    // [+-]hh[:mm[:ss]] in seconds.
    private static int ruleTime(String s, int[] p) {
        int sign = 1;
        if (p[0] < s.length() && (s.charAt(p[0]) == '+' || s.charAt(p[0]) == '-')) {
            sign = s.charAt(p[0]) == '-' ? -1 : 1;
            p[0]++;
        }
        int total = 0;
        int unit = 3600;
        for (int part = 0; part < 3; part++) {
            int start = p[0];
            int v = 0;
            while (p[0] < s.length() && Character.isDigit(s.charAt(p[0])) && p[0] - start < 3) {
                v = v * 10 + (s.charAt(p[0]) - '0');
                p[0]++;
            }
            if (p[0] == start) {
                throw new IllegalArgumentException("missing number");
            }
            total += v * unit;
            unit /= 60;
            if (part < 2 && p[0] < s.length() && s.charAt(p[0]) == ':') {
                p[0]++;
            } else {
                break;
            }
        }
        return sign * total;
    }

    private static int ruleNumber(String s, int[] p) {
        int start = p[0];
        int v = 0;
        while (p[0] < s.length() && Character.isDigit(s.charAt(p[0])) && p[0] - start < 4) {
            v = v * 10 + (s.charAt(p[0]) - '0');
            p[0]++;
        }
        if (p[0] == start) {
            throw new IllegalArgumentException("missing number");
        }
        return v;
    }

    private static int[] ruleDate(String s, int[] p) {
        int[] r = new int[5];
        char c = s.charAt(p[0]);
        if (c == 'M') {
            p[0]++;
            r[0] = 0;
            r[1] = ruleNumber(s, p);
            expect(s, p, '.');
            r[2] = ruleNumber(s, p);
            expect(s, p, '.');
            r[3] = ruleNumber(s, p);
            if (r[1] < 1 || r[1] > 12 || r[2] < 1 || r[2] > 5 || r[3] > 6) {
                throw new IllegalArgumentException("bad date");
            }
        } else if (c == 'J') {
            p[0]++;
            r[0] = 1;
            r[3] = ruleNumber(s, p);
        } else {
            r[0] = 2;
            r[3] = ruleNumber(s, p);
        }
        r[4] = 7200;
        if (p[0] < s.length() && s.charAt(p[0]) == '/') {
            p[0]++;
            r[4] = ruleTime(s, p);
        }
        return r;
    }

    private static void expect(String s, int[] p, char c) {
        if (p[0] >= s.length() || s.charAt(p[0]) != c) {
            throw new IllegalArgumentException("expected " + c);
        }
        p[0]++;
    }

    // The local (wall) time of a rule date in a year, in ms since the epoch, as if it were UTC.
    private static long ruleLocal(int[] rule, long year) {
        long day;
        if (rule[0] == 0) {
            int month = rule[1];
            long firstDay = CivilDate.toEpochDay(year, month, 1);
            int dow = CivilDate.dayOfWeek(firstDay) - 1;
            long d = firstDay + ((rule[3] - dow + 7) % 7) + 7L * (rule[2] - 1);
            long last = CivilDate.toEpochDay(year, month, CivilDate.monthLength(year, month));
            while (d > last) {
                d -= 7;
            }
            day = d;
        } else if (rule[0] == 1) {
            int n = rule[3];
            day = CivilDate.toEpochDay(year, 1, 1) + n - 1;
            if (CivilDate.isLeap(year) && n >= 60) {
                day++;
            }
        } else {
            day = CivilDate.toEpochDay(year, 1, 1) + rule[3];
        }
        return day * 86400000L + rule[4] * 1000L;
    }

    private long lastTransition() {
        return transitions.length == 0 ? Long.MIN_VALUE : transitions[transitions.length - 1];
    }

    private boolean ruleApplies(long utc) {
        return hasRule && utc >= lastTransition();
    }

    // Whether the footer rule puts an instant in daylight time.
    private boolean ruleDaylight(long utc) {
        if (!ruleHasDst) {
            return false;
        }
        long year = CivilDate.fromEpochDay(Math.floorDiv(utc + stdOffset, 86400000L))[0];
        long start = ruleLocal(startRule, year) - stdOffset;
        long end = ruleLocal(endRule, year) - dstOffset;
        if (start < end) {
            return utc >= start && utc < end;
        }
        // Southern hemisphere: daylight time spans the turn of the year.
        return !(utc >= end && utc < start);
    }

    private int index(long utc) {
        int lo = 0, hi = transitions.length - 1, found = -1;
        while (lo <= hi) {
            int mid = (lo + hi) >>> 1;
            if (transitions[mid] <= utc) {
                found = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return found + 1;
    }

    /** The offset from UTC at an instant. */
    public int getOffset(long utc) {
        if (ruleApplies(utc)) {
            return ruleDaylight(utc) ? dstOffset : stdOffset;
        }
        return offsets[index(utc)];
    }

    public boolean inDaylightTime(long utc) {
        if (ruleApplies(utc)) {
            return ruleDaylight(utc);
        }
        return daylight[index(utc)];
    }

    /** The zone's abbreviation at an instant ("CEST"). */
    public String nameAt(long utc) {
        if (ruleApplies(utc)) {
            return ruleDaylight(utc) ? dstName : stdName;
        }
        return names[index(utc)];
    }

    /**
     * The offset that applies to a wall-clock time (local millis as if UTC).
     * A time in a gap counts with the offset before the change (so it lands
     * after the gap); a time that occurs twice counts with the offset after
     * the change (the later of the two).
     */
    public int getOffsetForLocal(long local) {
        return getOffsetForLocal(local, false);
    }

    /**
     * As getOffsetForLocal(local), except that with `preferEarlier` a time
     * that occurs twice counts with the offset before the change (the earlier
     * of the two instants), as java.time resolves it.
     */
    public int getOffsetForLocal(long local, boolean preferEarlier) {
        // Try the offsets around the instant; take the one after a change when the wall time reached it.
        int guess = getOffset(local - stdOffset);
        int before = getOffset(local - guess - 6 * 3600000L);
        int after = getOffset(local - guess + 6 * 3600000L);
        if (before == after) {
            return before;
        }
        // A change lies near: find the change instant by bisection on [local - guess - 6h, local - guess + 6h].
        long lo = local - guess - 6 * 3600000L, hi = local - guess + 6 * 3600000L;
        while (hi - lo > 1000) {
            long mid = lo + (hi - lo) / 2;
            if (getOffset(mid) == before) {
                lo = mid;
            } else {
                hi = mid;
            }
        }
        long change = hi;
        if (preferEarlier && before > after && local < change + before) {
            return before;
        }
        return local >= change + after ? after : before;
    }

    /** The instant of the next change of offset after `utc`, or Long.MIN_VALUE when none is recorded. */
    public long nextTransition(long utc) {
        int i = index(utc);
        return i < transitions.length ? transitions[i] : Long.MIN_VALUE;
    }

    /** The standard offset now in force (the footer rule's, else the last standard offset). */
    public int getRawOffset() {
        return stdOffset;
    }

    public boolean observesDaylightTime() {
        if (ruleHasDst) {
            return true;
        }
        long now = System.currentTimeMillis();
        for (int i = transitions.length - 1; i >= 0 && transitions[i] > now; i--) {
            if (daylight[i + 1]) {
                return true;
            }
        }
        return false;
    }

    public int getDSTSavings() {
        if (ruleHasDst) {
            return dstOffset - stdOffset;
        }
        return observesDaylightTime() ? 3600000 : 0;
    }

    /** The abbreviations for standard and daylight time as the zone uses them most recently. */
    public String standardName() {
        return stdName;
    }

    public String daylightName() {
        if (dstName != null) {
            return dstName;
        }
        for (int i = names.length - 1; i >= 0; i--) {
            if (daylight[i]) {
                return names[i];
            }
        }
        return null;
    }

    public boolean sameRules(ZoneRules o) {
        return o != null && java.util.Arrays.equals(transitions, o.transitions)
            && java.util.Arrays.equals(offsets, o.offsets) && stdOffset == o.stdOffset
            && dstOffset == o.dstOffset && ruleHasDst == o.ruleHasDst
            && java.util.Arrays.equals(startRule, o.startRule) && java.util.Arrays.equals(endRule, o.endRule);
    }

    /** A bounds-checked big-endian reader; running past the end raises. */
    private static final class Reader {
        final byte[] d;
        int pos;

        Reader(byte[] d) {
            this.d = d;
        }

        int u8() {
            if (pos >= d.length) {
                throw new IllegalArgumentException("truncated");
            }
            return d[pos++] & 0xFF;
        }

        int s32() {
            return (u8() << 24) | (u8() << 16) | (u8() << 8) | u8();
        }

        long s64() {
            return ((long) s32() << 32) | (s32() & 0xFFFFFFFFL);
        }

        int[] counts() {
            int[] c = new int[6];
            for (int i = 0; i < 6; i++) {
                c[i] = s32();
                if (c[i] < 0 || c[i] > 1000000) {
                    throw new IllegalArgumentException("bad count");
                }
            }
            return c;
        }

        byte[] bytes(int n) {
            if (n < 0 || pos + n > d.length) {
                throw new IllegalArgumentException("truncated");
            }
            byte[] out = new byte[n];
            System.arraycopy(d, pos, out, 0, n);
            pos += n;
            return out;
        }

        void expect(String magic) {
            for (int i = 0; i < magic.length(); i++) {
                if (u8() != magic.charAt(i)) {
                    throw new IllegalArgumentException("bad magic");
                }
            }
        }
    }
}
