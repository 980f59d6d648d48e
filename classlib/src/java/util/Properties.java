package java.util;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.io.Reader;

/** String keys and values, with defaults and the simple "key=value" file form. */
public class Properties extends Hashtable<Object, Object> {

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
                key.append(unescape(s.charAt(++i)));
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
}
