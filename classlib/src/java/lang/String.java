package java.lang;

import java.util.ArrayList;
import java.util.Comparator;
import java.util.Formatter;
import java.util.Iterator;
import java.util.Locale;

/**
 * Immutable UTF-16 text. The VM makes Strings itself (constants, natives)
 * without running a constructor, so the layout is fixed: slot 0 is the char
 * array (its length is the string's length, there is no offset or count) and
 * slot 1 the interned flag. substring therefore copies. No hash is cached:
 * Strings made by the VM would not have it.
 */
public final class String implements java.io.Serializable, Comparable<String>, CharSequence {

    private static final long serialVersionUID = -6849794470754667710L;

    private final char[] chars;
    private boolean interned;

    private static final char[] EMPTY = new char[0];

    public static final Comparator<String> CASE_INSENSITIVE_ORDER = new CaseInsensitiveComparator();

    private static final class CaseInsensitiveComparator implements Comparator<String>, java.io.Serializable {
        private static final long serialVersionUID = 8575799808933029326L;

        public int compare(String a, String b) {
            return a.compareToIgnoreCase(b);
        }

        /** Read back as the shared instance. */
        private Object readResolve() {
            return CASE_INSENSITIVE_ORDER;
        }
    }

    public String() {
        chars = EMPTY;
    }

    public String(String original) {
        chars = original.chars;
    }

    public String(char[] value) {
        chars = copy(value, 0, value.length);
    }

    public String(char[] value, int offset, int count) {
        checkRange(value.length, offset, count);
        chars = copy(value, offset, count);
    }

    public String(int[] codePoints, int offset, int count) {
        checkRange(codePoints.length, offset, count);
        StringBuilder sb = new StringBuilder(count);
        for (int i = 0; i < count; i++) {
            sb.appendCodePoint(codePoints[offset + i]);
        }
        chars = sb.toCharArray();
    }

    public String(byte[] bytes) {
        this(bytes, 0, bytes.length);
    }

    public String(byte[] bytes, int offset, int length) {
        checkRange(bytes.length, offset, length);
        chars = kiv.io.Charsets.decodeDefault(bytes, offset, length);
    }

    public String(byte[] bytes, java.nio.charset.Charset charset) {
        this(bytes, 0, bytes.length, charset);
    }

    public String(byte[] bytes, int offset, int length, java.nio.charset.Charset charset) {
        if (charset == null) {
            throw new NullPointerException("charset");
        }
        checkRange(bytes.length, offset, length);
        chars = kiv.io.Charsets.decode(bytes, offset, length, charset);
    }

    public String(byte[] bytes, String charsetName) throws java.io.UnsupportedEncodingException {
        this(bytes, 0, bytes.length, charsetName);
    }

    public String(byte[] bytes, int offset, int length, String charsetName)
            throws java.io.UnsupportedEncodingException {
        checkRange(bytes.length, offset, length);
        chars = kiv.io.Charsets.decode(bytes, offset, length, charsetName);
    }

    public String(StringBuffer buffer) {
        chars = buffer.toString().chars;
    }

    public String(StringBuilder builder) {
        chars = builder.toString().chars;
    }

    /** Takes the array without copying; only for callers that give it up. */
    String(char[] value, boolean share) {
        chars = value;
    }

    static String shared(char[] value) {
        return new String(value, true);
    }

    private static char[] copy(char[] value, int offset, int count) {
        if (count == 0) {
            return EMPTY;
        }
        char[] c = new char[count];
        System.arraycopy(value, offset, c, 0, count);
        return c;
    }

    private static void checkRange(int length, int offset, int count) {
        if (offset < 0 || count < 0 || offset > length - count) {
            throw new StringIndexOutOfBoundsException("offset " + offset + ", count " + count + ", length " + length);
        }
    }

    /** Compares with other from offset; flags bit 0 ignore a-z case, bit 1 whole string. */
    private native boolean equals(String other, int offset, int flags);

    public native String intern();

    public int length() {
        return chars.length;
    }

    public boolean isEmpty() {
        return chars.length == 0;
    }

    public boolean isBlank() {
        for (int i = 0; i < chars.length; i++) {
            if (!Character.isWhitespace(chars[i])) {
                return false;
            }
        }
        return true;
    }

    public char charAt(int index) {
        if (index < 0 || index >= chars.length) {
            throw new StringIndexOutOfBoundsException("String index out of range: " + index);
        }
        return chars[index];
    }

