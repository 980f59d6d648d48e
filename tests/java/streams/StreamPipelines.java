import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.Iterator;
import java.util.List;
import java.util.Optional;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.IntFunction;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.UnaryOperator;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** Object streams: sources, intermediate operations, laziness, terminal operations, reuse and close. */
public class StreamPipelines {

    static final StringBuilder trace = new StringBuilder();

    static <T> Consumer<T> log(final String tag) {
        return new Consumer<T>() {
            public void accept(T t) {
                trace.append(tag).append(t).append(' ');
            }
        };
    }

    static String flush() {
        String s = trace.toString().trim();
        trace.setLength(0);
        return s;
    }

    static final Predicate<Integer> EVEN = new Predicate<Integer>() {
        public boolean test(Integer x) {
            return x % 2 == 0;
        }
    };

    static final Function<Integer, Integer> SQUARE = new Function<Integer, Integer>() {
        public Integer apply(Integer x) {
            return x * x;
        }
    };

    static final BinaryOperator<Integer> ADD = new BinaryOperator<Integer>() {
        public Integer apply(Integer a, Integer b) {
            return a + b;
        }
    };

    static final UnaryOperator<Integer> INC = new UnaryOperator<Integer>() {
        public Integer apply(Integer x) {
            return x + 1;
        }
    };

    static void expectFailure(String label, Runnable r) {
        try {
            r.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            // The VM's own messages for failed casts differ from the JDK's; only the type is compared.
            String message = e instanceof ClassCastException ? "" : ": " + e.getMessage();
            System.out.println(label + ": " + e.getClass().getName() + message);
        }
    }

    static List<Integer> list(Integer... xs) {
        return new ArrayList<Integer>(Arrays.asList(xs));
    }

    public static void main(String[] args) {
        sources();
        intermediate();
        laziness();
        terminal();
        reuseAndClose();
    }

    static void sources() {
        System.out.println("of " + Stream.of(3, 1, 2).collect(Collectors.toList()));
        System.out.println("of one " + Stream.of("x").collect(Collectors.toList()));
        System.out.println("empty " + Stream.empty().count());
        System.out.println("ofNullable " + Stream.ofNullable(null).count() + " " + Stream.ofNullable("a").count());
        System.out.println("iterate " + Stream.iterate(1, new UnaryOperator<Integer>() {
            public Integer apply(Integer x) {
                return x * 3;
            }
        }).limit(6).collect(Collectors.toList()));
        System.out.println("iterate3 " + Stream.iterate(1, new Predicate<Integer>() {
            public boolean test(Integer x) {
                return x < 50;
            }
        }, new UnaryOperator<Integer>() {
            public Integer apply(Integer x) {
                return x * 2;
            }
        }).collect(Collectors.toList()));
        final int[] counter = {0};
        System.out.println("generate " + Stream.generate(new Supplier<String>() {
            public String get() {
                return "g" + counter[0]++;
            }
        }).limit(3).collect(Collectors.toList()) + " calls " + counter[0]);
        System.out.println("concat " + Stream.concat(Stream.of(1, 2), Stream.of(3)).collect(Collectors.toList()));
        Stream.Builder<String> b = Stream.builder();
        b.add("p").add("q");
        b.accept("r");
        System.out.println("builder " + b.build().collect(Collectors.joining("+")));
        expectFailure("builder reuse", new Runnable() {
            public void run() {
                Stream.Builder<String> bb = Stream.builder();
                bb.build();
                bb.add("late");
            }
        });
        System.out.println("array range " + Arrays.stream(new String[] {"a", "b", "c", "d"}, 1, 3).collect(Collectors.toList()));
        expectFailure("array range bad", new Runnable() {
            public void run() {
                Arrays.stream(new String[] {"a"}, 0, 2);
            }
        });
        List<Integer> late = list(1, 2);
        Stream<Integer> s = late.stream();
        late.add(3);
        System.out.println("binds late " + s.collect(Collectors.toList()));
        Iterable<String> it = Arrays.asList("i", "j");
        System.out.println("from spliterator " + java.util.stream.StreamSupport.stream(it.spliterator(), false).count());
    }

