import java.util.Arrays;
import java.util.IntSummaryStatistics;
import java.util.LongSummaryStatistics;
import java.util.DoubleSummaryStatistics;
import java.util.OptionalDouble;
import java.util.OptionalInt;
import java.util.PrimitiveIterator;
import java.util.function.DoubleUnaryOperator;
import java.util.function.IntBinaryOperator;
import java.util.function.IntConsumer;
import java.util.function.IntFunction;
import java.util.function.IntPredicate;
import java.util.function.IntToDoubleFunction;
import java.util.function.IntUnaryOperator;
import java.util.function.LongUnaryOperator;
import java.util.function.ObjIntConsumer;
import java.util.function.Supplier;
import java.util.function.BiConsumer;
import java.util.stream.Collectors;
import java.util.stream.DoubleStream;
import java.util.stream.IntStream;
import java.util.stream.LongStream;

/** IntStream, LongStream and DoubleStream: ranges, arithmetic, statistics, conversions, String.chars. */
public class PrimitiveStreams {

    static final IntPredicate ODD = new IntPredicate() {
        public boolean test(int x) {
            return (x & 1) == 1;
        }
    };

    static final IntUnaryOperator TWICE = new IntUnaryOperator() {
        public int applyAsInt(int x) {
            return 2 * x;
        }
    };

    static final StringBuilder trace = new StringBuilder();

    public static void main(String[] args) {
        ranges();
        arithmetic();
        doubles();
        conversions();
        chars();
    }

    static void ranges() {
        System.out.println("range " + Arrays.toString(IntStream.range(0, 5).toArray())
                + " closed " + Arrays.toString(IntStream.rangeClosed(-2, 2).toArray()));
        int[][] bounds = {{5, 5}, {5, 4}, {Integer.MAX_VALUE - 2, Integer.MAX_VALUE}, {Integer.MIN_VALUE, Integer.MIN_VALUE + 2}};
        for (int[] b : bounds) {
            System.out.println("  range(" + b[0] + "," + b[1] + ") count " + IntStream.range(b[0], b[1]).count()
                    + " rangeClosed " + Arrays.toString(IntStream.rangeClosed(b[0], b[1]).toArray()));
        }
        System.out.println("rangeClosed to MAX_VALUE count " + IntStream.rangeClosed(0, Integer.MAX_VALUE).count()
                + " full long range count " + LongStream.rangeClosed(-5, 5).count());
        System.out.println("long range " + Arrays.toString(LongStream.range(Long.MAX_VALUE - 2, Long.MAX_VALUE).toArray())
                + " last " + LongStream.rangeClosed(Long.MAX_VALUE - 1, Long.MAX_VALUE).max().getAsLong());
        System.out.println("iterate " + Arrays.toString(IntStream.iterate(1, TWICE).limit(8).toArray())
                + " for-loop " + Arrays.toString(IntStream.iterate(100, new IntPredicate() {
                    public boolean test(int x) {
                        return x > 0;
                    }
                }, new IntUnaryOperator() {
                    public int applyAsInt(int x) {
                        return x - 30;
                    }
                }).toArray()));
        System.out.println("long iterate " + Arrays.toString(LongStream.iterate(1, new LongUnaryOperator() {
            public long applyAsLong(long x) {
                return x * 10;
            }
        }).limit(4).toArray()));
        System.out.println("concat " + Arrays.toString(IntStream.concat(IntStream.of(1, 2), IntStream.range(7, 9)).toArray())
                + " builder " + Arrays.toString(IntStream.builder().add(4).add(2).build().toArray())
                + " empty " + IntStream.empty().count());
        // A range's size is known: count() does not run the peek.
        System.out.println("range count " + IntStream.range(0, 10).peek(new IntConsumer() {
            public void accept(int x) {
                trace.append(x);
            }
        }).map(TWICE).count() + " ran [" + trace + "]");
    }