    public int codePointAt(int index) {
        if (index < 0 || index >= chars.length) {
            throw new StringIndexOutOfBoundsException("index " + index + ", length " + chars.length);
        }
        char c = chars[index];
        if (Character.isHighSurrogate(c) && index + 1 < chars.length && Character.isLowSurrogate(chars[index + 1])) {
            return Character.toCodePoint(c, chars[index + 1]);
        }
        return c;
    }

    public int codePointCount(int begin, int end) {
        int n = 0;
        for (int i = begin; i < end; i++) {
            if (Character.isHighSurrogate(chars[i]) && i + 1 < end && Character.isLowSurrogate(chars[i + 1])) {
                i++;
            }
            n++;
        }
        return n;
    }

    public void getChars(int srcBegin, int srcEnd, char[] dst, int dstBegin) {
        if (srcBegin < 0 || srcEnd > chars.length || srcBegin > srcEnd) {
            throw new StringIndexOutOfBoundsException("begin " + srcBegin + ", end " + srcEnd + ", length " + chars.length);
        }
        System.arraycopy(chars, srcBegin, dst, dstBegin, srcEnd - srcBegin);
    }

    public byte[] getBytes() {
        return kiv.io.Charsets.encodeDefault(chars, 0, chars.length);
    }

    public byte[] getBytes(java.nio.charset.Charset charset) {
        if (charset == null) {
            throw new NullPointerException();
        }
        return kiv.io.Charsets.encode(chars, 0, chars.length, charset);
    }

    public byte[] getBytes(String charsetName) throws java.io.UnsupportedEncodingException {
        return kiv.io.Charsets.encode(chars, 0, chars.length, charsetName);
    }

    public char[] toCharArray() {
        return copy(chars, 0, chars.length);
    }

    public boolean equals(Object other) {
        if (this == other) {
            return true;
        }
        if (!(other instanceof String)) {
            return false;
        }
        String s = (String) other;
        if (s.chars.length != chars.length) {
            return false;
        }
        return equals(s, 0, 2);
    }

    public boolean contentEquals(CharSequence cs) {
        if (cs.length() != chars.length) {
            return false;
        }
        for (int i = 0; i < chars.length; i++) {
            if (chars[i] != cs.charAt(i)) {
                return false;
            }
        }
        return true;
    }

    public boolean equalsIgnoreCase(String other) {
        if (other == this) {
            return true;
        }
        if (other == null || other.chars.length != chars.length) {
            return false;
        }
        return regionMatches(true, 0, other, 0, chars.length);
    }

    private static boolean sameIgnoringCase(char a, char b) {
        if (a == b) {
            return true;
        }
        char ua = Character.toUpperCase(a);
        char ub = Character.toUpperCase(b);
        return ua == ub || Character.toLowerCase(ua) == Character.toLowerCase(ub);
    }

    public int compareTo(String other) {
        char[] a = chars;
        char[] b = other.chars;
        int n = Math.min(a.length, b.length);
        for (int i = 0; i < n; i++) {
            if (a[i] != b[i]) {
                return a[i] - b[i];
            }
        }
        return a.length - b.length;
    }

    public int compareToIgnoreCase(String other) {
        char[] a = chars;
        char[] b = other.chars;
        int n = Math.min(a.length, b.length);
        for (int i = 0; i < n; i++) {
            char x = a[i];
            char y = b[i];
            if (x != y) {
                x = Character.toLowerCase(Character.toUpperCase(x));
                y = Character.toLowerCase(Character.toUpperCase(y));
                if (x != y) {
                    return x - y;
                }
            }
        }
        return a.length - b.length;
    }

    public boolean regionMatches(int toffset, String other, int ooffset, int len) {
        return regionMatches(false, toffset, other, ooffset, len);
    }

    public boolean regionMatches(boolean ignoreCase, int toffset, String other, int ooffset, int len) {
        if (ooffset < 0 || toffset < 0 || toffset > (long) chars.length - len
                || ooffset > (long) other.chars.length - len) {
            return false;
        }
        if (!ignoreCase) {
            return len <= 0 || kiv.util.SubString.equals(chars, toffset, len, other.chars, ooffset, len, 0);
        }
        for (int i = 0; i < len; i++) {
            char a = chars[toffset + i];
            char b = other.chars[ooffset + i];
            if (a != b && !sameIgnoringCase(a, b)) {
                return false;
            }
        }
        return true;
    }

    public boolean startsWith(String prefix, int offset) {
        if (offset < 0 || offset > chars.length - prefix.chars.length) {
            return false;
        }
        return prefix.chars.length == 0 || equals(prefix, offset, 0);
    }

