import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.util.Locale;

/** printf and format with an explicit locale on PrintStream and PrintWriter; a null locale does not localize. */
public class PrintfLocales {
    public static void main(String[] args) throws Exception {
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN, null};
        String format = "%,d|%,.3f|%.2e|%08.2f|%s|%(,.1f%n";
        Object[] values = {1234567, 9876.54321, 0.000123, -3.14159, 2.5, -1234.56};
        for (Locale l : locales) {
            System.out.print(l + ": ");
            System.out.printf(l, format, values);
            System.out.print(l + " format: ");
            System.out.format(l, format, values);
            StringWriter sw = new StringWriter();
            PrintWriter pw = new PrintWriter(sw);
            pw.printf(l, format, values).format(l, "[%,d]", 1000000);
            pw.flush();
            System.out.println("writer " + sw.toString().trim());
        }
        // The stream's own default: the default locale, here en_US.
        java.io.ByteArrayOutputStream bytes = new java.io.ByteArrayOutputStream();
        PrintStream ps = new PrintStream(bytes, true, "UTF-8");
        ps.printf("%,.2f ", 1234.5).printf(Locale.GERMANY, "%,.2f", 1234.5);
        System.out.println("default then German: " + bytes.toString("UTF-8"));
    }
}
