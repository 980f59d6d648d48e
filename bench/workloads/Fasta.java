// Sequence generation: repeats a fixed sequence and draws two weighted
// alphabets from a linear congruential generator, 60 characters a line.
// Prints a hash of the output instead of the output.
public class Fasta {
    static final int IM = 139968, IA = 3877, IC = 29573, LINE = 60;
    static int last = 42;
    static long hash = 0;
    static final byte[] line = new byte[LINE + 1];

    static double random(double max) {
        last = (last * IA + IC) % IM;
        return max * last / IM;
    }

    static void emit(byte[] buf, int len) {
        for (int i = 0; i < len; i++) hash = hash * 31 + buf[i];
    }

    static void repeat(String alu, int n) {
        byte[] src = alu.getBytes();
        int k = 0;
        while (n > 0) {
            int m = Math.min(n, LINE);
            for (int i = 0; i < m; i++) {
                line[i] = src[k];
                if (++k == src.length) k = 0;
            }
            line[m] = '\n';
            emit(line, m + 1);
            n -= m;
        }
    }

    static void random(String chars, double[] probs, int n) {
        double[] cumulative = new double[probs.length];
        double sum = 0;
        for (int i = 0; i < probs.length; i++) cumulative[i] = sum += probs[i];
        byte[] symbols = chars.getBytes();
        while (n > 0) {
            int m = Math.min(n, LINE);
            for (int i = 0; i < m; i++) {
                double r = random(1.0);
                int j = 0;
                while (j < cumulative.length - 1 && r >= cumulative[j]) j++;
                line[i] = symbols[j];
            }
            line[m] = '\n';
            emit(line, m + 1);
            n -= m;
        }
    }

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 250000;
        String alu = "GGCCGGGCGCGGTGGCTCACGCCTGTAATCCCAGCACTTTGGGAGGCCGAGGCGGGCGGATCACCTGAGGTCAGGAGTTCGAGACCAGCCTGGCCAACATGGTGAAACCCCGTCTCTACTAAAAATACAAAAATTAGCCGGGCGTGGTGGCGCGCGCCTGTAATCCCAGCTACTCGGGAGGCTGAGGCAGGAGAATCGCTTGAACCCGGGAGGCGGAGGTTGCAGTGAGCCGAGATCGCGCCACTGCACTCCAGCCTGGGCGACAGAGCGAGACTCCGTCTCAAAAA";
        repeat(alu, 2 * n);
        System.out.println("repeat " + hash);
        random("acgtBDHKMNRSVWY", new double[] {0.27, 0.12, 0.12, 0.27, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02}, 3 * n);
        System.out.println("iub " + hash);
        random("acgt", new double[] {0.3029549426680, 0.1979883004921, 0.1975473066391, 0.3015094502008}, 5 * n);
        System.out.println("sapiens " + hash + " last " + last);
    }
}
