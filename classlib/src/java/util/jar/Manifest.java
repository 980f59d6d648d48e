package java.util.jar;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.LinkedHashMap;
import java.util.Map;

/**
 * A jar manifest: main attributes, then a section per named entry. Lines
 * are "Name: value"; a line that starts with a blank continues the one
 * before; a blank line ends a section. Text is UTF-8. Lines are written at
 * most 72 bytes long.
 */
public class Manifest implements Cloneable {

    private final Attributes main = new Attributes();
    private final Map<String, Attributes> entries = new LinkedHashMap<String, Attributes>();

    public Manifest() {
    }

    public Manifest(InputStream in) throws IOException {
        read(in);
    }

    public Manifest(Manifest man) {
        main.putAll(man.main);
        for (Map.Entry<String, Attributes> e : man.entries.entrySet()) {
            entries.put(e.getKey(), new Attributes(e.getValue()));
        }
    }

    public Attributes getMainAttributes() {
        return main;
    }

    public Map<String, Attributes> getEntries() {
        return entries;
    }

    public Attributes getAttributes(String name) {
        return entries.get(name);
    }

    public void clear() {
        main.clear();
        entries.clear();
    }

    public void read(InputStream is) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        int n;
        while ((n = is.read(buf)) != -1) {
            bytes.write(buf, 0, n);
        }
        byte[] b = bytes.toByteArray();
        String text = new String(kiv.io.Utf8.decode(b, 0, b.length));
        // Split into logical lines, joining continuations.
        java.util.List<String> lines = new java.util.ArrayList<String>();
        int i = 0;
        int lineNumber = 0;
        while (i < text.length()) {
            int end = i;
            while (end < text.length() && text.charAt(end) != '\n' && text.charAt(end) != '\r') {
                end++;
            }
            String line = text.substring(i, end);
            lineNumber++;
            if (end < text.length() && text.charAt(end) == '\r' && end + 1 < text.length() && text.charAt(end + 1) == '\n') {
                end++;
            }
            i = end + 1;
            if (line.startsWith(" ")) {
                if (lines.isEmpty() || lines.get(lines.size() - 1).length() == 0) {
                    throw new IOException("invalid manifest format (line " + lineNumber + ")");
                }
                lines.set(lines.size() - 1, lines.get(lines.size() - 1) + line.substring(1));
            } else {
                lines.add(line);
            }
        }
        Attributes current = main;
        boolean sectionStart = false;
        for (String line : lines) {
            if (line.length() == 0) {
                sectionStart = true;
                continue;
            }
            int colon = line.indexOf(": ");
            if (colon <= 0) {
                throw new IOException("invalid header field");
            }
            String name = line.substring(0, colon);
            String value = line.substring(colon + 2);
            if (sectionStart) {
                if (!name.equalsIgnoreCase("Name")) {
                    throw new IOException("invalid manifest format: a section does not start with Name");
                }
                current = entries.get(value);
                if (current == null) {
                    current = new Attributes();
                    entries.put(value, current);
                }
                sectionStart = false;
                continue;
            }
            try {
                current.putValue(name, value);
            } catch (IllegalArgumentException e) {
                throw new IOException("invalid header field name: " + name);
            }
        }
    }

    public void write(OutputStream out) throws IOException {
        StringBuilder sb = new StringBuilder();
        Object version = main.get(Attributes.Name.MANIFEST_VERSION);
        if (version != null) {
            line(sb, "Manifest-Version", version.toString());
        }
        writeAttributes(sb, main, true);
        sb.append("\r\n");
        for (Map.Entry<String, Attributes> e : entries.entrySet()) {
            line(sb, "Name", e.getKey());
            writeAttributes(sb, e.getValue(), false);
            sb.append("\r\n");
        }
        char[] c = sb.toString().toCharArray();
        byte[] b = kiv.io.Utf8.encode(c, 0, c.length);
        out.write(b, 0, b.length);
        out.flush();
    }

    private static void writeAttributes(StringBuilder sb, Attributes a, boolean skipVersion) {
        for (Map.Entry<Object, Object> e : a.entrySet()) {
            if (skipVersion && Attributes.Name.MANIFEST_VERSION.equals(e.getKey())) {
                continue;
            }
            line(sb, e.getKey().toString(), String.valueOf(e.getValue()));
        }
    }

    // "name: value" broken into lines of at most 72 bytes.
    private static void line(StringBuilder sb, String name, String value) {
        String s = name + ": " + value;
        char[] c = s.toCharArray();
        byte[] b = kiv.io.Utf8.encode(c, 0, c.length);
        int pos = 0;
        boolean first = true;
        while (pos < b.length) {
            int room = first ? 72 : 71;
            int end = Math.min(b.length, pos + room);
            while (end < b.length && end > pos && (b[end] & 0xc0) == 0x80) {
                end--;   // never split a UTF-8 sequence
            }
            if (!first) {
                sb.append(' ');
            }
            sb.append(new String(kiv.io.Utf8.decode(b, pos, end - pos)));
            sb.append("\r\n");
            pos = end;
            first = false;
        }
    }

    public boolean equals(Object o) {
        return o instanceof Manifest && main.equals(((Manifest) o).main) && entries.equals(((Manifest) o).entries);
    }

    public int hashCode() {
        return main.hashCode() + entries.hashCode();
    }

    public Object clone() {
        return new Manifest(this);
    }
}
