import java.io.IOException;
import java.io.StringReader;
import kiv.io.TextCodecObject;
import kiv.io.TextReader;
import kiv.sys.Convert;
import kiv.util.ByteArray;
import kiv.util.CharArray;
import kiv.util.IntArray;
import kiv.util.SimpleCollator;
import kiv.util.SubString;
import kiv.util.Utils;

// kiv's conversion and text natives (kiv.sys.Convert, kiv.util, kiv.io):
// tables of inputs with the results the VM defines, bad arguments included.
// kiv's own classes, so the expectations are written by hand.
public class TextNatives {

    interface Call {
        Object run() throws Exception;
    }

    static String show(Call c) {
        try {
            Object r = c.run();
            return r instanceof char[] ? "\"" + new String((char[]) r) + "\"" : String.valueOf(r);
        } catch (Exception e) {
            String m = e.getMessage();
            return e.getClass().getSimpleName() + (m == null ? "" : "(" + m + ")");
        }
    }

    static char[] c(String s) {
        return s.toCharArray();
    }

    public static void main(String[] args) throws Exception {
        String[] ints = {"-2147483648", "2147483648", "2147483647", "7fffffff:16", "7FFFFFFF:16", "ff:37", "+5", " 5",
            "-", "12a", "zz:36", "-80000000:16", ""};
        StringBuilder line = new StringBuilder("parseInt:");
        for (String t : ints) {
            int colon = t.indexOf(':');
            String digits = colon < 0 ? t : t.substring(0, colon);
            int radix = colon < 0 ? 10 : Integer.parseInt(t.substring(colon + 1));
            line.append(" [").append(show(() -> Convert.parseInt(c(digits), 0, digits.length(), radix))).append(']');
        }
        System.out.println(line);
        String[] longs = {"-9223372036854775808", "9223372036854775808", "9223372036854775807", "-9223372036854775809",
            "1111111111111111111111111111111111111111111111111111111111111111"};
        line = new StringBuilder("parseLong:");
        for (String t : longs) {
            int radix = t.length() == 64 ? 2 : 10;
            line.append(" [").append(show(() -> Convert.parseLong(c(t), 0, t.length(), radix))).append(']');
        }
        System.out.println(line);
        System.out.println("parseLong range: " + show(() -> Convert.parseLong(c("12"), 1, 5, 10)) + " null: "
            + show(() -> Convert.parseLong(null, 0, 1, 10)));

        String[] doubles = {"1e3", "1.5e2.0", " 1", "-0.25", "+.5", "5.", "1e", "1E-3", "1e400", "-1e-400", "."};
        line = new StringBuilder("parseDouble:");
        for (String t : doubles) {
            line.append(" [").append(show(() -> Convert.parseDouble(c(t), 0, t.length()))).append(']');
        }
        System.out.println(line);
        String[] lenient = {"  1,234.5xyz", "-12e2", "1.5e1.0", "abc", "+7,0,0", "3e-2junk"};
        line = new StringBuilder("toDouble:");
        for (String t : lenient) {
            line.append(" [").append(Convert.toDouble(c(t), 0, t.length())).append(']');
        }
        System.out.println(line + " null " + Convert.toDouble(null, 0, 3) + " out of range " + Convert.toDouble(c("12"), 1, 4));
        System.out.println("toLong: " + Convert.toLong(c("-123"), 0, 4) + " " + Convert.toLong(c("12x"), 0, 3) + " "
            + Convert.toLong(c("99999999999999999999"), 0, 20) + " " + Convert.toLong(c("5"), -1, 1));
        System.out.println("toString: " + Convert.toString('Q') + Convert.toString(true) + Convert.toString(false));

        char[] out = new char[12];
        line = new StringBuilder("formatInt:");
        int[][] fmt = {{-255, 16, 2}, {-255, 16, 1}, {-255, 10, 1}, {0, 10, 0}, {Integer.MIN_VALUE, 10, 0}, {35, 36, 2},
            {255, 37, 0}, {-1, 8, 1}};
        for (int[] f : fmt) {
            line.append(" [").append(show(() -> {
                int n = Convert.formatInt(f[0], out, 0, f[1], f[2]);
                return new String(out, 0, n);
            })).append(']');
        }
        System.out.println(line);
        System.out.println("formatLong: " + show(() -> Convert.formatLong(Long.MIN_VALUE, null, 0, 10, 0))
            + " " + show(() -> Convert.formatLong(-1L, null, 0, 16, 1)) + " "
            + show(() -> Convert.formatLong(123456789L, out, 10, 10, 0)));

        double[] values = {0.0, -0.0, 1.0, 100.0, 0.1, 0.15, 2.0 / 3, -2.5, 0.00001, 1e15, 2e18, 1.5e-15, 1e-13,
            Double.NaN, Double.NEGATIVE_INFINITY, Double.POSITIVE_INFINITY, 123456.789, 1e-300};
        line = new StringBuilder("formatDouble:");
        for (double v : values) {
            line.append(" [").append(Convert.formatDouble(v)).append(']');
        }
        System.out.println(line);
        System.out.println("formatDouble short destination: " + show(() -> Convert.formatDouble(1.5, new char[2], 0, 0)));

        byte[] hello = "Hello".getBytes("ISO-8859-1");
        System.out.println("hashes: " + Utils.makeHashCode(hello, 0, 5) + " " + Utils.makeHashCode(c("Hello"), 0, 5) + " "
            + Utils.makeHashCode((byte[]) null, 0, 5) + " " + show(() -> Utils.makeHashCode(hello, 3, 5)));
        char[] text = c("a\u0000\u00e9\u20ac");
        byte[] utf = new byte[12];
        int n = Utils.encodeJavaUtf8String(text, 0, 4, utf, 1);
        StringBuilder hex = new StringBuilder();
        for (int i = 1; i <= n; i++) {
            hex.append(Integer.toHexString(utf[i] & 0xff)).append(' ');
        }
        System.out.println("modified UTF-8: " + n + " bytes " + hex + "sizes " + Utils.sizeofJavaUtf8String(text, 0, 4) + " "
            + Utils.sizeofJavaUtf8String(utf, 1, n) + " too small: " + show(() -> Utils.encodeJavaUtf8String(text, 0, 4,
            new byte[5], 0)));
        char[] small = c("xy");
        char[] decoded = Utils.decodeJavaUtf8String(utf, 1, n, small, 1);
        char[] fits = c("xxxxxx");
        System.out.println("decode: new array " + (decoded != small) + " length " + decoded.length + " given kept \""
            + new String(small) + "\"; fits same array " + (Utils.decodeJavaUtf8String(utf, 1, n, fits, 2) == fits)
            + " null " + Utils.decodeJavaUtf8String(null, 0, 1, null, 0));
        System.out.println("readInt: " + Integer.toHexString(Utils.readInt(new byte[] {1, 2, 3, (byte) 0xff}, 0, 4)) + " "
            + Utils.readInt(new byte[] {1, 2}, 1, 1) + " " + show(() -> Utils.readInt(new byte[2], 1, 4)));
        System.out.println("indexOf: " + Utils.indexOf(new int[] {5, 6, 7, 6}, 6, 0, 99, false) + " "
            + Utils.indexOf(new int[] {5, 6, 7, 6}, 6, 99, 4, true) + " " + Utils.indexOf(new char[] {'a', 'b'}, 'b' + 0x10000L, 0, 2, false)
            + " " + Utils.indexOf(new double[] {1.5, 2.5}, Double.doubleToLongBits(2.5), -3, 2, false) + " "
            + Utils.indexOf(new boolean[] {false, true}, 0x100, 0, 2, false) + " " + Utils.indexOf(new String[] {"a"}, 0, 0, 1, false)
            + " " + Utils.indexOf(new long[] {1L << 40}, 1L << 40, 0, 1, false) + " " + show(() -> Utils.indexOf("x", 0, 0, 1, false))
            + " " + show(() -> Utils.indexOf(null, 0, 0, 1, false)));
        int[] seq = new int[6];
        Utils.getIntSequence(seq, 1, 10, -3, 4);
        Utils.reverse(seq, 1, 4);
        String[] objs = {"a", "b", "c"};
        Utils.nativeZero(objs, 1, 2);
        long[] ls = {1, 2, 3};
        Utils.nativeZero(ls, 0, 2);
        System.out.println("sequence reversed: " + java.util.Arrays.toString(seq) + " zeroed " + java.util.Arrays.toString(objs)
            + java.util.Arrays.toString(ls) + " " + show(() -> {
                Utils.nativeZero(new int[2], 1, 2);
                return "";
            }));
        byte[] bytes = new byte[8];
        Utils.convertToBytes(new int[] {0x01020304, 0xa0b0c0d0}, 0, 2, bytes, 0);
        int[] back = new int[2];
        Utils.convertToInts(bytes, 0, 8, back, 0);
        System.out.println("bytes " + java.util.Arrays.toString(bytes) + " back " + Integer.toHexString(back[0]) + " "
            + Integer.toHexString(back[1]));
        IntArray ia = new IntArray(4);
        ia.append(3);
        ia.append(9);
        ia.append(3);
        System.out.println("IntArray.nativeIndexOf: " + ia.nativeIndexOf(9) + " " + ia.nativeIndexOf(0) + " "
            + ia.nativeIndexOf(3));

        char[] abc = c("Hello World");
        System.out.println("SubString.equals: " + SubString.equals(abc, 0, 5, c("HELLO"), 0, 5, 1) + " "
            + SubString.equals(abc, 0, 5, c("HELLO"), 0, 5, 0) + " " + SubString.equals(abc, 0, 11, c("Hello"), 0, 5, 2) + " "
            + SubString.equals(abc, 0, 11, c("Hello"), 0, 5, 0) + " " + SubString.equals(abc, 6, 9, c("World"), 0, 5, 0)
            + " " + SubString.equals(null, 0, 0, abc, 0, 0, 0));
        System.out.println("SubString.compare: " + SubString.compare(abc, 0, 5, abc, 6, 5) + " "
            + SubString.compare(c("abc"), 0, 3, c("abd"), 0, 3) + " " + SubString.compare(c("ab"), 0, 2, c("abc"), 0, 3) + " "
            + SubString.compare(c("\uffff"), 0, 1, c("a"), 0, 1) + " " + SubString.compare(null, 0, 0, abc, 0, 1) + " "
            + SubString.compare(abc, 0, 0, null, 0, 0) + " " + show(() -> SubString.compare(abc, 0, 20, c("x"), 0, 1)));
        System.out.println("SubString.indexOf: " + SubString.indexOf('o', abc, 0, 11, 0, 0) + " "
            + SubString.indexOf('o', abc, 0, 11, 10, 4) + " " + SubString.indexOf('o', abc, 0, 11, 11, 0) + " "
            + SubString.indexOf('H', abc, 1, 10, 5, 4) + " " + SubString.indexOf('d', abc, 2, 9, 2, 0));
        System.out.println("SimpleCollator: " + SimpleCollator.compareChar('a', 'B', 0) + " " + SimpleCollator.compareChar('a', 'B', 1)
            + " " + SimpleCollator.compareChar('\u00e9', '\u00c9', 1) + " " + SimpleCollator.compareChars(c("abc"), 0, 3, c("ABD"), 0, 3, 1)
            + " " + SimpleCollator.compareChars(c("ab"), 0, 2, c("abc"), 0, 3, 0) + " "
            + SimpleCollator.compareChars(c("ab"), 0, 2, c("abc"), 0, 3, 2) + " " + SimpleCollator.compareChars(c("abc"), 0, 3, c("ab"), 0, 2, 0)
            + " " + show(() -> SimpleCollator.compareChars(null, 0, 0, c("a"), 0, 1, 0)));

        codecs();
        TextReader reader = new TextReader(new StringReader("one\r\ntwo\rthree\n\nfour"));
        StringBuilder lines = new StringBuilder();
        for (String l; (l = reader.readLine()) != null;) {
            lines.append('[').append(l).append(']');
        }
        System.out.println("lines " + lines + " EOL " + TextReader.nativeLocateEOL(c("ab\ncd"), 1, 4) + " "
            + TextReader.nativeLocateEOL(c("abcd"), 0, 4) + " " + show(() -> TextReader.nativeLocateEOL(c("ab"), 1, 2)));
    }

