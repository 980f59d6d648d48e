package java.util;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.Reader;
import java.io.StringReader;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Reads tokens and lines from text. Tokens are separated by whitespace
 * unless useDelimiter names another pattern. Input is read a line at a time
 * as tokens are asked for, so an interactive program sees each line as soon
 * as it is entered. With a custom delimiter the scanner reads to the end of
 * the input before splitting.
 */
public final class Scanner implements Iterator<String>, java.io.Closeable {

    private final Reader source;
    private final StringBuilder buf = new StringBuilder();
    private int pos;
    private boolean eof;
    private boolean closed;
    private Pattern delimiter;

    public Scanner(InputStream in) {
        this(new InputStreamReader(in));
    }

    public Scanner(InputStream in, String charsetName) {
        this(reader(in, charsetName));
    }

    private static Reader reader(InputStream in, String charsetName) {
        try {
            return new InputStreamReader(in, charsetName);
        } catch (java.io.UnsupportedEncodingException e) {
            throw new IllegalArgumentException(charsetName);
        }
    }

    public Scanner(Readable source) {
        this.source = (Reader) source;
    }

    public Scanner(java.io.File file) throws java.io.FileNotFoundException {
        this(new InputStreamReader(new java.io.FileInputStream(file)));
    }

    public Scanner(String text) {
        this(new StringReader(text));
    }

    public Scanner useDelimiter(String pattern) {
        delimiter = Pattern.compile(pattern);
        return this;
    }

    public Scanner useDelimiter(Pattern pattern) {
        delimiter = pattern;
        return this;
    }

    public Pattern delimiter() {
        return delimiter != null ? delimiter : Pattern.compile("\\s+");
    }

    private void ensureOpen() {
        if (closed) {
            throw new IllegalStateException("Scanner closed");
        }
    }

    /** Reads one more line (with its terminator) into the buffer; false at the end. */
    private boolean readMore() {
        if (eof) {
            return false;
        }
        try {
            int added = 0;
            while (true) {
                int c = source.read();
                if (c < 0) {
                    eof = true;
                    break;
                }
                buf.append((char) c);
                added++;
                if (c == '\n') {
                    break;
                }
            }
            return added > 0;
        } catch (IOException e) {
            eof = true;
            return false;
        }
    }

    private void compact() {
        if (pos > 4096) {
            buf.delete(0, pos);
            pos = 0;
        }
    }

    private static boolean isSpace(char c) {
        return Character.isWhitespace(c);
    }

    /** Start and end of the next token, or null at the end of input. Consumes nothing. */
    private int[] findToken() {
        if (delimiter != null) {
            while (readMore()) {
                // A custom delimiter is matched against the whole remaining input.
            }
            Matcher m = delimiter.matcher(buf.substring(pos));
            int start = 0;
            if (m.lookingAt()) {
                start = m.end();
            }
            int rest = buf.length() - pos;
            if (start >= rest) {
                return null;
            }
            // The token runs to the next delimiter. A delimiter that matches
            // right at the token start ends an empty token (as in "a,,b"); only
            // an empty match there is no delimiter and the search goes on.
            int end = rest;
            if (m.find(start)) {
                end = m.start();
                while (end == start && m.end() == m.start()) {
                    if (!m.find()) {
                        end = rest;
                        break;
                    }
                    end = m.start();
                }
            }
            return new int[] {pos + start, pos + end};
        }
        int i = pos;
        while (true) {
            while (i < buf.length() && isSpace(buf.charAt(i))) {
                i++;
            }
            if (i < buf.length()) {
                break;
            }
            if (!readMore()) {
                return null;
            }
        }
        int j = i;
        while (true) {
            while (j < buf.length() && !isSpace(buf.charAt(j))) {
                j++;
            }
            if (j < buf.length() || !readMore()) {
                break;
            }
        }
        return new int[] {i, j};
    }

    public boolean hasNext() {
        ensureOpen();
        return findToken() != null;
    }

    public String next() {
        ensureOpen();
        int[] t = findToken();
        if (t == null) {
            throw new NoSuchElementException();
        }
        String token = buf.substring(t[0], t[1]);
        pos = t[1];
        compact();
        return token;
    }

    private String peekToken() {
        int[] t = findToken();
        return t == null ? null : buf.substring(t[0], t[1]);
    }

    public boolean hasNextInt() {
        ensureOpen();
        String t = peekToken();
        if (t == null) {
            return false;
        }
        try {
            Integer.parseInt(t);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    public boolean hasNextLong() {
        ensureOpen();
        String t = peekToken();
        if (t == null) {
            return false;
        }
        try {
            Long.parseLong(t);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    public boolean hasNextDouble() {
        ensureOpen();
        String t = peekToken();
        if (t == null) {
            return false;
        }
        try {
            Double.parseDouble(t);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    public boolean hasNextBoolean() {
        ensureOpen();
        String t = peekToken();
        return t != null && (t.equalsIgnoreCase("true") || t.equalsIgnoreCase("false"));
    }

    /** The next token as a number; a token of another form is left unread. */
    private String numberToken() {
        String t = peekToken();
        if (t == null) {
            throw new NoSuchElementException();
        }
        return t;
    }

    public int nextInt() {
        ensureOpen();
        String t = numberToken();
        try {
            int v = Integer.parseInt(t);
            next();
            return v;
        } catch (NumberFormatException e) {
            throw new InputMismatchException("For input string: \"" + t + "\"");
        }
    }

    public long nextLong() {
        ensureOpen();
        String t = numberToken();
        try {
            long v = Long.parseLong(t);
            next();
            return v;
        } catch (NumberFormatException e) {
            throw new InputMismatchException("For input string: \"" + t + "\"");
        }
    }

    public double nextDouble() {
        ensureOpen();
        String t = numberToken();
        try {
            double v = Double.parseDouble(t);
            next();
            return v;
        } catch (NumberFormatException e) {
            throw new InputMismatchException("For input string: \"" + t + "\"");
        }
    }

    public boolean nextBoolean() {
        ensureOpen();
        String t = numberToken();
        if (t.equalsIgnoreCase("true") || t.equalsIgnoreCase("false")) {
            next();
            return t.equalsIgnoreCase("true");
        }
        throw new InputMismatchException("For input string: \"" + t + "\"");
    }

    public boolean hasNextLine() {
        ensureOpen();
        return pos < buf.length() || readMore();
    }

    /** The rest of the current line, without its terminator. */
    public String nextLine() {
        ensureOpen();
        if (pos >= buf.length() && !readMore()) {
            throw new NoSuchElementException("No line found");
        }
        while (true) {
            int nl = -1;
            for (int i = pos; i < buf.length(); i++) {
                char c = buf.charAt(i);
                if (c == '\n' || c == '\r') {
                    nl = i;
                    break;
                }
            }
            if (nl >= 0) {
                String line = buf.substring(pos, nl);
                int after = nl + 1;
                if (buf.charAt(nl) == '\r') {
                    if (after >= buf.length()) {
                        readMore();
                    }
                    if (after < buf.length() && buf.charAt(after) == '\n') {
                        after++;
                    }
                }
                pos = after;
                compact();
                return line;
            }
            if (!readMore()) {
                String line = buf.substring(pos);
                pos = buf.length();
                return line;
            }
        }
    }

    public void remove() {
        throw new UnsupportedOperationException();
    }

    public void close() {
        if (!closed) {
            closed = true;
            try {
                source.close();
            } catch (IOException e) {
                // Closing is best effort.
            }
        }
    }
}