    static void intermediate() {
        List<Integer> nums = list(5, 3, 8, 1, 9, 2, 8, 3);
        System.out.println("filter " + nums.stream().filter(EVEN).collect(Collectors.toList()));
        System.out.println("map " + nums.stream().map(SQUARE).collect(Collectors.toList()));
        System.out.println("distinct " + nums.stream().distinct().collect(Collectors.toList()));
        System.out.println("sorted " + nums.stream().sorted().collect(Collectors.toList()));
        System.out.println("sorted desc " + nums.stream().sorted(Comparator.reverseOrder()).collect(Collectors.toList()));
        System.out.println("limit " + nums.stream().limit(3).collect(Collectors.toList()) + " "
                + nums.stream().limit(0).collect(Collectors.toList()) + " " + nums.stream().limit(99).count());
        System.out.println("skip " + nums.stream().skip(5).collect(Collectors.toList()) + " "
                + nums.stream().skip(99).collect(Collectors.toList()));
        System.out.println("takeWhile " + nums.stream().takeWhile(new Predicate<Integer>() {
            public boolean test(Integer x) {
                return x != 1;
            }
        }).collect(Collectors.toList()));
        System.out.println("dropWhile " + nums.stream().dropWhile(new Predicate<Integer>() {
            public boolean test(Integer x) {
                return x != 1;
            }
        }).collect(Collectors.toList()));
        System.out.println("flatMap " + Stream.of("ab", "", "cde").flatMap(new Function<String, Stream<String>>() {
            public Stream<String> apply(String w) {
                return w.isEmpty() ? null : Arrays.stream(w.split(""));
            }
        }).collect(Collectors.toList()));
        System.out.println("mapMulti " + Stream.of(1, 2, 3).<String>mapMulti(new java.util.function.BiConsumer<Integer, Consumer<String>>() {
            public void accept(Integer n, Consumer<String> out) {
                for (int i = 0; i < n; i++) {
                    out.accept(n + "" + (char) ('a' + i));
                }
            }
        }).collect(Collectors.toList()));
        // Stable sort: equal keys keep their encounter order.
        List<String> words = Arrays.asList("pear", "fig", "apple", "kiwi", "plum", "date", "banana");
        System.out.println("stable " + words.stream().sorted(Comparator.comparing(new Function<String, Integer>() {
            public Integer apply(String w) {
                return w.length();
            }
        })).collect(Collectors.toList()));
        System.out.println("distinct nulls " + Stream.of("a", null, "a", null, "b").distinct().collect(Collectors.toList()));
        expectFailure("sorted incomparable", new Runnable() {
            public void run() {
                Stream.of(new Object(), new Object()).sorted().count();
                Stream.of(new Object(), new Object()).sorted().collect(Collectors.toList());
            }
        });
        expectFailure("limit negative", new Runnable() {
            public void run() {
                Stream.of(1).limit(-1);
            }
        });
    }