    static void arithmetic() {
        int[] data = {7, -3, 12, 0, 5, 12, -8};
        System.out.println("sum " + IntStream.of(data).sum() + " min " + IntStream.of(data).min().getAsInt()
                + " max " + IntStream.of(data).max().getAsInt() + " average " + IntStream.of(data).average());
        System.out.println("empty min " + IntStream.empty().min() + " average " + IntStream.empty().average()
                + " sum " + IntStream.empty().sum());
        System.out.println("int sum wraps " + IntStream.of(Integer.MAX_VALUE, 1).sum()
                + " average does not " + IntStream.of(Integer.MAX_VALUE, Integer.MAX_VALUE).average().getAsDouble()
                + " long sum " + LongStream.of(Long.MAX_VALUE, 1).sum());
        IntSummaryStatistics st = IntStream.of(data).summaryStatistics();
        System.out.println(st);
        System.out.println("stats parts " + st.getCount() + " " + st.getSum() + " " + st.getMin() + " "
                + st.getMax() + " " + st.getAverage());
        System.out.println("empty " + IntStream.empty().summaryStatistics());
        LongSummaryStatistics ls = LongStream.of(4000000000L, -1L).summaryStatistics();
        System.out.println(ls);
        System.out.println("sorted " + Arrays.toString(IntStream.of(data).sorted().toArray())
                + " distinct " + Arrays.toString(IntStream.of(data).distinct().toArray()));
        System.out.println("filter map " + Arrays.toString(IntStream.rangeClosed(1, 10).filter(ODD).map(TWICE).toArray()));
        System.out.println("reduce " + IntStream.rangeClosed(1, 5).reduce(1, new IntBinaryOperator() {
            public int applyAsInt(int a, int b) {
                return a * b;
            }
        }) + " " + IntStream.empty().reduce(new IntBinaryOperator() {
            public int applyAsInt(int a, int b) {
                return a + b;
            }
        }));
        System.out.println("matches " + IntStream.of(data).anyMatch(ODD) + " " + IntStream.of(data).allMatch(ODD)
                + " " + IntStream.of(data).noneMatch(ODD) + " first " + IntStream.of(data).filter(ODD).findFirst()
                + " none " + IntStream.of(2, 4).filter(ODD).findAny());
        System.out.println("skip limit " + Arrays.toString(IntStream.range(0, 100).skip(95).limit(3).toArray())
                + " takeWhile " + Arrays.toString(IntStream.of(data).takeWhile(new IntPredicate() {
                    public boolean test(int x) {
                        return x != 0;
                    }
                }).toArray()) + " dropWhile " + Arrays.toString(IntStream.of(data).dropWhile(new IntPredicate() {
                    public boolean test(int x) {
                        return x != 0;
                    }
                }).toArray()));
        System.out.println("flatMap " + Arrays.toString(IntStream.of(1, 3).flatMap(new IntFunction<IntStream>() {
            public IntStream apply(int n) {
                return IntStream.range(0, n);
            }
        }).toArray()));
        StringBuilder sb = IntStream.range(0, 4).collect(new Supplier<StringBuilder>() {
            public StringBuilder get() {
                return new StringBuilder();
            }
        }, new ObjIntConsumer<StringBuilder>() {
            public void accept(StringBuilder b, int v) {
                b.append(v).append('/');
            }
        }, new BiConsumer<StringBuilder, StringBuilder>() {
            public void accept(StringBuilder a, StringBuilder b) {
                a.append(b);
            }
        });
        System.out.println("collect " + sb);
        PrimitiveIterator.OfInt it = IntStream.of(9, 8).iterator();
        System.out.println("iterator " + it.nextInt() + " " + it.next() + " " + it.hasNext());
        OptionalInt none = OptionalInt.empty();
        System.out.println("optional " + none + " " + OptionalInt.of(3) + " " + none.orElse(-1)
                + " " + OptionalInt.of(3).equals(OptionalInt.of(3)) + " " + none.isEmpty());
    }

    static void doubles() {
        double[] tenths = new double[10];
        Arrays.fill(tenths, 0.1);
        double plain = 0;
        for (double d : tenths) {
            plain += d;
        }
        // The stream sum is compensated: ten tenths make exactly 1.0, a plain loop does not.
        System.out.println("sum " + DoubleStream.of(tenths).sum() + " plain " + plain);
        System.out.println("sums " + DoubleStream.of(3e-17, 3e-17, 0.7, 0.2, 0.1).sum() + " "
                + DoubleStream.of(1e308, 1e308).sum() + " " + DoubleStream.of(1e308, 1e308, -1e308).sum() + " "
                + DoubleStream.of(Double.POSITIVE_INFINITY, 1).sum() + " "
                + DoubleStream.of(Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY).sum());
        System.out.println("average " + DoubleStream.of(0.1, 0.2, 0.3).average() + " "
                + DoubleStream.empty().average());
        System.out.println(DoubleStream.of(1.5, -2.25, 8).summaryStatistics());
        DoubleSummaryStatistics empty = DoubleStream.empty().summaryStatistics();
        System.out.println("empty " + empty.getMin() + " " + empty.getMax() + " " + empty.getAverage());
        double nan = Double.NaN;
        System.out.println("min max NaN " + DoubleStream.of(1, nan, 3).min() + " " + DoubleStream.of(1, nan, 3).max()
                + " zeros " + DoubleStream.of(0.0, -0.0).min() + " " + DoubleStream.of(-0.0, 0.0).max());
        System.out.println("sorted " + Arrays.toString(DoubleStream.of(3, nan, -0.0, 0.0, -1, Double.NEGATIVE_INFINITY).sorted().toArray())
                + " distinct " + Arrays.toString(DoubleStream.of(nan, 0.0, nan, -0.0, 0.0).distinct().toArray()));
        System.out.println("map " + Arrays.toString(DoubleStream.of(1, 4, 9).map(new DoubleUnaryOperator() {
            public double applyAsDouble(double d) {
                return Math.sqrt(d);
            }
        }).toArray()));
        OptionalDouble od = OptionalDouble.of(-0.0);
        System.out.println("optional " + od + " " + od.equals(OptionalDouble.of(0.0)) + " "
                + OptionalDouble.of(nan).equals(OptionalDouble.of(nan)));
    }

