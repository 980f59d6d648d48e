// Float.toString and Double.toString print the fewest digits that read back
// as the same value, as JDK 19 and later do. JDK 17 and earlier printed one
// more digit for some values (2.14748365E9 for (float) 2^31, 9.999999999999999E22
// for 1e23): kiv prints what current JDKs print, so this program sits in the
// group whose expected output comes from JDK 21 or later.
// The table: powers of two, 1e23 and its neighbours, 2^63, subnormals and the
// normal/subnormal boundary, Float.MIN_VALUE/MAX_VALUE, values on both sides
// of the switches to computerized notation (1e7 and 1e-3), and values whose
// shortest form JDK 17 missed.
public class ShortestDigits {
    public static void main(String[] args) {
        float[] floats = {(float) Math.pow(2, 31), (float) Math.pow(2, 63), 1.0E7f, 9999999f, 1.0E-3f, 9.999999E-4f,
            Float.MIN_VALUE, Float.MIN_NORMAL, Float.MAX_VALUE, 1.1754942E-38f, 2.0E-45f, 8.589973E9f, 1.0E23f,
            0.1f, 1.0f / 3, 16777216f, 16777217f, 33554432f, 1.0E10f, 4.0E-3f, 2.4414062E-4f,
            (float) Math.pow(2, -10), (float) Math.pow(2, 100), (float) Math.pow(2, -100), 1.23456789E8f, -0.0f,
            Math.nextUp(1.0E7f), Math.nextDown(1.0E7f), Math.nextUp(1.0E-3f), Math.nextDown(1.0E-3f),
            Float.intBitsToFloat(1), Float.intBitsToFloat(0x007fffff), 5.0E-45f, 1.0E-44f};
        for (float f : floats) {
            System.out.println(Integer.toHexString(Float.floatToIntBits(f)) + " " + f + " " + Float.toString(-f));
        }
        double[] doubles = {Math.pow(2, 31), Math.pow(2, 63), Math.pow(2, 64), 1.0E23, 9.999999999999999E22,
            Math.nextUp(1.0E23), 1.0E7, Math.nextDown(1.0E7), 9999999.999999998, 1.0E-3, Math.nextDown(1.0E-3),
            Double.MIN_VALUE, Double.MIN_NORMAL, Math.nextDown(Double.MIN_NORMAL), Double.MAX_VALUE, 2.0E-323,
            1.0E21, 1.0E22, Double.longBitsToDouble(7), 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 9007199254740993.0, 1.0E16,
            1.2345678901234567E-5, Math.pow(2, 100), Math.pow(2, -100), Math.pow(2, -1074 + 52), 1.0E-5,
            123456789012.0, 2.0E-3, 1.9999999999999998, 1.8014398509481984E16, 4.8726570057E288, 2.0E15,
            2.82879384806159E17, 1.387364135037754E18, 1.45800632428665E17, 1.9400994884341945E25,
            5.684341886080802E-14, 9.007199254740991E15, -0.0, 100.0, 1234567.0, 0.001, 0.00123};
        for (double d : doubles) {
            System.out.println(Long.toHexString(Double.doubleToLongBits(d)) + " " + d + " " + Double.toString(-d));
        }
        // The same digits wherever Java turns a number into text.
        StringBuilder sb = new StringBuilder();
        sb.append((float) Math.pow(2, 31)).append(' ').append(1.0E23).append(' ').append(String.valueOf(2.0E-45f));
        System.out.println(sb + " " + (1.1754944E-38f + "") + " " + Float.valueOf(8.589974E9f) + " "
            + Double.valueOf(4.8726570057E288));
        // Text read back gives the same value.
        int mismatches = 0;
        for (double d : doubles) {
            if (Double.doubleToLongBits(Double.parseDouble(Double.toString(d))) != Double.doubleToLongBits(d)) {
                mismatches++;
            }
        }
        for (float f : floats) {
            if (Float.floatToIntBits(Float.parseFloat(Float.toString(f))) != Float.floatToIntBits(f)) {
                mismatches++;
            }
        }
        System.out.println("read back differently: " + mismatches);
    }
}
