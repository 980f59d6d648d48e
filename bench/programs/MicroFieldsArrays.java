// Instance and static field reads and writes, int, long and double array
// elements, arraylength in loop conditions.
public class MicroFieldsArrays {
    int a, b;
    long l;
    double d;
    static int s;

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 3000000;
        MicroFieldsArrays o = new MicroFieldsArrays();
        for (int i = 0; i < n; i++) {
            o.a += i;
            o.b = o.a ^ i;
            o.l += o.b;
            o.d += 0.5;
            s += o.b & 3;
        }
        int[] ints = new int[1024];
        long[] longs = new long[1024];
        double[] doubles = new double[1024];
        for (int r = 0; r < n / 1024; r++) {
            for (int i = 0; i < ints.length; i++) {
                ints[i] += i ^ r;
                longs[i] += ints[i];
                doubles[i] += longs[i] * 0.25;
            }
        }
        System.out.println(o.a + " " + o.b + " " + o.l + " " + o.d + " " + s + " " + ints[7] + " " + longs[9] + " " + doubles[11]);
    }
}