    public boolean startsWith(String prefix) {
        return startsWith(prefix, 0);
    }

    public boolean endsWith(String suffix) {
        return startsWith(suffix, chars.length - suffix.chars.length);
    }

    public int hashCode() {
        int h = 0;
        char[] c = chars;
        for (int i = 0; i < c.length; i++) {
            h = 31 * h + c[i];
        }
        return h;
    }

    public int indexOf(int ch) {
        return indexOf(ch, 0);
    }

    public int indexOf(int ch, int fromIndex) {
        if (fromIndex < 0) {
            fromIndex = 0;
        }
        if (ch >= Character.MIN_SUPPLEMENTARY_CODE_POINT) {
            return indexOf(new String(Character.toChars(ch), true), fromIndex);
        }
        if (ch < 0) {
            return -1;
        }
        return kiv.util.SubString.indexOf((char) ch, chars, 0, chars.length, fromIndex, 0);
    }

    public int lastIndexOf(int ch) {
        return lastIndexOf(ch, chars.length - 1);
    }

    public int lastIndexOf(int ch, int fromIndex) {
        if (ch >= Character.MIN_SUPPLEMENTARY_CODE_POINT) {
            return lastIndexOf(new String(Character.toChars(ch), true), fromIndex);
        }
        int start = Math.min(fromIndex, chars.length - 1);
        if (ch < 0 || start < 0) {
            return -1;
        }
        return kiv.util.SubString.indexOf((char) ch, chars, 0, chars.length, start, 4);
    }

    public int indexOf(String str) {
        return indexOf(str, 0);
    }

    /** The first index of `ch` in [beginIndex, endIndex), or -1. */
    public int indexOf(int ch, int beginIndex, int endIndex) {
        checkRange(beginIndex, endIndex);
        int i = indexOf(ch, beginIndex);
        return i >= 0 && i < endIndex && (ch < Character.MIN_SUPPLEMENTARY_CODE_POINT || i + 2 <= endIndex) ? i : -1;
    }

    /** The first index of `str` lying wholly in [beginIndex, endIndex), or -1. */
    public int indexOf(String str, int beginIndex, int endIndex) {
        checkRange(beginIndex, endIndex);
        int i = indexOf(str, beginIndex);
        return i >= 0 && i + str.length() <= endIndex ? i : -1;
    }

    private void checkRange(int beginIndex, int endIndex) {
        if (beginIndex < 0 || beginIndex > endIndex || endIndex > length()) {
            throw new StringIndexOutOfBoundsException("begin " + beginIndex + ", end " + endIndex + ", length " + length());
        }
    }

    /** As split, with each matched delimiter between the pieces it separates. */
    public String[] splitWithDelimiters(String regex, int limit) {
        return java.util.regex.Pattern.compile(regex).splitWithDelimiters(this, limit);
    }

    public int indexOf(String str, int fromIndex) {
        return indexOf(chars, chars.length, str.chars, fromIndex);
    }

    /** Index of target in the first count chars of source, searching from fromIndex. */
    static int indexOf(char[] source, int count, char[] target, int fromIndex) {
        if (fromIndex < 0) {
            fromIndex = 0;
        }
        int n = target.length;
        if (n == 0) {
            return fromIndex <= count ? fromIndex : count;
        }
        char first = target[0];
        int last = count - n;
        for (int i = fromIndex; i <= last; i++) {
            if (source[i] != first) {
                continue;
            }
            int j = 1;
            while (j < n && source[i + j] == target[j]) {
                j++;
            }
            if (j == n) {
                return i;
            }
        }
        return -1;
    }

    public int lastIndexOf(String str) {
        return lastIndexOf(str, chars.length);
    }

    public int lastIndexOf(String str, int fromIndex) {
        return lastIndexOf(chars, chars.length, str.chars, fromIndex);
    }

    static int lastIndexOf(char[] source, int count, char[] target, int fromIndex) {
        int n = target.length;
        int start = Math.min(fromIndex, count - n);
        for (int i = start; i >= 0; i--) {
            int j = 0;
            while (j < n && source[i + j] == target[j]) {
                j++;
            }
            if (j == n) {
                return i;
            }
        }
        return -1;
    }

    public boolean contains(CharSequence s) {
        return indexOf(s.toString()) >= 0;
    }

    public String substring(int beginIndex) {
        return substring(beginIndex, chars.length);
    }