    static void laziness() {
        // Elements pass one at a time through the whole pipeline.
        Stream.of(1, 2, 3, 4).peek(log("p")).filter(EVEN).map(SQUARE).forEach(log("out"));
        System.out.println("interleaved: " + flush());
        // Nothing runs without a terminal operation.
        Stream<Integer> pending = Stream.of(1, 2).peek(log("never"));
        System.out.println("no terminal: [" + flush() + "]");
        pending.close();
        // sorted is a barrier: everything is pulled before the first element leaves.
        Stream.of(3, 1, 2).peek(log("in")).sorted().forEach(log("out"));
        System.out.println("barrier: " + flush());
        // Short-circuiting stops pulling; the infinite source is asked only as needed.
        Optional<Integer> first = Stream.iterate(1, INC).peek(log("p")).filter(new Predicate<Integer>() {
            public boolean test(Integer x) {
                return x * x > 20;
            }
        }).findFirst();
        System.out.println("findFirst " + first.get() + ": " + flush());
        System.out.println("anyMatch " + Stream.of(1, 2, 3, 4).peek(log("p")).anyMatch(EVEN) + ": " + flush());
        System.out.println("allMatch " + Stream.of(2, 4, 5, 6).peek(log("p")).allMatch(EVEN) + ": " + flush());
        System.out.println("noneMatch " + Stream.of(1, 3, 4, 5).peek(log("p")).noneMatch(EVEN) + ": " + flush());
        Stream.of(1, 2, 3, 4, 5).peek(log("p")).limit(2).forEach(log("out"));
        System.out.println("limit: " + flush());
        // flatMap is lazy in its inner streams too.
        Stream.of(1, 2, 3).flatMap(new Function<Integer, Stream<Integer>>() {
            public Stream<Integer> apply(Integer n) {
                return Stream.iterate(n * 10, INC).peek(log("inner"));
            }
        }).limit(2).forEach(log("out"));
        System.out.println("flatMap limit: " + flush());
        // iterate computes the next value only when it is asked for.
        final int[] calls = {0};
        Stream.iterate(1, new UnaryOperator<Integer>() {
            public Integer apply(Integer x) {
                calls[0]++;
                return x + 1;
            }
        }).limit(3).forEach(log(""));
        System.out.println("iterate calls " + calls[0] + ": " + flush());
        // count() answers from a known size without running size-keeping stages.
        List<Integer> four = list(4, 3, 2, 1);
        System.out.println("count sized " + four.stream().peek(log("p")).map(SQUARE).sorted().count() + " [" + flush() + "]");
        System.out.println("count limit skip " + four.stream().peek(log("p")).skip(1).limit(2).count() + " [" + flush() + "]");
        System.out.println("count concat " + Stream.concat(four.stream(), Stream.of(9)).peek(log("p")).count() + " [" + flush() + "]");
        System.out.println("count filtered " + four.stream().peek(log("p")).filter(EVEN).count() + " [" + flush() + "]");
        System.out.println("count unsized " + Stream.iterate(1, INC).limit(3).peek(log("p")).count() + " [" + flush() + "]");
    }

    static void terminal() {
        List<Integer> nums = list(4, 7, 1, 9, 3);
        System.out.println("reduce identity " + nums.stream().reduce(0, ADD));
        System.out.println("reduce optional " + nums.stream().reduce(ADD) + " " + Stream.<Integer>empty().reduce(ADD));
        System.out.println("reduce 3-arg " + nums.stream().reduce("", new BiFunction<String, Integer, String>() {
            public String apply(String acc, Integer x) {
                return acc + x;
            }
        }, new BinaryOperator<String>() {
            public String apply(String a, String b) {
                return a + b;
            }
        }));
        System.out.println("min max " + nums.stream().min(Comparator.<Integer>naturalOrder()).get() + " "
                + nums.stream().max(Comparator.<Integer>naturalOrder()).get() + " "
                + Stream.<Integer>empty().max(Comparator.<Integer>naturalOrder()).isPresent());
        // On ties min keeps the first, max the last.
        List<String> ties = Arrays.asList("bb", "aa", "cc", "dd");
        Comparator<String> byLength = Comparator.comparingInt(new java.util.function.ToIntFunction<String>() {
            public int applyAsInt(String s) {
                return s.length();
            }
        });
        System.out.println("ties " + ties.stream().min(byLength).get() + " " + ties.stream().max(byLength).get());
        System.out.println("count " + nums.stream().filter(EVEN).count());
        System.out.println("findFirst " + nums.stream().findFirst().get() + " findAny empty "
                + Stream.empty().findAny().isPresent());
        Object[] objects = nums.stream().map(SQUARE).toArray();
        System.out.println("toArray " + objects.getClass().getSimpleName() + " " + Arrays.toString(objects));
        Integer[] typed = nums.stream().toArray(new IntFunction<Integer[]>() {
            public Integer[] apply(int n) {
                return new Integer[n];
            }
        });
        System.out.println("toArray typed " + typed.getClass().getSimpleName() + " " + Arrays.toString(typed));
        expectFailure("toArray wrong type", new Runnable() {
            public void run() {
                Stream.of((Object) "s", 1).toArray(new IntFunction<String[]>() {
                    public String[] apply(int n) {
                        return new String[n];
                    }
                });
            }
        });
        StringBuilder collected = Stream.of("x", "y", "z").collect(new Supplier<StringBuilder>() {
            public StringBuilder get() {
                return new StringBuilder("<");
            }
        }, new java.util.function.BiConsumer<StringBuilder, String>() {
            public void accept(StringBuilder sb, String s) {
                sb.append(s);
            }
        }, new java.util.function.BiConsumer<StringBuilder, StringBuilder>() {
            public void accept(StringBuilder a, StringBuilder b) {
                a.append(b);
            }
        });
        System.out.println("collect 3-arg " + collected);
        final List<String> toList = Stream.of("a", null, "c").toList();
        System.out.println("toList " + toList + " has null " + toList.contains(null));
        expectFailure("toList add", new Runnable() {
            public void run() {
                toList.add("d");
            }
        });
        expectFailure("findFirst null", new Runnable() {
            public void run() {
                Stream.of((String) null, "b").findFirst();
            }
        });
        expectFailure("reduce to null", new Runnable() {
            public void run() {
                Stream.of("a", "b").reduce(new BinaryOperator<String>() {
                    public String apply(String a, String b) {
                        return null;
                    }
                });
            }
        });
        Iterator<Integer> it = Stream.of(1, 2, 3).map(SQUARE).iterator();
        StringBuilder sb = new StringBuilder();
        while (it.hasNext()) {
            sb.append(it.next()).append(';');
        }
        System.out.println("iterator " + sb);
        Stream.of("b", "a").forEachOrdered(log(""));
        System.out.println("forEachOrdered " + flush());
        Stream<Integer> par = nums.parallelStream();
        System.out.println("parallel flag " + par.isParallel() + " " + par.sequential().isParallel()
                + " sum " + nums.parallelStream().reduce(0, ADD));
    }

