import java.text.ChoiceFormat;
import java.text.CollationKey;
import java.text.Collator;
import java.text.MessageFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.util.Arrays;
import java.util.Date;
import java.util.Locale;
import java.util.TimeZone;

// MessageFormat, ChoiceFormat and Collator compared with the JDK: argument
// types and styles in four locales, quoting, nested choices, malformed
// patterns, and sorting words with accents and case at each strength.
public class Messages {
    static String show(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 32 || c > 126) {
                String h = Integer.toHexString(c);
                sb.append("\\u");
                for (int k = h.length(); k < 4; k++) {
                    sb.append('0');
                }
                sb.append(h);
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        TimeZone.setDefault(TimeZone.getTimeZone("UTC"));
        messages();
        choices();
        malformed();
        collation();
    }

    static void messages() {
        String[] patterns = {"{0} has {1,number,integer} files ({2,number,percent}) worth {3,number,currency}",
            "On {4,date} at {4,time}: {4,date,short} {4,time,short} {4,date,long} {4,date,yyyy.MM.dd}",
            "Plain {0} {1} {3} and missing {9}", "Quotes: '{0}' it''s {0} '{'literal'}' ''{0}''",
            "{1,number,#,##0.0#} / {1,number,0.###E0}", "{5}", "{1,choice,0#no files|1#one file|1<{1,number,integer} files}"};
        Object[] values = {"Disk", 1234567, 0.256, 1234.5, new Date(1709432100000L), null};
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN};
        for (Locale l : locales) {
            for (String p : patterns) {
                MessageFormat f = new MessageFormat(p, l);
                System.out.println(l + ": " + show(f.format(values)));
            }
        }
        MessageFormat f = new MessageFormat("{0,choice,0#no files|1#one file|1<{0,number,integer} files}", Locale.US);
        for (int n : new int[] {-1, 0, 1, 2, 1500}) {
            System.out.println(f.format(new Object[] {n}));
        }
        System.out.println(MessageFormat.format("{0} + {1} = {2}", 1, 2.5, "3.5"));
        System.out.println(new MessageFormat("a'{'b{0}c''d", Locale.US).toPattern());
        try {
            Object[] parsed = new MessageFormat("{0} is {1} years", Locale.US).parse("Ann is 42 years");
            System.out.println(Arrays.toString(parsed));
            Object[] numbers = new MessageFormat("x={0,number} y={1,number}", Locale.US).parse("x=1,234.5 y=-7");
            System.out.println(Arrays.toString(numbers));
            new MessageFormat("x={0,number}", Locale.US).parse("y=1");
        } catch (ParseException e) {
            System.out.println("ParseException at " + e.getErrorOffset());
        }
    }

    static void choices() {
        ChoiceFormat c = new ChoiceFormat("-1#negative|0#zero or fraction|1#one|1<more than one|10\u2264ten or more");
        double[] values = {-5, -1, -0.5, 0, 0.5, 1, 1.0000001, 9.99, 10, Double.NaN, Double.POSITIVE_INFINITY};
        StringBuilder sb = new StringBuilder();
        for (double v : values) {
            sb.append('[').append(c.format(v)).append(']');
        }
        System.out.println(sb);
        System.out.println(c.toPattern());
        ChoiceFormat arrays = new ChoiceFormat(new double[] {0, 1, ChoiceFormat.nextDouble(1)},
            new String[] {"none", "single", "many"});
        System.out.println(arrays.format(0) + " " + arrays.format(1) + " " + arrays.format(3) + " " + arrays.toPattern());
        System.out.println(ChoiceFormat.nextDouble(1.0) + " " + ChoiceFormat.previousDouble(1.0) + " "
            + ChoiceFormat.nextDouble(0.0) + " " + ChoiceFormat.previousDouble(-0.0));
        ParsePosition pos = new ParsePosition(0);
        System.out.println(c.parse("more than one!", pos) + " at " + pos.getIndex());
        pos = new ParsePosition(0);
        System.out.println(c.parse("nothing", pos) + " at " + pos.getIndex() + " error " + pos.getErrorIndex());
    }

    static void malformed() {
        String[] messagePatterns = {"{0", "{x}", "{-1}", "{0,foo}", "{0,number,#.#.#}", "{0}}", "'{0}"};
        for (String p : messagePatterns) {
            try {
                MessageFormat f = new MessageFormat(p, Locale.US);
                System.out.println(p + " accepted: " + f.format(new Object[] {7}));
            } catch (IllegalArgumentException e) {
                System.out.println(p + " rejected");
            }
        }
        String[] choicePatterns = {"", "#a", "1#a|0#b", "x#a", "1#a|", "1"};
        for (String p : choicePatterns) {
            try {
                ChoiceFormat f = new ChoiceFormat(p);
                System.out.println("\"" + p + "\" accepted: " + f.getLimits().length);
            } catch (IllegalArgumentException e) {
                System.out.println("\"" + p + "\" rejected");
            }
        }
    }

    static void collation() {
        String[] words = {"peach", "P\u00e9ch\u00e9", "p\u00e9ch\u00e9", "p\u00eache", "Peach", "apple", "Apple",
            "\u00e4pfel", "zebra", "\u00c9clair", "eclair", "co-op", "coop", "Co-op", "ab", "a b", "10", "9"};
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE};
        int[] strengths = {Collator.PRIMARY, Collator.SECONDARY, Collator.TERTIARY};
        for (Locale l : locales) {
            for (int s : strengths) {
                Collator c = Collator.getInstance(l);
                c.setStrength(s);
                String[] sorted = words.clone();
                Arrays.sort(sorted, c);
                System.out.println(l + " strength " + s + ": " + show(Arrays.toString(sorted)));
                StringBuilder eq = new StringBuilder("  equal:");
                eq.append(' ').append(c.equals("peach", "Peach")).append(' ').append(c.equals("p\u00eache", "peche"))
                    .append(' ').append(c.compare("a", "b")).append(' ').append(c.compare("b", "a"));
                System.out.println(eq);
            }
        }
        Collator c = Collator.getInstance(Locale.US);
        CollationKey[] keys = new CollationKey[words.length];
        for (int i = 0; i < words.length; i++) {
            keys[i] = c.getCollationKey(words[i]);
        }
        Arrays.sort(keys);
        StringBuilder sb = new StringBuilder("keys:");
        for (CollationKey k : keys) {
            sb.append(' ').append(show(k.getSourceString()));
        }
        System.out.println(sb);
    }
}