    static void conversions() {
        System.out.println("boxed " + IntStream.range(0, 3).boxed().collect(Collectors.toList())
                + " mapToObj " + IntStream.range(0, 3).mapToObj(new IntFunction<String>() {
                    public String apply(int i) {
                        return "#" + i;
                    }
                }).collect(Collectors.joining(",")));
        System.out.println("asLong " + IntStream.of(Integer.MAX_VALUE).asLongStream().map(new LongUnaryOperator() {
            public long applyAsLong(long x) {
                return x + 1;
            }
        }).sum() + " asDouble " + IntStream.of(1, 2).asDoubleStream().sum()
                + " long asDouble " + LongStream.of(1L << 53, 1).asDoubleStream().sum());
        System.out.println("mapToDouble " + IntStream.of(1, 2, 4).mapToDouble(new IntToDoubleFunction() {
            public double applyAsDouble(int x) {
                return 1.0 / x;
            }
        }).sum() + " double mapToInt " + Arrays.toString(DoubleStream.of(2.9, -2.9, 1e9).mapToInt(
                new java.util.function.DoubleToIntFunction() {
                    public int applyAsInt(double d) {
                        return (int) d;
                    }
                }).toArray()) + " mapToLong " + IntStream.of(3).mapToLong(new java.util.function.IntToLongFunction() {
                    public long applyAsLong(int x) {
                        return x * 1000000000000L;
                    }
                }).sum());
        int[] a = {5, 6, 7, 8};
        System.out.println("Arrays.stream range " + Arrays.stream(a, 1, 3).sum() + " long "
                + Arrays.stream(new long[] {1, 2, 3}).sum() + " double " + Arrays.stream(new double[] {0.5, 0.25}, 1, 2).sum());
        int[] squares = new int[5];
        Arrays.setAll(squares, new IntUnaryOperator() {
            public int applyAsInt(int i) {
                return i * i;
            }
        });
        String[] labels = new String[3];
        Arrays.setAll(labels, new IntFunction<String>() {
            public String apply(int i) {
                return "L" + i;
            }
        });
        System.out.println("setAll " + Arrays.toString(squares) + " " + Arrays.toString(labels));
    }

    static void chars() {
        String s = "Hello, kiv!";
        System.out.println("chars " + s.chars().filter(new IntPredicate() {
            public boolean test(int c) {
                return Character.isLetter(c);
            }
        }).count() + " upper " + s.chars().map(new IntUnaryOperator() {
            public int applyAsInt(int c) {
                return Character.toUpperCase(c);
            }
        }).collect(new Supplier<StringBuilder>() {
            public StringBuilder get() {
                return new StringBuilder();
            }
        }, new ObjIntConsumer<StringBuilder>() {
            public void accept(StringBuilder b, int c) {
                b.append((char) c);
            }
        }, new BiConsumer<StringBuilder, StringBuilder>() {
            public void accept(StringBuilder a, StringBuilder b) {
                a.append(b);
            }
        }));
        String pair = "a\uD83D\uDE00b\uD800";
        System.out.println("chars " + Arrays.toString(pair.chars().toArray()) + " codePoints "
                + Arrays.toString(pair.codePoints().toArray()));
        StringBuilder sb = new StringBuilder("ab");
        IntStream lateChars = sb.chars();
        sb.append('c');
        System.out.println("builder chars " + lateChars.count() + " empty " + "".chars().count());
        System.out.println("distinct letters " + "mississippi".chars().distinct().mapToObj(new IntFunction<String>() {
            public String apply(int c) {
                return String.valueOf((char) c);
            }
        }).collect(Collectors.joining()));
    }
}