    static String decode(int codec, int flags, int[] first, int[] second, boolean end) {
        TextCodecObject t = new TextCodecObject(codec, flags);
        CharArray out = new CharArray(1);
        return show(() -> {
            t.decode(bytes(first), 0, first.length, second == null && end, out);
            if (second != null) {
                t.decode(bytes(second), 0, second.length, end, out);
            }
            StringBuilder s = new StringBuilder();
            for (int i = 0; i < out.length; i++) {
                s.append(Integer.toHexString(out.data[i])).append(' ');
            }
            return s.toString().trim();
        });
    }

    static byte[] bytes(int[] v) {
        byte[] b = new byte[v.length];
        for (int i = 0; i < v.length; i++) {
            b[i] = (byte) v[i];
        }
        return b;
    }

    static String encode(int codec, int flags, String first, String second) throws IOException {
        TextCodecObject t = new TextCodecObject(codec, flags);
        ByteArray out = new ByteArray(0);
        t.encode(c(first), 0, first.length(), out);
        t.encode(c(second), 0, second.length(), out);
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < out.length; i++) {
            s.append(Integer.toHexString(out.data[i] & 0xff)).append(' ');
        }
        return s.toString().trim();
    }

    static void codecs() throws IOException {
        int utf8 = TextCodecObject._UTF8_CODEC;
        int utf16 = TextCodecObject._UTF16_CODEC;
        int ascii = TextCodecObject._ASCII_CODEC;
        System.out.println("UTF-16 FE FF 00 41: " + decode(utf16, 0, new int[] {0xfe, 0xff, 0, 0x41}, null, true)
            + " | ignoring marks: " + decode(utf16, 0x800, new int[] {0xfe, 0xff, 0, 0x41}, null, true)
            + " | big-endian: " + decode(utf16, 0x100, new int[] {0, 0x41, 0, 0x42}, null, true)
            + " | mark required: " + decode(utf16, 0x200, new int[] {0x41, 0}, null, true)
            + " | odd byte kept: " + decode(utf16, 0, new int[] {0x41, 0, 0x42}, new int[] {0}, true)
            + " | odd byte at end: " + decode(utf16, 0, new int[] {0x41, 0, 0x42}, null, true));
        System.out.println("UTF-8 split: " + decode(utf8, 0, new int[] {0x61, 0xe2, 0x82}, new int[] {0xac, 0xc3}, false)
            + " | then end: " + decode(utf8, 0, new int[] {0x61, 0xe2, 0x82}, new int[] {0xac, 0xc3}, true)
            + " | bad lead: " + decode(utf8, 0, new int[] {0x61, 0x80}, null, true)
            + " | C0 80: " + decode(utf8, 0, new int[] {0xc0, 0x80}, null, true)
            + " | strip CR: " + decode(utf8, 1, new int[] {0x61, 0x0d, 0x0a}, null, true)
            + " | 8-bit: " + decode(ascii, 0, new int[] {0xe9, 0x41}, null, true)
            + " | unknown codec: " + decode(9, 0, new int[] {1}, null, true));
        System.out.println("encode UTF-8: " + encode(utf8, 0, "a\u0000", "\u20ac") + " | zero as one byte: "
            + encode(utf8, 4, "a\u0000", "") + " | UTF-16 LE with mark: " + encode(utf16, 0x400, "A", "B")
            + " | UTF-16 BE: " + encode(utf16, 0x100, "A", "\u20ac") + " | 8-bit stripping CR: " + encode(ascii, 2, "a\r\n", "\u0141"));
    }
}
