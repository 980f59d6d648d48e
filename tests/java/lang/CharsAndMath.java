/** Character classification and case mapping, and java.lang.Math. */
public class CharsAndMath {
    public static void main(String[] args) {
        char[] probe = {'a', 'Z', '5', ' ', '\t', '\n', '_', '$', '\u00e9', '\u00c9', '\u00df', '\u00a0', '\u00d7',
            '\u03b1', '\u0416', '\u2003', '\u4e2d'};
        for (char c : probe) {
            System.out.println((int) c + ": letter=" + Character.isLetter(c) + " digit=" + Character.isDigit(c)
                    + " letterOrDigit=" + Character.isLetterOrDigit(c) + " upper=" + Character.isUpperCase(c)
                    + " lower=" + Character.isLowerCase(c) + " space=" + Character.isWhitespace(c)
                    + " spaceChar=" + Character.isSpaceChar(c) + " toUpper=" + (int) Character.toUpperCase(c)
                    + " toLower=" + (int) Character.toLowerCase(c));
        }
        System.out.println("digit: " + Character.digit('7', 10) + " " + Character.digit('f', 16) + " "
                + Character.digit('g', 16) + " " + Character.forDigit(11, 16) + " " + Character.getNumericValue('z'));
        System.out.println("surrogates: " + Character.isHighSurrogate('\ud83d') + " " + Character.charCount(0x1F600)
                + " " + Character.toChars(0x1F600).length + " " + Character.toCodePoint('\ud83d', '\ude00'));
        System.out.println("abs: " + Math.abs(-5) + " " + Math.abs(-5L) + " " + Math.abs(-2.5) + " " + Math.abs(-0.0)
                + " " + Math.abs(Integer.MIN_VALUE));
        System.out.println("min/max: " + Math.min(3, 7) + " " + Math.max(-1L, -2L) + " " + Math.min(-0.0, 0.0) + " "
                + Math.max(-0.0, 0.0) + " " + Math.max(Double.NaN, 1.0) + " " + Math.min(1.5f, 2.5f));
        System.out.println("floor/ceil: " + Math.floor(-2.5) + " " + Math.ceil(-2.5) + " " + Math.floor(3.0) + " "
                + Math.ceil(0.1));
        System.out.println("rint: " + Math.rint(2.5) + " " + Math.rint(3.5) + " " + Math.rint(-2.5) + " "
                + Math.rint(-0.4) + " " + Math.rint(1.5000000001));
        System.out.println("round: " + Math.round(2.5) + " " + Math.round(-2.5) + " " + Math.round(-2.6) + " "
                + Math.round(0.49999999999999994) + " " + Math.round(Double.NaN) + " " + Math.round(1e20) + " "
                + Math.round(2.5f) + " " + Math.round(-1e10f) + " " + Math.round(Float.NaN));
        System.out.println("sqrt/pow: " + Math.sqrt(16) + " " + Math.sqrt(2) + " " + Math.pow(2, 10) + " "
                + Math.pow(2, -1) + " " + Math.pow(9, 0.5) + " " + Math.sqrt(-1) + " " + Math.cbrt(27));
        System.out.println("exp/log: " + Math.exp(0) + " " + Math.log(1) + " " + Math.log(Math.E) + " "
                + Math.log10(1000) + " " + Math.log10(0.001) + " " + Math.log(0));
        System.out.println("trig: " + Math.sin(0) + " " + Math.cos(0) + " " + Math.atan2(1, 1) * 4 + " "
                + Math.toDegrees(Math.PI) + " " + Math.toRadians(180) + " " + Math.asin(1) * 2);
        System.out.println("signum: " + Math.signum(-3.2) + " " + Math.signum(0.0) + " " + Math.signum(7f));
        System.out.println("hypot: " + Math.hypot(3, 4));
        System.out.println("floorDiv/Mod: " + Math.floorDiv(-7, 2) + " " + Math.floorMod(-7, 2) + " "
                + Math.floorDiv(7, -2) + " " + Math.floorMod(7L, -2L));
        try {
            Math.addExact(Integer.MAX_VALUE, 1);
        } catch (ArithmeticException e) {
            System.out.println("addExact: " + e.getMessage());
        }
        try {
            Math.multiplyExact(1L << 40, 1L << 40);
        } catch (ArithmeticException e) {
            System.out.println("multiplyExact: " + e.getMessage());
        }
        System.out.println("toIntExact: " + Math.toIntExact(123L));
        double r = Math.random();
        System.out.println("random in range: " + (r >= 0 && r < 1));
    }
}
