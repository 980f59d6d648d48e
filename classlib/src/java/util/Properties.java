package java.util;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.io.Reader;

/** String keys and values, with defaults and the simple "key=value" file form. */
public class Properties extends Hashtable<Object, Object> {
    private static final long serialVersionUID = 4112578634029874840L;

    protected Properties defaults;

    public Properties() {
    }

    public Properties(Properties defaults) {
        this.defaults = defaults;
    }

    public Object setProperty(String key, String value) {
        return put(key, value);
    }

    public String getProperty(String key) {
        Object v = get(key);
        if (v instanceof String) {
            return (String) v;
        }
        return defaults != null ? defaults.getProperty(key) : null;
    }

    public String getProperty(String key, String defaultValue) {
        String v = getProperty(key);
        return v == null ? defaultValue : v;
    }

    public Enumeration<?> propertyNames() {
        return Collections.enumeration(stringPropertyNames());
    }

    public Set<String> stringPropertyNames() {
        TreeSet<String> names = new TreeSet<String>();
        if (defaults != null) {
            names.addAll(defaults.stringPropertyNames());
        }
        for (Iterator<Map.Entry<Object, Object>> it = entrySet().iterator(); it.hasNext();) {
            Map.Entry<Object, Object> e = it.next();
            if (e.getKey() instanceof String && e.getValue() instanceof String) {
                names.add((String) e.getKey());
            }
        }
        return names;
    }

    public void load(InputStream in) throws IOException {
        load(new InputStreamReader(in, "ISO-8859-1"));
    }

    /** Reads "key=value", "key: value" and "key value" lines; # and ! start comments. */
    public void load(Reader reader) throws IOException {
        BufferedReader in = new BufferedReader(reader);
        String line;
        StringBuilder logical = new StringBuilder();
        while ((line = in.readLine()) != null) {
            String trimmed = line.trim();
            if (logical.length() == 0 && (trimmed.length() == 0 || trimmed.charAt(0) == '#' || trimmed.charAt(0) == '!')) {
                continue;
            }
            int backslashes = 0;
            for (int i = line.length() - 1; i >= 0 && line.charAt(i) == '\\'; i--) {
                backslashes++;
            }
            // Leading blanks never belong to a key or a continued value; trailing ones do.
            int start = 0;
            while (start < line.length() && (line.charAt(start) == ' ' || line.charAt(start) == '\t' || line.charAt(start) == '\f')) {
                start++;
            }
            line = line.substring(start);
            if (backslashes % 2 == 1) {
                logical.append(line, 0, line.length() - 1);
                continue;
            }
            logical.append(line);
            addLine(logical.toString());
            logical.setLength(0);
        }
        if (logical.length() > 0) {
            addLine(logical.toString());
        }
    }

    private void addLine(String s) {
        int i = 0;
        int n = s.length();
        StringBuilder key = new StringBuilder();
        while (i < n) {
            char c = s.charAt(i);
            if (c == '\\' && i + 1 < n) {
                char e = s.charAt(++i);
                if (e == 'u' && i + 4 < n) {
                    key.append((char) Integer.parseInt(s.substring(i + 1, i + 5), 16));
                    i += 5;
                    continue;
                }
                key.append(unescape(e));
                i++;
                continue;
            }
            if (c == '=' || c == ':' || c == ' ' || c == '\t') {
                break;
            }
            key.append(c);
            i++;
        }
        while (i < n && (s.charAt(i) == ' ' || s.charAt(i) == '\t')) {
            i++;
        }
        if (i < n && (s.charAt(i) == '=' || s.charAt(i) == ':')) {
            i++;
        }
        while (i < n && (s.charAt(i) == ' ' || s.charAt(i) == '\t')) {
            i++;
        }
        StringBuilder value = new StringBuilder();
        while (i < n) {
            char c = s.charAt(i);
            if (c == '\\' && i + 1 < n) {
                char e = s.charAt(++i);
                if (e == 'u' && i + 4 < n) {
                    value.append((char) Integer.parseInt(s.substring(i + 1, i + 5), 16));
                    i += 5;
                    continue;
                }
                value.append(unescape(e));
                i++;
                continue;
            }
            value.append(c);
            i++;
        }
        put(key.toString(), value.toString());
    }

    private static char unescape(char c) {
        switch (c) {
            case 't':
                return '\t';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 'f':
                return '\f';
            default:
                return c;
        }
    }

    /** Writes the properties as ISO-8859-1 text, characters outside it as \\uXXXX escapes. */
    public void store(java.io.OutputStream out, String comments) throws IOException {
        java.io.Writer w = new java.io.OutputStreamWriter(out, "ISO-8859-1");
        store(w, comments, true);
    }

    public void store(java.io.Writer writer, String comments) throws IOException {
        store(writer, comments, false);
    }

    @Deprecated
    public void save(java.io.OutputStream out, String comments) {
        try {
            store(out, comments);
        } catch (IOException e) {
            // save has always ignored write errors.
        }
    }