    static void reuseAndClose() {
        final Stream<Integer> s = Stream.of(1, 2, 3);
        Stream<Integer> mapped = s.map(SQUARE);
        expectFailure("reuse source", new Runnable() {
            public void run() {
                s.filter(EVEN);
            }
        });
        mapped.forEach(log(""));
        flush();
        final Stream<Integer> done = mapped;
        expectFailure("reuse consumed", new Runnable() {
            public void run() {
                done.count();
            }
        });
        Stream<Integer> closing = Stream.of(1, 2).onClose(new Runnable() {
            public void run() {
                trace.append("first ");
            }
        }).onClose(new Runnable() {
            public void run() {
                trace.append("second ");
            }
        });
        final Stream<Integer> tail = closing.map(SQUARE);
        tail.close();
        tail.close();
        System.out.println("close handlers: " + flush());
        expectFailure("use after close", new Runnable() {
            public void run() {
                tail.count();
            }
        });
        Stream<String> failing = Stream.of("x").onClose(new Runnable() {
            public void run() {
                throw new IllegalStateException("one");
            }
        }).onClose(new Runnable() {
            public void run() {
                throw new IllegalArgumentException("two");
            }
        });
        try {
            failing.close();
        } catch (IllegalStateException e) {
            System.out.println("close failure " + e.getMessage() + " suppressed " + e.getSuppressed().length + " "
                    + e.getSuppressed()[0].getMessage());
        }
        Stream<Integer> a = Stream.of(1).onClose(new Runnable() {
            public void run() {
                trace.append("a ");
            }
        });
        Stream<Integer> b = Stream.of(2).onClose(new Runnable() {
            public void run() {
                trace.append("b ");
            }
        });
        Stream<Integer> both = Stream.concat(a, b);
        System.out.println("concat sum " + both.reduce(0, ADD));
        both.close();
        System.out.println("concat closes " + flush());
        final Stream<Integer> inner = Stream.of(1, 2).onClose(new Runnable() {
            public void run() {
                trace.append("inner-closed ");
            }
        });
        Stream.of(0).flatMap(new Function<Integer, Stream<Integer>>() {
            public Stream<Integer> apply(Integer x) {
                return inner;
            }
        }).forEach(log("v"));
        System.out.println("flatMap closes inner: " + flush());
    }
}
