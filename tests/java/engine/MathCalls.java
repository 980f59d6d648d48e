// The methods of Math the interpreter does in place (sqrt, abs, min, max)
// and the natives it calls without a frame, over the values where the
// results are easy to get wrong: NaN, both zeros, infinities, the extremes.
// Each call site runs for every value, so it is planned once and then reused.
public class MathCalls {
    static final double[] DOUBLES = {Double.NaN, -0.0, 0.0, 1.5, -1.5, Double.POSITIVE_INFINITY,
        Double.NEGATIVE_INFINITY, Double.MIN_VALUE, -Double.MAX_VALUE};
    static final float[] FLOATS = {Float.NaN, -0.0f, 0.0f, 2.5f, -2.5f, Float.POSITIVE_INFINITY,
        Float.NEGATIVE_INFINITY, Float.MIN_VALUE, -Float.MAX_VALUE};
    static final int[] INTS = {Integer.MIN_VALUE, -7, -1, 0, 1, 7, Integer.MAX_VALUE};
    static final long[] LONGS = {Long.MIN_VALUE, -7L, -1L, 0L, 1L, 1L << 40, Long.MAX_VALUE};

    public static void main(String[] args) {
        StringBuilder out = new StringBuilder();
        for (double a : DOUBLES) {
            out.append("d ").append(a).append(": abs ").append(Math.abs(a)).append(" sqrt ").append(Math.sqrt(a))
               .append(" floor ").append(Math.floor(a)).append(" round ").append(Math.round(a)).append(" |");
            for (double b : DOUBLES) out.append(' ').append(Math.min(a, b)).append('/').append(Math.max(a, b));
            out.append('\n');
        }
        for (float a : FLOATS) {
            out.append("f ").append(a).append(": abs ").append(Math.abs(a)).append(" round ").append(Math.round(a))
               .append(" |");
            for (float b : FLOATS) out.append(' ').append(Math.min(a, b)).append('/').append(Math.max(a, b));
            out.append('\n');
        }
        for (int a : INTS) {
            out.append("i ").append(a).append(": abs ").append(Math.abs(a)).append(" |");
            for (int b : INTS) out.append(' ').append(Math.min(a, b)).append('/').append(Math.max(a, b));
            out.append('\n');
        }
        for (long a : LONGS) {
            out.append("l ").append(a).append(": abs ").append(Math.abs(a)).append(" |");
            for (long b : LONGS) out.append(' ').append(Math.min(a, b)).append('/').append(Math.max(a, b));
            out.append('\n');
        }
        // Values around the calls stay where they were: the operand stack
        // below the arguments and the locals are untouched.
        double sum = 0;
        long bits = 0;
        for (int i = 0; i < 1000; i++) {
            sum = sum + Math.sqrt(i) * Math.pow(2.0, i % 4) - Math.max(i, 500);
            bits = bits ^ Math.abs((long) i - 600) + Math.min(i, 7);
        }
        out.append("loop ").append(sum).append(' ').append(bits).append('\n');
        System.out.print(out);
    }
}
