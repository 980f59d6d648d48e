import java.util.Arrays;

/** String methods: searching, slicing, comparing, converting and splitting. */
public class Strings {
    static void show(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    public static void main(String[] args) throws Exception {
        String s = "Hello, World";
        show("length", s.length());
        show("charAt", s.charAt(7));
        show("indexOf char", s.indexOf('o'));
        show("indexOf char from", s.indexOf('o', 5));
        show("lastIndexOf char", s.lastIndexOf('o'));
        show("indexOf str", s.indexOf("World"));
        show("indexOf missing", s.indexOf("world"));
        show("lastIndexOf str", "abcabcabc".lastIndexOf("abc"));
        show("lastIndexOf str from", "abcabcabc".lastIndexOf("abc", 5));
        show("indexOf empty", s.indexOf(""));
        show("substring", s.substring(7));
        show("substring range", s.substring(0, 5));
        show("substring whole is same", s.substring(0) == s);
        show("startsWith", s.startsWith("Hell"));
        show("startsWith offset", s.startsWith("World", 7));
        show("startsWith too far", s.startsWith("World", 9));
        show("endsWith", s.endsWith("World"));
        show("endsWith empty", s.endsWith(""));
        show("contains", s.contains(", W"));
        show("toUpperCase", s.toUpperCase());
        show("toLowerCase", s.toLowerCase());
        show("upper sharp s", "stra\u00dfe".toUpperCase());
        show("lower latin1", "\u00c0\u00c9\u00d6".toLowerCase().equals("\u00e0\u00e9\u00f6"));
        show("trim", "[" + "  \t padded \n ".trim() + "]");
        show("trim nothing", "x".trim());
        show("replace char", "banana".replace('a', 'o'));
        show("replace seq", "banana".replace("an", "AN"));
        show("replace empty target", "abc".replace("", "-"));
        show("concat", "foo".concat("bar"));
        show("repeat", "ab".repeat(3));
        show("isEmpty", "".isEmpty() + " " + " ".isEmpty());
        show("isBlank", " \t".isBlank());
        show("strip", "[" + "  x y  ".strip() + "]");

        show("equals", "abc".equals("abc") + " " + "abc".equals("abd") + " " + "abc".equals(null));
        show("equals new", new String("abc").equals("abc"));
        show("equalsIgnoreCase", "HeLLo".equalsIgnoreCase("hello") + " " + "a".equalsIgnoreCase("ab"));
        show("compareTo", "apple".compareTo("banana") + " " + "b".compareTo("a") + " " + "ab".compareTo("abc"));
        show("compareToIgnoreCase", "ABC".compareToIgnoreCase("abd"));
        show("regionMatches", "Hello World".regionMatches(true, 6, "WORLD", 0, 5));
        show("hashCode", "hello".hashCode() + " " + "".hashCode() + " " + "The quick brown fox".hashCode());
        show("intern", (new String("xyz").intern() == "xyz"));
        show("contentEquals", "abc".contentEquals(new StringBuilder("abc")));

        show("split comma", Arrays.toString("a,b,,c,,".split(",")));
        show("split limit", Arrays.toString("a,b,c,d".split(",", 2)));
        show("split negative limit", Arrays.toString("a,b,,".split(",", -1)));
        show("split spaces", Arrays.toString("  one two   three ".split("\\s+")));
        show("split dot", Arrays.toString("1.2.3".split("\\.")));
        show("split pipe", Arrays.toString("x|y|z".split("\\|")));
        show("split empty", Arrays.toString("abc".split("")));
        show("split no match", Arrays.toString("abc".split(";")));
        show("join", String.join("-", "a", "b", "c"));
        show("join list", String.join(", ", Arrays.asList("x", "y")));

        char[] chars = s.toCharArray();
        show("toCharArray", chars.length + " " + chars[4]);
        show("from chars", new String(chars, 7, 5));
        show("valueOf", String.valueOf(42) + String.valueOf(true) + String.valueOf('c') + String.valueOf(1.5)
                + String.valueOf(7L) + String.valueOf(2.5f) + String.valueOf((Object) null));
        show("copyValueOf", String.copyValueOf(new char[] {'h', 'i'}));

        byte[] utf8 = "h\u00e9\u20ac".getBytes("UTF-8");
        show("utf8 length", utf8.length);
        show("utf8 bytes", Arrays.toString(utf8));
        show("utf8 roundtrip", new String(utf8, "UTF-8").equals("h\u00e9\u20ac"));
        show("default getBytes", Arrays.toString("A\u00ff".getBytes()));
        show("latin1", Arrays.toString("A\u00ff".getBytes("ISO-8859-1")));
        show("bad utf8", new String(new byte[] {65, (byte) 0xff, 66}, "UTF-8").length());
        String supplementary = new String(Character.toChars(0x1F600));
        show("supplementary", supplementary.length() + " " + supplementary.codePointAt(0) + " "
                + supplementary.getBytes("UTF-8").length);

        show("matches", "abc123".matches("[a-z]+\\d+") + " " + "abc".matches("\\d+"));
        show("replaceAll", "a1b22c333".replaceAll("\\d+", "#"));
        show("replaceAll groups", "John Smith".replaceAll("(\\w+) (\\w+)", "$2, $1"));
        show("replaceFirst", "aaa".replaceFirst("a", "b"));
        show("format", String.format("%s is %d years, %.2f%%", "Ann", 30, 12.345));

        try {
            "abc".charAt(5);
        } catch (StringIndexOutOfBoundsException e) {
            show("charAt error", e.getMessage());
        }
        try {
            "abc".substring(2, 1);
        } catch (StringIndexOutOfBoundsException e) {
            show("substring error", e.getMessage());
        }
        String nul = null;
        show("null concat", "x" + nul + 1 + 2 + 'c' + 1.0 + true);
    }
}
