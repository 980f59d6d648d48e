// Numeric kernels: complex FFT, successive over-relaxation on a grid, Monte
// Carlo integration with a synchronized generator, sparse matrix-vector
// multiply in compressed rows and LU factorisation with partial pivoting.
// Each kernel runs a fixed number of cycles and prints a checksum.
public class SciMark {
    // Subtractive lagged generator (seeded by a linear congruence) with
    // synchronized draws, as shared generators are.
    static final class Random {
        private final int[] m = new int[17];
        private int i = 4, j = 16;
        Random(int seed) {
            int s = seed;
            for (int k = 0; k < 17; k++) {
                s = (s * 9069) % 2147483647;
                if (s < 0) s += 2147483647;
                m[k] = s;
            }
        }
        synchronized double nextDouble() {
            int k = m[i] - m[j];
            if (k < 0) k += 2147483647;
            m[j] = k;
            i = i == 0 ? 16 : i - 1;
            j = j == 0 ? 16 : j - 1;
            return k * (1.0 / 2147483647);
        }
    }

    static double[] randomVector(int n, Random r) {
        double[] a = new double[n];
        for (int k = 0; k < n; k++) a[k] = r.nextDouble();
        return a;
    }

    static double[][] randomMatrix(int rows, int cols, Random r) {
        double[][] a = new double[rows][];
        for (int k = 0; k < rows; k++) a[k] = randomVector(cols, r);
        return a;
    }

    // FFT over interleaved (re, im) pairs.
    static void fftTransform(double[] data, int direction) {
        int n = data.length / 2;
        if (n == 1) return;
        int logn = Integer.numberOfTrailingZeros(n);
        bitReverse(data);
        for (int bit = 0, dual = 1; bit < logn; bit++, dual *= 2) {
            double wr = 1.0, wi = 0.0;
            double theta = 2.0 * direction * Math.PI / (2.0 * dual);
            double s = Math.sin(theta), t = Math.sin(theta / 2.0), s2 = 2.0 * t * t;
            for (int b = 0; b < n; b += 2 * dual) {
                int i = 2 * b, j = 2 * (b + dual);
                double wdr = data[j], wdi = data[j + 1];
                data[j] = data[i] - wdr;
                data[j + 1] = data[i + 1] - wdi;
                data[i] += wdr;
                data[i + 1] += wdi;
            }
            for (int a = 1; a < dual; a++) {
                double tmpr = wr - s * wi - s2 * wr;
                double tmpi = wi + s * wr - s2 * wi;
                wr = tmpr;
                wi = tmpi;
                for (int b = 0; b < n; b += 2 * dual) {
                    int i = 2 * (b + a), j = 2 * (b + a + dual);
                    double zr = data[j], zi = data[j + 1];
                    double wdr = wr * zr - wi * zi, wdi = wr * zi + wi * zr;
                    data[j] = data[i] - wdr;
                    data[j + 1] = data[i + 1] - wdi;
                    data[i] += wdr;
                    data[i + 1] += wdi;
                }
            }
        }
    }

    static void bitReverse(double[] data) {
        int n = data.length / 2, nm1 = n - 1, j = 0;
        for (int i = 0; i < nm1; i++) {
            int ii = i << 1, jj = j << 1, k = n >> 1;
            if (i < j) {
                double tr = data[ii], ti = data[ii + 1];
                data[ii] = data[jj];
                data[ii + 1] = data[jj + 1];
                data[jj] = tr;
                data[jj + 1] = ti;
            }
            while (k <= j) {
                j -= k;
                k >>= 1;
            }
            j += k;
        }
    }

    static double fft(int n, int cycles, Random r) {
        double[] data = randomVector(2 * n, r);
        double[] copy = data.clone();
        for (int c = 0; c < cycles; c++) {
            fftTransform(data, -1);
            fftTransform(data, 1);
            double norm = 1.0 / n;
            for (int k = 0; k < data.length; k++) data[k] *= norm;
        }
        double diff = 0;
        for (int k = 0; k < data.length; k++) diff += (data[k] - copy[k]) * (data[k] - copy[k]);
        return Math.sqrt(diff / n);
    }