    private void store(java.io.Writer w, String comments, boolean escUnicode) throws IOException {
        if (comments != null) {
            writeComments(w, comments);
        }
        w.write("#" + dateText(System.currentTimeMillis()) + "\n");
        synchronized (this) {
            for (Iterator<Map.Entry<Object, Object>> it = entrySet().iterator(); it.hasNext();) {
                Map.Entry<Object, Object> e = it.next();
                String key = (String) e.getKey();
                String value = (String) e.getValue();
                w.write(escape(key, true, escUnicode) + "=" + escape(value, false, escUnicode) + "\n");
            }
        }
        w.flush();
    }

    private static void writeComments(java.io.Writer w, String comments) throws IOException {
        StringBuilder sb = new StringBuilder("#");
        int n = comments.length();
        for (int i = 0; i < n; i++) {
            char c = comments.charAt(i);
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < n && comments.charAt(i + 1) == '\n') {
                    i++;
                }
                sb.append('\n');
                if (i + 1 < n && comments.charAt(i + 1) != '#' && comments.charAt(i + 1) != '!') {
                    sb.append('#');
                }
            } else if (c > 0xFF) {
                sb.append(unicodeEscape(c));
            } else {
                sb.append(c);
            }
        }
        w.write(sb.append('\n').toString());
    }

    private static String unicodeEscape(char c) {
        String h = Integer.toHexString(c).toUpperCase();
        return "\\u" + "0000".substring(h.length()) + h;
    }

    /** A key or value as Java's store writes it. */
    private static String escape(String s, boolean isKey, boolean escUnicode) {
        StringBuilder sb = new StringBuilder(s.length() * 2);
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            switch (c) {
                case ' ':
                    if (i == 0 || isKey) {
                        sb.append('\\');
                    }
                    sb.append(' ');
                    break;
                case '\t': sb.append("\\t"); break;
                case '\n': sb.append("\\n"); break;
                case '\r': sb.append("\\r"); break;
                case '\f': sb.append("\\f"); break;
                case '=': case ':': case '#': case '!': case '\\':
                    sb.append('\\').append(c);
                    break;
                default:
                    if ((c < 0x20 || c > 0x7E) && escUnicode) {
                        sb.append(unicodeEscape(c));
                    } else {
                        sb.append(c);
                    }
                    break;
            }
        }
        return sb.toString();
    }

    /** The time as Date.toString words it ("Tue Dec 15 12:00:00 UTC 2026"), in UTC. */
    static String dateText(long millis) {
        long seconds = Math.floorDiv(millis, 1000L);
        long days = Math.floorDiv(seconds, 86400L);
        int secondOfDay = (int) (seconds - days * 86400L);
        String[] dayNames = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
        String[] months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        String dayName = dayNames[(int) Math.floorMod(days, 7L)];
        // Civil date from days since 1970-01-01.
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
        return dayName + " " + months[(int) m - 1] + " " + two(d) + " " + two(secondOfDay / 3600) + ":"
                + two(secondOfDay / 60 % 60) + ":" + two(secondOfDay % 60) + " UTC " + y;
    }

    private static String two(long v) {
        return v < 10 ? "0" + v : String.valueOf(v);
    }

    public void list(PrintStream out) {
        out.println("-- listing properties --");
        for (Iterator<String> it = stringPropertyNames().iterator(); it.hasNext();) {
            String key = it.next();
            String value = getProperty(key);
            if (value.length() > 40) {
                value = value.substring(0, 37) + "...";
            }
            out.println(key + "=" + value);
        }
    }

    /**
     * The stream form Java gives properties: a table length fitted to the
     * count, a load factor of 0.75, then the keys and values in the reverse
     * of a concurrent hash map's bucket order (buckets of spread hash codes,
     * 16 to start with, doubled at three quarters full). Entries whose keys
     * share a bucket keep this table's order.
     */
    void writeHashtable(java.io.ObjectOutputStream out) throws java.io.IOException {
        Object[] keys;
        Object[] values;
        synchronized (this) {
            keys = new Object[size()];
            values = new Object[keys.length];
            int i = 0;
            for (Map.Entry<Object, Object> e : entrySet()) {
                keys[i] = e.getKey();
                values[i++] = e.getValue();
            }
        }
        int count = keys.length;
        int buckets = 16;
        while (count >= buckets - (buckets >>> 2)) {
            buckets <<= 1;
        }
        Integer[] order = new Integer[count];
        final int[] bucket = new int[count];
        for (int i = 0; i < count; i++) {
            int h = keys[i].hashCode();
            bucket[i] = ((h ^ (h >>> 16)) & 0x7fffffff) & (buckets - 1);
            order[i] = Integer.valueOf(i);
        }
        Arrays.sort(order, new Comparator<Integer>() {
            public int compare(Integer a, Integer b) {
                return Integer.compare(bucket[a.intValue()], bucket[b.intValue()]);
            }
        });
        float loadFactor = 0.75f;
        int length = (int) (count / loadFactor) + (count / 20) + 3;
        if (length > count && (length & 1) == 0) {
            length--;
        }
        synchronized (this) {
            defaultWriteHashtable(out, length, loadFactor);
        }
        out.writeInt(length);
        out.writeInt(count);
        for (int i = count - 1; i >= 0; i--) {
            int at = order[i].intValue();
            out.writeObject(keys[at]);
            out.writeObject(values[at]);
        }
    }
}
