package java.util;

/**
 * The 48-bit linear congruential generator; a given seed yields the same
 * sequence as every Java implementation.
 */
public class Random implements java.io.Serializable {
    private static final long serialVersionUID = 3905348978240129619L;

    private static final long MULTIPLIER = 0x5DEECE66DL;
    private static final long ADDEND = 0xBL;
    private static final long MASK = (1L << 48) - 1;
    private static final double DOUBLE_UNIT = 0x1.0p-53;

    private static long seedUniquifier = 8682522807148012L;

    private long seed;
    private double nextNextGaussian;
    private boolean haveNextNextGaussian;

    public Random() {
        this(nextUniquifier() ^ System.currentTimeMillis() * 1000003L);
    }

    private static long nextUniquifier() {
        seedUniquifier *= 1181783497276652981L;
        return seedUniquifier;
    }

    public Random(long seed) {
        this.seed = initialScramble(seed);
    }

    private static long initialScramble(long seed) {
        return (seed ^ MULTIPLIER) & MASK;
    }

    public void setSeed(long seed) {
        this.seed = initialScramble(seed);
        haveNextNextGaussian = false;
    }

    protected int next(int bits) {
        seed = (seed * MULTIPLIER + ADDEND) & MASK;
        return (int) (seed >>> (48 - bits));
    }

    public void nextBytes(byte[] bytes) {
        for (int i = 0, len = bytes.length; i < len;) {
            for (int rnd = nextInt(), n = Math.min(len - i, 4); n-- > 0; rnd >>= 8) {
                bytes[i++] = (byte) rnd;
            }
        }
    }

    public int nextInt() {
        return next(32);
    }

    public int nextInt(int bound) {
        if (bound <= 0) {
            throw new IllegalArgumentException("bound must be positive");
        }
        int r = next(31);
        int m = bound - 1;
        if ((bound & m) == 0) {
            r = (int) ((bound * (long) r) >> 31);
        } else {
            for (int u = r; u - (r = u % bound) + m < 0; u = next(31)) {
                // Reject values from the incomplete last block.
            }
        }
        return r;
    }

    public int nextInt(int origin, int bound) {
        if (origin >= bound) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        int r = nextInt();
        int n = bound - origin;
        int m = n - 1;
        if ((n & m) == 0) {
            r = (r & m) + origin;
        } else if (n > 0) {
            for (int u = r >>> 1; u + m - (r = u % n) < 0; u = nextInt() >>> 1) {
                // Reject values from the incomplete last block.
            }
            r += origin;
        } else {
            while (r < origin || r >= bound) {
                r = nextInt();
            }
        }
        return r;
    }

    public long nextLong() {
        return ((long) next(32) << 32) + next(32);
    }

    public boolean nextBoolean() {
        return next(1) != 0;
    }

    public float nextFloat() {
        return next(24) / ((float) (1 << 24));
    }

    public double nextDouble() {
        return (((long) next(26) << 27) + next(27)) * DOUBLE_UNIT;
    }

    public double nextGaussian() {
        if (haveNextNextGaussian) {
            haveNextNextGaussian = false;
            return nextNextGaussian;
        }
        double v1;
        double v2;
        double s;
        do {
            v1 = 2 * nextDouble() - 1;
            v2 = 2 * nextDouble() - 1;
            s = v1 * v1 + v2 * v2;
        } while (s >= 1 || s == 0);
        double multiplier = Math.sqrt(-2 * Math.log(s) / s);
        nextNextGaussian = v2 * multiplier;
        haveNextNextGaussian = true;
        return v1 * multiplier;
    }

    // ------------------------------------------------ bounded longs and doubles

    public long nextLong(long bound) {
        if (bound <= 0) {
            throw new IllegalArgumentException("bound must be positive");
        }
        return boundedNextLong(0, bound);
    }

    public long nextLong(long origin, long bound) {
        if (origin >= bound) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return boundedNextLong(origin, bound);
    }

    /** A long in [origin, bound) when origin < bound, any long otherwise; like nextInt(origin, bound). */
    private long boundedNextLong(long origin, long bound) {
        long r = nextLong();
        if (origin < bound) {
            long n = bound - origin;
            long m = n - 1;
            if ((n & m) == 0L) {
                r = (r & m) + origin;
            } else if (n > 0L) {
                for (long u = r >>> 1; u + m - (r = u % n) < 0L; u = nextLong() >>> 1) {
                    // Reject values from the incomplete last block.
                }
                r += origin;
            } else {
                while (r < origin || r >= bound) {
                    r = nextLong();
                }
            }
        }
        return r;
    }

    private int boundedNextInt(int origin, int bound) {
        return origin < bound ? nextInt(origin, bound) : nextInt();
    }

    public double nextDouble(double bound) {
        if (!(bound > 0.0 && bound < Double.POSITIVE_INFINITY)) {
            throw new IllegalArgumentException("bound must be finite and positive");
        }
        return boundedNextDouble(0.0, bound);
    }

    public double nextDouble(double origin, double bound) {
        if (!(origin < bound && bound - origin < Double.POSITIVE_INFINITY)) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return boundedNextDouble(origin, bound);
    }

    private double boundedNextDouble(double origin, double bound) {
        double r = nextDouble();
        if (origin < bound) {
            r = r * (bound - origin) + origin;
            if (r >= bound) {
                r = nextDown(bound);
            }
        }
        return r;
    }