    public String substring(int beginIndex, int endIndex) {
        if (beginIndex < 0 || endIndex > chars.length || beginIndex > endIndex) {
            throw new StringIndexOutOfBoundsException("begin " + beginIndex + ", end " + endIndex + ", length " + chars.length);
        }
        if (beginIndex == 0 && endIndex == chars.length) {
            return this;
        }
        return new String(copy(chars, beginIndex, endIndex - beginIndex), true);
    }

    public CharSequence subSequence(int beginIndex, int endIndex) {
        return substring(beginIndex, endIndex);
    }

    public String concat(String str) {
        if (str.chars.length == 0) {
            return this;
        }
        char[] c = new char[chars.length + str.chars.length];
        System.arraycopy(chars, 0, c, 0, chars.length);
        System.arraycopy(str.chars, 0, c, chars.length, str.chars.length);
        return new String(c, true);
    }

    public String replace(char oldChar, char newChar) {
        if (oldChar == newChar || indexOf(oldChar) < 0) {
            return this;
        }
        char[] c = toCharArray();
        for (int i = 0; i < c.length; i++) {
            if (c[i] == oldChar) {
                c[i] = newChar;
            }
        }
        return new String(c, true);
    }

    public String replace(CharSequence target, CharSequence replacement) {
        String t = target.toString();
        String r = replacement.toString();
        int at = indexOf(t);
        if (at < 0) {
            return this;
        }
        StringBuilder sb = new StringBuilder(chars.length + 16);
        int from = 0;
        if (t.chars.length == 0) {
            // An empty target matches before every char and at the end.
            for (int i = 0; i < chars.length; i++) {
                sb.append(r).append(chars[i]);
            }
            return sb.append(r).toString();
        }
        while (at >= 0) {
            sb.append(chars, from, at - from).append(r);
            from = at + t.chars.length;
            at = indexOf(t, from);
        }
        sb.append(chars, from, chars.length - from);
        return sb.toString();
    }

    public boolean matches(String regex) {
        return java.util.regex.Pattern.matches(regex, this);
    }

    public String replaceAll(String regex, String replacement) {
        return java.util.regex.Pattern.compile(regex).matcher(this).replaceAll(replacement);
    }

    public String replaceFirst(String regex, String replacement) {
        return java.util.regex.Pattern.compile(regex).matcher(this).replaceFirst(replacement);
    }

    public String[] split(String regex) {
        return split(regex, 0);
    }

    public String[] split(String regex, int limit) {
        // One plain char needs no pattern.
        if (regex.length() == 1 && ".$|()[{^?*+\\".indexOf(regex.charAt(0)) < 0) {
            return java.util.regex.Pattern.compile(regex, java.util.regex.Pattern.LITERAL).split(this, limit);
        }
        return java.util.regex.Pattern.compile(regex).split(this, limit);
    }

