import java.math.BigInteger;

/**
 * Digits of pi by the unbounded spigot: big multiplications and divisions
 * with growing numbers. Prints the digits ten to a line.
 *   PiDigits [digits]   (default 1500)
 */
public class PiDigits {

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 1500;
        BigInteger q = BigInteger.ONE;
        BigInteger r = BigInteger.ZERO;
        BigInteger t = BigInteger.ONE;
        BigInteger three = BigInteger.valueOf(3);
        BigInteger ten = BigInteger.TEN;
        int k = 0;
        int printed = 0;
        StringBuilder line = new StringBuilder();
        while (printed < n) {
            k++;
            BigInteger k2 = BigInteger.valueOf(2L * k + 1);
            // Compose the state with the next term (k, 4k+2, 0, 2k+1).
            r = r.add(q.shiftLeft(1)).multiply(k2);
            q = q.multiply(BigInteger.valueOf(k));
            t = t.multiply(k2);
            if (q.compareTo(r) > 0) {
                continue;
            }
            BigInteger[] dr = q.multiply(three).add(r).divideAndRemainder(t);
            BigInteger d = dr[0];
            // The digit is safe when adding q once more does not carry into it.
            if (dr[1].add(q).compareTo(t) >= 0) {
                continue;
            }
            line.append((char) ('0' + d.intValue()));
            printed++;
            if (line.length() == 10) {
                System.out.println(line + "\t:" + printed);
                line.setLength(0);
            }
            r = r.subtract(d.multiply(t)).multiply(ten);
            q = q.multiply(ten);
        }
        if (line.length() > 0) {
            System.out.println(line + "\t:" + printed);
        }
    }
}
