package java.nio.file;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

/** The paths of this system: "/" separates names; repeated and trailing "/" are dropped. */
final class UnixPath implements Path {

    private final String text;
    private String[] names;

    private UnixPath(String text) {
        this.text = text;
    }

    static UnixPath parse(String input) {
        int nul = input.indexOf('\0');
        if (nul >= 0) {
            throw new InvalidPathException(input, "Nul character not allowed", nul);
        }
        StringBuilder sb = new StringBuilder(input.length());
        char prev = 0;
        for (int i = 0; i < input.length(); i++) {
            char c = input.charAt(i);
            if (c == '/' && prev == '/') {
                continue;
            }
            sb.append(c);
            prev = c;
        }
        if (sb.length() > 1 && sb.charAt(sb.length() - 1) == '/') {
            sb.setLength(sb.length() - 1);
        }
        return new UnixPath(sb.toString());
    }

    private String[] names() {
        if (names == null) {
            List<String> parts = new ArrayList<String>();
            int start = isAbsolute() ? 1 : 0;
            if (text.length() > start) {
                int i = start;
                while (i <= text.length()) {
                    int j = text.indexOf('/', i);
                    if (j < 0) {
                        j = text.length();
                    }
                    parts.add(text.substring(i, j));
                    i = j + 1;
                }
            } else if (text.length() == 0) {
                parts.add("");
            }
            names = parts.toArray(new String[parts.size()]);
        }
        return names;
    }

    private static UnixPath join(boolean absolute, List<String> parts, int from, int to) {
        StringBuilder sb = new StringBuilder();
        if (absolute) {
            sb.append('/');
        }
        for (int i = from; i < to; i++) {
            if (i > from) {
                sb.append('/');
            }
            sb.append(parts.get(i));
        }
        return new UnixPath(sb.toString());
    }

    private List<String> nameList() {
        List<String> l = new ArrayList<String>();
        for (String n : names()) {
            l.add(n);
        }
        return l;
    }

    public boolean isAbsolute() {
        return text.startsWith("/");
    }

    public Path getRoot() {
        return isAbsolute() ? new UnixPath("/") : null;
    }

    public Path getFileName() {
        if (text.equals("/")) {
            return null;
        }
        String[] n = names();
        return new UnixPath(n[n.length - 1]);
    }

    public Path getParent() {
        String[] n = names();
        if (n.length == 0 || (n.length == 1 && !isAbsolute())) {
            return null;
        }
        if (n.length == 1) {
            return new UnixPath("/");
        }
        return join(isAbsolute(), nameList(), 0, n.length - 1);
    }

    public int getNameCount() {
        return names().length;
    }

    public Path getName(int index) {
        String[] n = names();
        if (index < 0 || index >= n.length) {
            throw new IllegalArgumentException();
        }
        return new UnixPath(n[index]);
    }

    public Path subpath(int beginIndex, int endIndex) {
        String[] n = names();
        if (beginIndex < 0 || beginIndex >= n.length || endIndex > n.length || beginIndex >= endIndex) {
            throw new IllegalArgumentException();
        }
        return join(false, nameList(), beginIndex, endIndex);
    }

    public boolean startsWith(Path other) {
        UnixPath o = (UnixPath) other;
        if (o.isAbsolute() != isAbsolute()) {
            return false;
        }
        String[] a = names(), b = o.names();
        if (o.text.equals("/")) {
            return isAbsolute();
        }
        if (b.length > a.length) {
            return false;
        }
        for (int i = 0; i < b.length; i++) {
            if (!a[i].equals(b[i])) {
                return false;
            }
        }
        return true;
    }

    public boolean startsWith(String other) {
        return startsWith(parse(other));
    }

    public boolean endsWith(Path other) {
        UnixPath o = (UnixPath) other;
        if (o.isAbsolute()) {
            return o.text.equals(text);
        }
        String[] a = names(), b = o.names();
        if (b.length > a.length) {
            return false;
        }
        for (int i = 0; i < b.length; i++) {
            if (!a[a.length - b.length + i].equals(b[i])) {
                return false;
            }
        }
        return true;
    }

    public boolean endsWith(String other) {
        return endsWith(parse(other));
    }

    public Path normalize() {
        List<String> out = new ArrayList<String>();
        for (String n : names()) {
            if (n.equals(".") || n.length() == 0) {
                continue;
            }
            if (n.equals("..") && !out.isEmpty() && !out.get(out.size() - 1).equals("..")) {
                out.remove(out.size() - 1);
            } else if (n.equals("..") && isAbsolute()) {
                continue;
            } else {
                out.add(n);
            }
        }
        return join(isAbsolute(), out, 0, out.size());
    }

    public Path resolve(Path other) {
        UnixPath o = (UnixPath) other;
        if (o.isAbsolute()) {
            return o;
        }
        if (o.text.length() == 0) {
            return this;
        }
        if (text.length() == 0) {
            return o;
        }
        return new UnixPath(text.equals("/") ? "/" + o.text : text + "/" + o.text);
    }

    public Path resolve(String other) {
        return resolve(parse(other));
    }

    public Path resolveSibling(Path other) {
        Path parent = getParent();
        return parent == null ? other : parent.resolve(other);
    }

    public Path resolveSibling(String other) {
        return resolveSibling(parse(other));
    }

    public Path relativize(Path other) {
        UnixPath o = (UnixPath) other;
        if (o.isAbsolute() != isAbsolute()) {
            throw new IllegalArgumentException("'other' is different type of Path");
        }
        if (o.text.equals(text)) {
            return new UnixPath("");
        }
        List<String> a = text.length() == 0 ? new ArrayList<String>() : nameList();
        List<String> b = o.text.length() == 0 ? new ArrayList<String>() : o.nameList();
        if (text.equals("/")) {
            a.clear();
        }
        if (o.text.equals("/")) {
            b.clear();
        }
        int common = 0;
        while (common < a.size() && common < b.size() && a.get(common).equals(b.get(common))) {
            common++;
        }
        List<String> out = new ArrayList<String>();
        for (int i = common; i < a.size(); i++) {
            out.add("..");
        }
        for (int i = common; i < b.size(); i++) {
            out.add(b.get(i));
        }
        return join(false, out, 0, out.size());
    }

    public Path toAbsolutePath() {
        if (isAbsolute()) {
            return this;
        }
        Path cwd = parse(System.getProperty("user.dir"));
        return cwd.resolve(this);
    }

    public Path toRealPath(LinkOption... options) throws IOException {
        File f = toFile();
        if (!f.exists()) {
            throw new NoSuchFileException(text);
        }
        return parse(f.getCanonicalPath());
    }

    public File toFile() {
        return new File(text);
    }

    public Iterator<Path> iterator() {
        List<Path> l = new ArrayList<Path>();
        if (text.length() > 0 && !text.equals("/")) {
            for (String n : names()) {
                l.add(new UnixPath(n));
            }
        }
        return l.iterator();
    }

    public int compareTo(Path other) {
        return text.compareTo(((UnixPath) other).text);
    }

    public boolean equals(Object other) {
        return other instanceof UnixPath && ((UnixPath) other).text.equals(text);
    }

    public int hashCode() {
        return text.hashCode();
    }

    public String toString() {
        return text;
    }
}