    /** The largest double below d (d finite). */
    private static double nextDown(double d) {
        if (d == 0.0) {
            return -Double.MIN_VALUE;
        }
        long bits = Double.doubleToRawLongBits(d);
        return Double.longBitsToDouble(d > 0.0 ? bits - 1 : bits + 1);
    }

    // ------------------------------------------------------------- streams

    private static void checkStreamSize(long streamSize) {
        if (streamSize < 0L) {
            throw new IllegalArgumentException("size must be non-negative");
        }
    }

    private static void checkRange(double origin, double bound) {
        if (!(origin < bound && bound - origin < Double.POSITIVE_INFINITY)) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
    }

    /** streamSize values (Long.MAX_VALUE: practically endless), each drawn when the stream asks for it. */
    private java.util.stream.IntStream intStream(final long streamSize, final int origin, final int bound) {
        return java.util.stream.StreamSupport.intStream(new Spliterators.AbstractIntSpliterator(streamSize,
                Spliterator.SIZED | Spliterator.IMMUTABLE | Spliterator.NONNULL) {
            private long left = streamSize;

            public boolean tryAdvance(java.util.function.IntConsumer action) {
                if (left <= 0) {
                    return false;
                }
                left--;
                action.accept(boundedNextInt(origin, bound));
                return true;
            }
        }, false);
    }

    private java.util.stream.LongStream longStream(final long streamSize, final long origin, final long bound) {
        return java.util.stream.StreamSupport.longStream(new Spliterators.AbstractLongSpliterator(streamSize,
                Spliterator.SIZED | Spliterator.IMMUTABLE | Spliterator.NONNULL) {
            private long left = streamSize;

            public boolean tryAdvance(java.util.function.LongConsumer action) {
                if (left <= 0) {
                    return false;
                }
                left--;
                action.accept(boundedNextLong(origin, bound));
                return true;
            }
        }, false);
    }

    private java.util.stream.DoubleStream doubleStream(final long streamSize, final double origin, final double bound) {
        return java.util.stream.StreamSupport.doubleStream(new Spliterators.AbstractDoubleSpliterator(streamSize,
                Spliterator.SIZED | Spliterator.IMMUTABLE | Spliterator.NONNULL) {
            private long left = streamSize;

            public boolean tryAdvance(java.util.function.DoubleConsumer action) {
                if (left <= 0) {
                    return false;
                }
                left--;
                action.accept(boundedNextDouble(origin, bound));
                return true;
            }
        }, false);
    }

    public java.util.stream.IntStream ints(long streamSize) {
        checkStreamSize(streamSize);
        return intStream(streamSize, Integer.MAX_VALUE, 0);
    }

    public java.util.stream.IntStream ints() {
        return intStream(Long.MAX_VALUE, Integer.MAX_VALUE, 0);
    }

    public java.util.stream.IntStream ints(long streamSize, int randomNumberOrigin, int randomNumberBound) {
        checkStreamSize(streamSize);
        if (randomNumberOrigin >= randomNumberBound) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return intStream(streamSize, randomNumberOrigin, randomNumberBound);
    }

    public java.util.stream.IntStream ints(int randomNumberOrigin, int randomNumberBound) {
        return ints(Long.MAX_VALUE, randomNumberOrigin, randomNumberBound);
    }

    public java.util.stream.LongStream longs(long streamSize) {
        checkStreamSize(streamSize);
        return longStream(streamSize, Long.MAX_VALUE, 0L);
    }

    public java.util.stream.LongStream longs() {
        return longStream(Long.MAX_VALUE, Long.MAX_VALUE, 0L);
    }

    public java.util.stream.LongStream longs(long streamSize, long randomNumberOrigin, long randomNumberBound) {
        checkStreamSize(streamSize);
        if (randomNumberOrigin >= randomNumberBound) {
            throw new IllegalArgumentException("bound must be greater than origin");
        }
        return longStream(streamSize, randomNumberOrigin, randomNumberBound);
    }

    public java.util.stream.LongStream longs(long randomNumberOrigin, long randomNumberBound) {
        return longs(Long.MAX_VALUE, randomNumberOrigin, randomNumberBound);
    }

    public java.util.stream.DoubleStream doubles(long streamSize) {
        checkStreamSize(streamSize);
        return doubleStream(streamSize, Double.MAX_VALUE, 0.0);
    }

    public java.util.stream.DoubleStream doubles() {
        return doubleStream(Long.MAX_VALUE, Double.MAX_VALUE, 0.0);
    }

    public java.util.stream.DoubleStream doubles(long streamSize, double randomNumberOrigin, double randomNumberBound) {
        checkStreamSize(streamSize);
        checkRange(randomNumberOrigin, randomNumberBound);
        return doubleStream(streamSize, randomNumberOrigin, randomNumberBound);
    }

    public java.util.stream.DoubleStream doubles(double randomNumberOrigin, double randomNumberBound) {
        return doubles(Long.MAX_VALUE, randomNumberOrigin, randomNumberBound);
    }

    /** Streams carry the scrambled seed and the spare Gaussian value. */
    private synchronized void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (seed < 0) {
            throw new java.io.StreamCorruptedException("Random: invalid seed");
        }
    }
}