    public static String join(CharSequence delimiter, CharSequence... elements) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < elements.length; i++) {
            if (i > 0) {
                sb.append(delimiter);
            }
            sb.append(elements[i]);
        }
        return sb.toString();
    }

    public static String join(CharSequence delimiter, Iterable<? extends CharSequence> elements) {
        StringBuilder sb = new StringBuilder();
        boolean first = true;
        for (Iterator<? extends CharSequence> it = elements.iterator(); it.hasNext();) {
            if (!first) {
                sb.append(delimiter);
            }
            sb.append(it.next());
            first = false;
        }
        return sb.toString();
    }

    public String toLowerCase() {
        char[] c = null;
        for (int i = 0; i < chars.length; i++) {
            char lower = Character.toLowerCase(chars[i]);
            if (lower != chars[i]) {
                if (c == null) {
                    c = toCharArray();
                }
                c[i] = lower;
            }
        }
        return c == null ? this : new String(c, true);
    }

    public String toLowerCase(Locale locale) {
        return toLowerCase();
    }

    public String toUpperCase() {
        StringBuilder sb = null;
        for (int i = 0; i < chars.length; i++) {
            char ch = chars[i];
            if (ch == '\u00df') {
                // Sharp s has no one-char upper case form.
                if (sb == null) {
                    sb = new StringBuilder(chars.length + 1).append(chars, 0, i);
                }
                sb.append("SS");
                continue;
            }
            char upper = Character.toUpperCase(ch);
            if (upper != ch && sb == null) {
                sb = new StringBuilder(chars.length).append(chars, 0, i);
            }
            if (sb != null) {
                sb.append(upper);
            }
        }
        return sb == null ? this : sb.toString();
    }

    public String toUpperCase(Locale locale) {
        return toUpperCase();
    }

    public String trim() {
        int start = 0;
        int end = chars.length;
        while (start < end && chars[start] <= ' ') {
            start++;
        }
        while (end > start && chars[end - 1] <= ' ') {
            end--;
        }
        return substring(start, end);
    }

    public String strip() {
        int start = 0;
        int end = chars.length;
        while (start < end && Character.isWhitespace(chars[start])) {
            start++;
        }
        while (end > start && Character.isWhitespace(chars[end - 1])) {
            end--;
        }
        return substring(start, end);
    }

    public String stripLeading() {
        int start = 0;
        while (start < chars.length && Character.isWhitespace(chars[start])) {
            start++;
        }
        return substring(start);
    }

    public String stripTrailing() {
        int end = chars.length;
        while (end > 0 && Character.isWhitespace(chars[end - 1])) {
            end--;
        }
        return substring(0, end);
    }

    /**
     * The lines of this text, split at "\n", "\r" and "\r\n"; the terminators
     * are dropped and text after the last terminator, if any, is the last line.
     */
    public java.util.stream.Stream<String> lines() {
        return java.util.stream.StreamSupport.stream(java.util.Spliterators.spliteratorUnknownSize(
                new Iterator<String>() {
                    private int pos;

                    public boolean hasNext() {
                        return pos < chars.length;
                    }

                    public String next() {
                        if (pos >= chars.length) {
                            throw new java.util.NoSuchElementException();
                        }
                        int start = pos;
                        int end = start;
                        while (end < chars.length && chars[end] != '\n' && chars[end] != '\r') {
                            end++;
                        }
                        pos = end;
                        if (pos < chars.length) {
                            pos += chars[pos] == '\r' && pos + 1 < chars.length && chars[pos + 1] == '\n' ? 2 : 1;
                        }
                        return substring(start, end);
                    }
                }, java.util.Spliterator.ORDERED | java.util.Spliterator.IMMUTABLE | java.util.Spliterator.NONNULL),
                false);
    }

    /** Adds n spaces to (or, for negative n, removes up to -n leading white space from) each line; lines end in "\n". */
    public String indent(int n) {
        if (chars.length == 0) {
            return "";
        }
        StringBuilder sb = new StringBuilder();
        Iterator<String> it = lines().iterator();
        while (it.hasNext()) {
            String line = it.next();
            if (n > 0) {
                for (int i = 0; i < n; i++) {
                    sb.append(' ');
                }
                sb.append(line);
            } else if (n < 0) {
                int k = 0;
                while (k < -n && k < line.length() && Character.isWhitespace(line.charAt(k))) {
                    k++;
                }
                sb.append(line, k, line.length());
            } else {
                sb.append(line);
            }
            sb.append('\n');
        }
        return sb.toString();
    }

    public <R> R transform(java.util.function.Function<? super String, ? extends R> f) {
        return f.apply(this);
    }

    public String formatted(Object... args) {
        return new Formatter().format(this, args).toString();
    }

    public String repeat(int count) {
        if (count < 0) {
            throw new IllegalArgumentException("count is negative: " + count);
        }
        char[] c = new char[chars.length * count];
        for (int i = 0; i < count; i++) {
            System.arraycopy(chars, 0, c, i * chars.length, chars.length);
        }
        return new String(c, true);
    }

    public String toString() {
        return this;
    }

    public static String format(String format, Object... args) {
        return new Formatter().format(format, args).toString();
    }

    public static String format(Locale locale, String format, Object... args) {
        return new Formatter(locale).format(format, args).toString();
    }

    public static String valueOf(Object obj) {
        return obj == null ? "null" : obj.toString();
    }

    public static String valueOf(char[] data) {
        return new String(data);
    }

    public static String valueOf(char[] data, int offset, int count) {
        return new String(data, offset, count);
    }

    public static String copyValueOf(char[] data) {
        return new String(data);
    }

    public static String copyValueOf(char[] data, int offset, int count) {
        return new String(data, offset, count);
    }

    public static String valueOf(boolean b) {
        return b ? "true" : "false";
    }

    public static String valueOf(char c) {
        return new String(new char[] {c}, true);
    }

    public static String valueOf(int i) {
        return Integer.toString(i);
    }

    public static String valueOf(long l) {
        return Long.toString(l);
    }

    public static String valueOf(float f) {
        return Float.toString(f);
    }

    public static String valueOf(double d) {
        return Double.toString(d);
    }
}
