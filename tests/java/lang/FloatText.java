import java.util.Random;

/**
 * Double and float text conversion at scale: every printed value must read
 * back as the same value, and short decimals must print as themselves.
 */
public class FloatText {
    /** The significant digits of a decimal text such as "1.2300E-5": "123". */
    static String digits(String s) {
        int e = s.indexOf('E');
        String mantissa = e < 0 ? s : s.substring(0, e);
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < mantissa.length(); i++) {
            char c = mantissa.charAt(i);
            if (c >= '0' && c <= '9') {
                sb.append(c);
            }
        }
        int start = 0;
        while (start < sb.length() - 1 && sb.charAt(start) == '0') {
            start++;
        }
        int end = sb.length();
        while (end > start + 1 && sb.charAt(end - 1) == '0') {
            end--;
        }
        return sb.substring(start, end);
    }

    public static void main(String[] args) {
        Random r = new Random(2024);
        int doubleFailures = 0;
        int floatFailures = 0;
        int shortFailures = 0;
        for (int i = 0; i < 400; i++) {
            double d = Double.longBitsToDouble(r.nextLong());
            if (d != d || Double.isInfinite(d)) {
                continue;
            }
            if (Double.parseDouble(Double.toString(d)) != d) {
                doubleFailures++;
                System.out.println("double round trip failed: " + Double.toString(d));
            }
            float f = Float.intBitsToFloat(r.nextInt());
            if (f == f && !Float.isInfinite(f) && Float.parseFloat(Float.toString(f)) != f) {
                floatFailures++;
                System.out.println("float round trip failed: " + Float.toString(f));
            }
            long mantissa = 1 + r.nextInt(999999999);
            int exponent = r.nextInt(600) - 300;
            String text = mantissa + "E" + exponent;
            double parsed = Double.parseDouble(text);
            if (!digits(Double.toString(parsed)).equals(digits(Long.toString(mantissa)))) {
                shortFailures++;
                System.out.println("short decimal " + text + " printed as " + parsed);
            }
        }
        System.out.println("double failures " + doubleFailures + ", float failures " + floatFailures
                + ", short decimal failures " + shortFailures);
        double[] boundaries = {Double.MIN_VALUE, Double.MIN_NORMAL, 1.0000000000000002, 1e22, 9007199254740993.0,
            0.1 + 0.7, 5e-324 * 3, 1.7976931348623157e308 / 2};
        for (double d : boundaries) {
            System.out.println(d + " reads back " + (Double.parseDouble(Double.toString(d)) == d));
        }
    }
}