    static double sor(int n, int cycles, Random r) {
        double[][] g = randomMatrix(n, n, r);
        double omega = 1.25, omegaOver4 = omega * 0.25, oneMinusOmega = 1.0 - omega;
        for (int c = 0; c < cycles; c++) {
            for (int i = 1; i < n - 1; i++) {
                double[] above = g[i - 1], row = g[i], below = g[i + 1];
                for (int j = 1; j < n - 1; j++) {
                    row[j] = omegaOver4 * (above[j] + below[j] + row[j - 1] + row[j + 1]) + oneMinusOmega * row[j];
                }
            }
        }
        double sum = 0;
        for (double[] row : g) for (double v : row) sum += v;
        return sum;
    }

    static double monteCarlo(int samples) {
        Random r = new Random(113);
        int under = 0;
        for (int k = 0; k < samples; k++) {
            double x = r.nextDouble(), y = r.nextDouble();
            if (x * x + y * y <= 1.0) under++;
        }
        return (double) under / samples * 4.0;
    }

    static double sparse(int n, int nz, int cycles, Random r) {
        double[] x = randomVector(n, r), y = new double[n];
        int perRow = nz / n;
        int[] rowStart = new int[n + 1], column = new int[perRow * n];
        double[] value = randomVector(perRow * n, r);
        for (int row = 0; row < n; row++) {
            rowStart[row + 1] = rowStart[row] + perRow;
            int step = Math.max(row / perRow, 1);
            for (int k = 0; k < perRow; k++) column[rowStart[row] + k] = k * step;
        }
        for (int c = 0; c < cycles; c++) {
            for (int row = 0; row < n; row++) {
                double sum = 0;
                for (int k = rowStart[row]; k < rowStart[row + 1]; k++) sum += x[column[k]] * value[k];
                y[row] = sum;
            }
        }
        double sum = 0;
        for (double v : y) sum += v;
        return sum;
    }

    static void factor(double[][] a, int[] pivot) {
        int n = a.length;
        for (int j = 0; j < n; j++) {
            int p = j;
            double largest = Math.abs(a[j][j]);
            for (int i = j + 1; i < n; i++) {
                double v = Math.abs(a[i][j]);
                if (v > largest) {
                    p = i;
                    largest = v;
                }
            }
            pivot[j] = p;
            if (a[p][j] == 0) throw new ArithmeticException("singular matrix");
            if (p != j) {
                double[] t = a[p];
                a[p] = a[j];
                a[j] = t;
            }
            double recp = 1.0 / a[j][j];
            for (int k = j + 1; k < n; k++) a[k][j] *= recp;
            for (int ii = j + 1; ii < n; ii++) {
                double[] rowI = a[ii], rowJ = a[j];
                double aij = rowI[j];
                for (int jj = j + 1; jj < n; jj++) rowI[jj] -= aij * rowJ[jj];
            }
        }
    }

    static double lu(int n, int cycles, Random r) {
        double[][] source = randomMatrix(n, n, r);
        double[][] a = new double[n][n];
        int[] pivot = new int[n];
        for (int c = 0; c < cycles; c++) {
            for (int i = 0; i < n; i++) System.arraycopy(source[i], 0, a[i], 0, n);
            factor(a, pivot);
        }
        double sum = 0;
        for (int i = 0; i < n; i++) sum += a[i][i] + pivot[i];
        return sum;
    }

    public static void main(String[] args) {
        int scale = args.length > 0 ? Integer.parseInt(args[0]) : 3;
        Random r = new Random(101010);
        System.out.println("FFT " + fft(1024, 20 * scale, r));
        System.out.println("SOR " + sor(100, 40 * scale, r));
        System.out.println("MonteCarlo " + monteCarlo(400000 * scale));
        System.out.println("SparseMatMult " + sparse(1000, 5000, 100 * scale, r));
        System.out.println("LU " + lu(100, 10 * scale, r));
    }
}
