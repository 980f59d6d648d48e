/** String.format and printf: integer, floating-point, text conversions, flags and widths. */
public class Formatting {
    public static void main(String[] args) {
        double[] values = {1.005, 0.25, 2.5, 1e20, 1e-5, 123.456, -0.0, 0.125, 1.0 / 3, 2.675, 9.995, 99.5, -1234.5678};
        for (int i = 0; i < values.length; i++) {
            double d = values[i];
            System.out.println(String.format("%.2f|%.0f|%f|%e|%.3e|%g|%10.3f|%-10.1f|%+.1f|%,.2f|%08.2f|%(.1f",
                    d, d, d, d, d, d, d, d, d, d, d, d));
        }
        System.out.println(String.format("%d|%5d|%-5d|%05d|%,d|%+d|%x|%X|%o|%s|%10s|%-10s|%c|%b|%%|", 42, 42, 42, 42,
                1234567, 42, 255, 255, 8, "hi", "hi", "hi", 'c', true));
        System.out.println(String.format("%.3s|%S|%2$s %1$s|%b|%b", "abcdef", "xyz", null, "x"));
        System.out.println(String.format("%x %x %x %d", -1, -1L, (byte) -1, Long.MIN_VALUE));
        System.out.println(String.format("%(d|% d|%#x|%#o|%,d", -5, 5, 255, 8, -1234567));
        System.out.println(String.format("%.2f %.1f %s %s", 1.0f / 3, 0.05f, 1.0f, null));
        System.out.println(String.format("%10.4e|%-12.2e|%E", 12345.678, 0.000123, 1e100));
        System.out.println(String.format("%s %s %s", new int[0].length, Integer.valueOf(3), 'q'));
        System.out.printf("%d items at %.2f each = %.2f%n", 3, 1.5, 4.5);
        System.out.printf("[%5s][%-5s][%5.1s]%n", "ab", "ab", "ab");
        System.out.println(String.format("%c%c", 72, (int) 'i'));
        System.out.println(String.format("%.1f %.1f %.1f %.1f", 0.05, 0.15, 0.25, 0.35));
        System.out.println(String.format("%.0f %.0f %.0f", 0.5, 1.5, 1e15 + 0.5));
        System.out.println(String.format("%g %g %g %g", 0.0001, 123456.0, 1234567.0, 0.0));
        System.out.println(String.format("%s|%10.3f|%e", Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY));
        String[] bad = {"%d", "%q", "%.2d"};
        Object[] argsFor = {"text", 1, 5};
        for (int i = 0; i < bad.length; i++) {
            try {
                System.out.println(String.format(bad[i], argsFor[i]));
            } catch (java.util.IllegalFormatException e) {
                System.out.println(bad[i] + " -> " + e.getClass().getName());
            }
        }
        try {
            String.format("%s %s", "one");
        } catch (java.util.MissingFormatArgumentException e) {
            System.out.println("missing -> " + e.getMessage());
        }
    }
}
