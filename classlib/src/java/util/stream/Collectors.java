package java.util.stream;

import java.util.AbstractMap;
import java.util.AbstractSet;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Collections;
import java.util.Comparator;
import java.util.DoubleSummaryStatistics;
import java.util.EnumSet;
import java.util.HashMap;
import java.util.HashSet;
import java.util.IntSummaryStatistics;
import java.util.Iterator;
import java.util.List;
import java.util.LongSummaryStatistics;
import java.util.Map;
import java.util.NoSuchElementException;
import java.util.Objects;
import java.util.Optional;
import java.util.Set;
import java.util.StringJoiner;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentMap;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;

/** Ready-made collectors: to collections and maps, joining, grouping, counting, summing, averaging. */
public final class Collectors {

    private Collectors() {
    }

    static final Set<Collector.Characteristics> CH_ID = Collections.unmodifiableSet(
            EnumSet.of(Collector.Characteristics.IDENTITY_FINISH));
    static final Set<Collector.Characteristics> CH_UNORDERED_ID = Collections.unmodifiableSet(
            EnumSet.of(Collector.Characteristics.UNORDERED, Collector.Characteristics.IDENTITY_FINISH));
    static final Set<Collector.Characteristics> CH_CONCURRENT_ID = Collections.unmodifiableSet(
            EnumSet.of(Collector.Characteristics.CONCURRENT, Collector.Characteristics.UNORDERED,
                    Collector.Characteristics.IDENTITY_FINISH));
    static final Set<Collector.Characteristics> CH_CONCURRENT_NOID = Collections.unmodifiableSet(
            EnumSet.of(Collector.Characteristics.CONCURRENT, Collector.Characteristics.UNORDERED));
    static final Set<Collector.Characteristics> CH_UNORDERED_NOID = Collections.unmodifiableSet(
            EnumSet.of(Collector.Characteristics.UNORDERED));
    static final Set<Collector.Characteristics> CH_NOID = Collections.emptySet();

    /** The plain collector: five parts held as given. */
    static final class CollectorImpl<T, A, R> implements Collector<T, A, R> {
        private final Supplier<A> supplier;
        private final BiConsumer<A, T> accumulator;
        private final BinaryOperator<A> combiner;
        private final Function<A, R> finisher;
        private final Set<Characteristics> characteristics;

        CollectorImpl(Supplier<A> supplier, BiConsumer<A, T> accumulator, BinaryOperator<A> combiner,
                Function<A, R> finisher, Set<Characteristics> characteristics) {
            this.supplier = supplier;
            this.accumulator = accumulator;
            this.combiner = combiner;
            this.finisher = finisher;
            this.characteristics = characteristics;
        }

        @SuppressWarnings("unchecked")
        CollectorImpl(Supplier<A> supplier, BiConsumer<A, T> accumulator, BinaryOperator<A> combiner,
                Set<Characteristics> characteristics) {
            this(supplier, accumulator, combiner, (Function<A, R>) castingIdentity(), characteristics);
        }

        public Supplier<A> supplier() {
            return supplier;
        }

        public BiConsumer<A, T> accumulator() {
            return accumulator;
        }

        public BinaryOperator<A> combiner() {
            return combiner;
        }

        public Function<A, R> finisher() {
            return finisher;
        }

        public Set<Characteristics> characteristics() {
            return characteristics;
        }
    }

    private static final Function<Object, Object> IDENTITY = new Function<Object, Object>() {
        public Object apply(Object o) {
            return o;
        }
    };

    @SuppressWarnings("unchecked")
    static <I, R> Function<I, R> castingIdentity() {
        return (Function<I, R>) IDENTITY;
    }

    /** Applies a collector's finisher unless it declares IDENTITY_FINISH. */
    @SuppressWarnings("unchecked")
    static <A, R> R finish(Collector<?, A, R> c, A container) {
        if (c.characteristics().contains(Collector.Characteristics.IDENTITY_FINISH)) {
            return (R) container;
        }
        return c.finisher().apply(container);
    }

    private static <A> A newContainer(Collector<?, A, ?> c) {
        return c.supplier().get();
    }

    // ----------------------------------------------------------- collections

    public static <T, C extends Collection<T>> Collector<T, ?, C> toCollection(Supplier<C> collectionFactory) {
        Objects.requireNonNull(collectionFactory);
        return new CollectorImpl<T, C, C>(collectionFactory, new BiConsumer<C, T>() {
            public void accept(C c, T t) {
                c.add(t);
            }
        }, new BinaryOperator<C>() {
            public C apply(C a, C b) {
                a.addAll(b);
                return a;
            }
        }, CH_ID);
    }

    public static <T> Collector<T, ?, List<T>> toList() {
        return new CollectorImpl<T, List<T>, List<T>>(new Supplier<List<T>>() {
            public List<T> get() {
                return new ArrayList<T>();
            }
        }, new BiConsumer<List<T>, T>() {
            public void accept(List<T> list, T t) {
                list.add(t);
            }
        }, new BinaryOperator<List<T>>() {
            public List<T> apply(List<T> a, List<T> b) {
                a.addAll(b);
                return a;
            }
        }, CH_ID);
    }

    /** An unmodifiable list as List.of makes: a null element is refused. */
    @SuppressWarnings("unchecked")
    public static <T> Collector<T, ?, List<T>> toUnmodifiableList() {
        return collectingAndThen(Collectors.<T>toList(), new Function<List<T>, List<T>>() {
            public List<T> apply(List<T> list) {
                return (List<T>) List.of(list.toArray());
            }
        });
    }

    public static <T> Collector<T, ?, Set<T>> toSet() {
        return new CollectorImpl<T, Set<T>, Set<T>>(new Supplier<Set<T>>() {
            public Set<T> get() {
                return new HashSet<T>();
            }
        }, new BiConsumer<Set<T>, T>() {
            public void accept(Set<T> set, T t) {
                set.add(t);
            }
        }, new BinaryOperator<Set<T>>() {
            public Set<T> apply(Set<T> a, Set<T> b) {
                a.addAll(b);
                return a;
            }
        }, CH_UNORDERED_ID);
    }

    public static <T> Collector<T, ?, Set<T>> toUnmodifiableSet() {
        return collectingAndThen(Collectors.<T>toSet(), new Function<Set<T>, Set<T>>() {
            public Set<T> apply(Set<T> set) {
                return Set.copyOf(set);
            }
        });
    }

    // --------------------------------------------------------------- joining

    public static Collector<CharSequence, ?, String> joining() {
        return new CollectorImpl<CharSequence, StringBuilder, String>(new Supplier<StringBuilder>() {
            public StringBuilder get() {
                return new StringBuilder();
            }
        }, new BiConsumer<StringBuilder, CharSequence>() {
            public void accept(StringBuilder sb, CharSequence s) {
                sb.append(s);
            }
        }, new BinaryOperator<StringBuilder>() {
            public StringBuilder apply(StringBuilder a, StringBuilder b) {
                a.append(b);
                return a;
            }
        }, new Function<StringBuilder, String>() {
            public String apply(StringBuilder sb) {
                return sb.toString();
            }
        }, CH_NOID);
    }

    public static Collector<CharSequence, ?, String> joining(CharSequence delimiter) {
        return joining(delimiter, "", "");
    }

    public static Collector<CharSequence, ?, String> joining(final CharSequence delimiter, final CharSequence prefix,
            final CharSequence suffix) {
        Objects.requireNonNull(delimiter);
        Objects.requireNonNull(prefix);
        Objects.requireNonNull(suffix);
        return new CollectorImpl<CharSequence, StringJoiner, String>(new Supplier<StringJoiner>() {
            public StringJoiner get() {
                return new StringJoiner(delimiter, prefix, suffix);
            }
        }, new BiConsumer<StringJoiner, CharSequence>() {
            public void accept(StringJoiner j, CharSequence s) {
                j.add(s);
            }
        }, new BinaryOperator<StringJoiner>() {
            public StringJoiner apply(StringJoiner a, StringJoiner b) {
                return a.merge(b);
            }
        }, new Function<StringJoiner, String>() {
            public String apply(StringJoiner j) {
                return j.toString();
            }
        }, CH_NOID);
    }

    // ------------------------------------------------------------- adapters

    public static <T, U, A, R> Collector<T, ?, R> mapping(final Function<? super T, ? extends U> mapper,
            Collector<? super U, A, R> downstream) {
        Objects.requireNonNull(mapper);
        final BiConsumer<A, ? super U> acc = downstream.accumulator();
        return new CollectorImpl<T, A, R>(downstream.supplier(), new BiConsumer<A, T>() {
            @SuppressWarnings("unchecked")
            public void accept(A a, T t) {
                ((BiConsumer<A, U>) acc).accept(a, mapper.apply(t));
            }
        }, downstream.combiner(), downstream.finisher(), downstream.characteristics());
    }

    public static <T, U, A, R> Collector<T, ?, R> flatMapping(
            final Function<? super T, ? extends Stream<? extends U>> mapper, Collector<? super U, A, R> downstream) {
        Objects.requireNonNull(mapper);
        final BiConsumer<A, ? super U> acc = downstream.accumulator();
        return new CollectorImpl<T, A, R>(downstream.supplier(), new BiConsumer<A, T>() {
            @SuppressWarnings("unchecked")
            public void accept(A a, T t) {
                Stream<? extends U> s = mapper.apply(t);
                if (s == null) {
                    return;
                }
                try {
                    Iterator<? extends U> it = s.iterator();
                    while (it.hasNext()) {
                        ((BiConsumer<A, U>) acc).accept(a, it.next());
                    }
                } finally {
                    s.close();
                }
            }
        }, downstream.combiner(), downstream.finisher(), downstream.characteristics());
    }

    public static <T, A, R> Collector<T, ?, R> filtering(final Predicate<? super T> predicate,
            Collector<? super T, A, R> downstream) {
        Objects.requireNonNull(predicate);
        final BiConsumer<A, ? super T> acc = downstream.accumulator();
        return new CollectorImpl<T, A, R>(downstream.supplier(), new BiConsumer<A, T>() {
            @SuppressWarnings("unchecked")
            public void accept(A a, T t) {
                if (predicate.test(t)) {
                    ((BiConsumer<A, T>) acc).accept(a, t);
                }
            }
        }, downstream.combiner(), downstream.finisher(), downstream.characteristics());
    }

    public static <T, A, R, RR> Collector<T, A, RR> collectingAndThen(final Collector<T, A, R> downstream,
            final Function<R, RR> finisher) {
        Objects.requireNonNull(finisher);
        Set<Collector.Characteristics> characteristics = downstream.characteristics();
        if (characteristics.contains(Collector.Characteristics.IDENTITY_FINISH)) {
            if (characteristics.size() == 1) {
                characteristics = CH_NOID;
            } else {
                EnumSet<Collector.Characteristics> cs = EnumSet.copyOf(characteristics);
                cs.remove(Collector.Characteristics.IDENTITY_FINISH);
                characteristics = Collections.unmodifiableSet(cs);
            }
        }
        return new CollectorImpl<T, A, RR>(downstream.supplier(), downstream.accumulator(), downstream.combiner(),
                new Function<A, RR>() {
                    public RR apply(A a) {
                        return finisher.apply(finish(downstream, a));
                    }
                }, characteristics);
    }

    // ------------------------------------------------- counting and reducing

    /** A one-slot mutable box, the container of the reducing collectors. */
    static final class Box<T> {
        T value;
        boolean present;

        Box(T value) {
            this.value = value;
        }
    }

    public static <T> Collector<T, ?, Long> counting() {
        return summingLong(new ToLongFunction<T>() {
            public long applyAsLong(T t) {
                return 1L;
            }
        });
    }

    public static <T> Collector<T, ?, Optional<T>> minBy(Comparator<? super T> comparator) {
        return reducing(BinaryOperator.<T>minBy(comparator));
    }

    public static <T> Collector<T, ?, Optional<T>> maxBy(Comparator<? super T> comparator) {
        return reducing(BinaryOperator.<T>maxBy(comparator));
    }

    public static <T> Collector<T, ?, T> reducing(final T identity, final BinaryOperator<T> op) {
        Objects.requireNonNull(op);
        return new CollectorImpl<T, Box<T>, T>(new Supplier<Box<T>>() {
            public Box<T> get() {
                return new Box<T>(identity);
            }
        }, new BiConsumer<Box<T>, T>() {
            public void accept(Box<T> box, T t) {
                box.value = op.apply(box.value, t);
            }
        }, new BinaryOperator<Box<T>>() {
            public Box<T> apply(Box<T> a, Box<T> b) {
                a.value = op.apply(a.value, b.value);
                return a;
            }
        }, new Function<Box<T>, T>() {
            public T apply(Box<T> box) {
                return box.value;
            }
        }, CH_NOID);
    }

    public static <T> Collector<T, ?, Optional<T>> reducing(final BinaryOperator<T> op) {
        Objects.requireNonNull(op);
        return new CollectorImpl<T, Box<T>, Optional<T>>(new Supplier<Box<T>>() {
            public Box<T> get() {
                return new Box<T>(null);
            }
        }, new BiConsumer<Box<T>, T>() {
            public void accept(Box<T> box, T t) {
                if (box.present) {
                    box.value = op.apply(box.value, t);
                } else {
                    box.value = t;
                    box.present = true;
                }
            }
        }, new BinaryOperator<Box<T>>() {
            public Box<T> apply(Box<T> a, Box<T> b) {
                if (b.present) {
                    accumulate(a, b.value);
                }
                return a;
            }

            private void accumulate(Box<T> box, T t) {
                if (box.present) {
                    box.value = op.apply(box.value, t);
                } else {
                    box.value = t;
                    box.present = true;
                }
            }
        }, new Function<Box<T>, Optional<T>>() {
            public Optional<T> apply(Box<T> box) {
                return Optional.ofNullable(box.value);
            }
        }, CH_NOID);
    }

    public static <T, U> Collector<T, ?, U> reducing(final U identity, final Function<? super T, ? extends U> mapper,
            final BinaryOperator<U> op) {
        Objects.requireNonNull(mapper);
        Objects.requireNonNull(op);
        return new CollectorImpl<T, Box<U>, U>(new Supplier<Box<U>>() {
            public Box<U> get() {
                return new Box<U>(identity);
            }
        }, new BiConsumer<Box<U>, T>() {
            public void accept(Box<U> box, T t) {
                box.value = op.apply(box.value, mapper.apply(t));
            }
        }, new BinaryOperator<Box<U>>() {
            public Box<U> apply(Box<U> a, Box<U> b) {
                a.value = op.apply(a.value, b.value);
                return a;
            }
        }, new Function<Box<U>, U>() {
            public U apply(Box<U> box) {
                return box.value;
            }
        }, CH_NOID);
    }

    // ------------------------------------------------------ summing, averaging

    public static <T> Collector<T, ?, Integer> summingInt(final ToIntFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, int[], Integer>(new Supplier<int[]>() {
            public int[] get() {
                return new int[1];
            }
        }, new BiConsumer<int[], T>() {
            public void accept(int[] a, T t) {
                a[0] += mapper.applyAsInt(t);
            }
        }, new BinaryOperator<int[]>() {
            public int[] apply(int[] a, int[] b) {
                a[0] += b[0];
                return a;
            }
        }, new Function<int[], Integer>() {
            public Integer apply(int[] a) {
                return Integer.valueOf(a[0]);
            }
        }, CH_NOID);
    }

    public static <T> Collector<T, ?, Long> summingLong(final ToLongFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, long[], Long>(new Supplier<long[]>() {
            public long[] get() {
                return new long[1];
            }
        }, new BiConsumer<long[], T>() {
            public void accept(long[] a, T t) {
                a[0] += mapper.applyAsLong(t);
            }
        }, new BinaryOperator<long[]>() {
            public long[] apply(long[] a, long[] b) {
                a[0] += b[0];
                return a;
            }
        }, new Function<long[], Long>() {
            public Long apply(long[] a) {
                return Long.valueOf(a[0]);
            }
        }, CH_NOID);
    }

    /** A compensated sum, the same as DoubleSummaryStatistics.getSum. */
    public static <T> Collector<T, ?, Double> summingDouble(final ToDoubleFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, DoubleSummaryStatistics, Double>(DOUBLE_STATS, new BiConsumer<DoubleSummaryStatistics, T>() {
            public void accept(DoubleSummaryStatistics s, T t) {
                s.accept(mapper.applyAsDouble(t));
            }
        }, DOUBLE_STATS_COMBINER, new Function<DoubleSummaryStatistics, Double>() {
            public Double apply(DoubleSummaryStatistics s) {
                return Double.valueOf(s.getSum());
            }
        }, CH_NOID);
    }

    public static <T> Collector<T, ?, Double> averagingInt(final ToIntFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, long[], Double>(LONG_PAIR, new BiConsumer<long[], T>() {
            public void accept(long[] a, T t) {
                a[0] += mapper.applyAsInt(t);
                a[1]++;
            }
        }, LONG_PAIR_COMBINER, LONG_PAIR_AVERAGE, CH_NOID);
    }

    public static <T> Collector<T, ?, Double> averagingLong(final ToLongFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, long[], Double>(LONG_PAIR, new BiConsumer<long[], T>() {
            public void accept(long[] a, T t) {
                a[0] += mapper.applyAsLong(t);
                a[1]++;
            }
        }, LONG_PAIR_COMBINER, LONG_PAIR_AVERAGE, CH_NOID);
    }

    public static <T> Collector<T, ?, Double> averagingDouble(final ToDoubleFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, DoubleSummaryStatistics, Double>(DOUBLE_STATS, new BiConsumer<DoubleSummaryStatistics, T>() {
            public void accept(DoubleSummaryStatistics s, T t) {
                s.accept(mapper.applyAsDouble(t));
            }
        }, DOUBLE_STATS_COMBINER, new Function<DoubleSummaryStatistics, Double>() {
            public Double apply(DoubleSummaryStatistics s) {
                return Double.valueOf(s.getAverage());
            }
        }, CH_NOID);
    }

    private static final Supplier<long[]> LONG_PAIR = new Supplier<long[]>() {
        public long[] get() {
            return new long[2];
        }
    };

    private static final BinaryOperator<long[]> LONG_PAIR_COMBINER = new BinaryOperator<long[]>() {
        public long[] apply(long[] a, long[] b) {
            a[0] += b[0];
            a[1] += b[1];
            return a;
        }
    };

    private static final Function<long[], Double> LONG_PAIR_AVERAGE = new Function<long[], Double>() {
        public Double apply(long[] a) {
            return Double.valueOf(a[1] == 0 ? 0.0d : (double) a[0] / a[1]);
        }
    };

    private static final Supplier<DoubleSummaryStatistics> DOUBLE_STATS = new Supplier<DoubleSummaryStatistics>() {
        public DoubleSummaryStatistics get() {
            return new DoubleSummaryStatistics();
        }
    };

    private static final BinaryOperator<DoubleSummaryStatistics> DOUBLE_STATS_COMBINER =
            new BinaryOperator<DoubleSummaryStatistics>() {
                public DoubleSummaryStatistics apply(DoubleSummaryStatistics a, DoubleSummaryStatistics b) {
                    a.combine(b);
                    return a;
                }
            };

    public static <T> Collector<T, ?, IntSummaryStatistics> summarizingInt(final ToIntFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, IntSummaryStatistics, IntSummaryStatistics>(new Supplier<IntSummaryStatistics>() {
            public IntSummaryStatistics get() {
                return new IntSummaryStatistics();
            }
        }, new BiConsumer<IntSummaryStatistics, T>() {
            public void accept(IntSummaryStatistics s, T t) {
                s.accept(mapper.applyAsInt(t));
            }
        }, new BinaryOperator<IntSummaryStatistics>() {
            public IntSummaryStatistics apply(IntSummaryStatistics a, IntSummaryStatistics b) {
                a.combine(b);
                return a;
            }
        }, CH_ID);
    }

    public static <T> Collector<T, ?, LongSummaryStatistics> summarizingLong(final ToLongFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, LongSummaryStatistics, LongSummaryStatistics>(new Supplier<LongSummaryStatistics>() {
            public LongSummaryStatistics get() {
                return new LongSummaryStatistics();
            }
        }, new BiConsumer<LongSummaryStatistics, T>() {
            public void accept(LongSummaryStatistics s, T t) {
                s.accept(mapper.applyAsLong(t));
            }
        }, new BinaryOperator<LongSummaryStatistics>() {
            public LongSummaryStatistics apply(LongSummaryStatistics a, LongSummaryStatistics b) {
                a.combine(b);
                return a;
            }
        }, CH_ID);
    }

    public static <T> Collector<T, ?, DoubleSummaryStatistics> summarizingDouble(
            final ToDoubleFunction<? super T> mapper) {
        Objects.requireNonNull(mapper);
        return new CollectorImpl<T, DoubleSummaryStatistics, DoubleSummaryStatistics>(DOUBLE_STATS,
                new BiConsumer<DoubleSummaryStatistics, T>() {
                    public void accept(DoubleSummaryStatistics s, T t) {
                        s.accept(mapper.applyAsDouble(t));
                    }
                }, DOUBLE_STATS_COMBINER, CH_ID);
    }

    // -------------------------------------------------------------- grouping

    public static <T, K> Collector<T, ?, Map<K, List<T>>> groupingBy(Function<? super T, ? extends K> classifier) {
        return groupingBy(classifier, Collectors.<T>toList());
    }

    public static <T, K, A, D> Collector<T, ?, Map<K, D>> groupingBy(Function<? super T, ? extends K> classifier,
            Collector<? super T, A, D> downstream) {
        return groupingBy(classifier, new Supplier<Map<K, D>>() {
            public Map<K, D> get() {
                return new HashMap<K, D>();
            }
        }, downstream);
    }

    /**
     * Groups by classifier key into the map from mapFactory; each group is
     * collected by downstream. The map holds the downstream containers while
     * collecting and their finished results at the end.
     */
    @SuppressWarnings("unchecked")
    public static <T, K, D, A, M extends Map<K, D>> Collector<T, ?, M> groupingBy(
            final Function<? super T, ? extends K> classifier, final Supplier<M> mapFactory,
            final Collector<? super T, A, D> downstream) {
        Objects.requireNonNull(classifier);
        Objects.requireNonNull(mapFactory);
        Objects.requireNonNull(downstream);
        final BiConsumer<A, ? super T> downstreamAccumulator = downstream.accumulator();
        BiConsumer<Map<K, A>, T> accumulator = new BiConsumer<Map<K, A>, T>() {
            public void accept(Map<K, A> m, T t) {
                K key = Objects.requireNonNull(classifier.apply(t), "element cannot be mapped to a null key");
                A container = m.get(key);
                if (container == null) {
                    container = downstream.supplier().get();
                    m.put(key, container);
                }
                ((BiConsumer<A, T>) downstreamAccumulator).accept(container, t);
            }
        };
        final BinaryOperator<A> downstreamCombiner = downstream.combiner();
        BinaryOperator<Map<K, A>> merger = new BinaryOperator<Map<K, A>>() {
            public Map<K, A> apply(Map<K, A> a, Map<K, A> b) {
                for (Map.Entry<K, A> e : b.entrySet()) {
                    a.merge(e.getKey(), e.getValue(), downstreamCombiner);
                }
                return a;
            }
        };
        Supplier<Map<K, A>> mangledFactory = (Supplier<Map<K, A>>) (Supplier<?>) mapFactory;
        if (downstream.characteristics().contains(Collector.Characteristics.IDENTITY_FINISH)) {
            return new CollectorImpl<T, Map<K, A>, M>(mangledFactory, accumulator, merger, CH_ID);
        }
        return new CollectorImpl<T, Map<K, A>, M>(mangledFactory, accumulator, merger, new Function<Map<K, A>, M>() {
            public M apply(Map<K, A> intermediate) {
                for (Map.Entry<K, A> e : intermediate.entrySet()) {
                    ((Map.Entry<K, Object>) (Map.Entry<K, ?>) e).setValue(downstream.finisher().apply(e.getValue()));
                }
                return (M) intermediate;
            }
        }, CH_NOID);
    }

    public static <T, K> Collector<T, ?, ConcurrentMap<K, List<T>>> groupingByConcurrent(
            Function<? super T, ? extends K> classifier) {
        return groupingByConcurrent(classifier, Collectors.<T>toList());
    }

    public static <T, K, A, D> Collector<T, ?, ConcurrentMap<K, D>> groupingByConcurrent(
            Function<? super T, ? extends K> classifier, Collector<? super T, A, D> downstream) {
        return groupingByConcurrent(classifier, new Supplier<ConcurrentMap<K, D>>() {
            public ConcurrentMap<K, D> get() {
                return new ConcurrentHashMap<K, D>();
            }
        }, downstream);
    }

    public static <T, K, A, D, M extends ConcurrentMap<K, D>> Collector<T, ?, M> groupingByConcurrent(
            Function<? super T, ? extends K> classifier, Supplier<M> mapFactory,
            Collector<? super T, A, D> downstream) {
        return groupingBy(classifier, mapFactory, downstream);
    }

    public static <T> Collector<T, ?, Map<Boolean, List<T>>> partitioningBy(Predicate<? super T> predicate) {
        return partitioningBy(predicate, Collectors.<T>toList());
    }

    /** A map with exactly the keys false and true, printed in that order. */
    public static <T, D, A> Collector<T, ?, Map<Boolean, D>> partitioningBy(final Predicate<? super T> predicate,
            final Collector<? super T, A, D> downstream) {
        Objects.requireNonNull(predicate);
        final BiConsumer<A, ? super T> downstreamAccumulator = downstream.accumulator();
        final BinaryOperator<A> op = downstream.combiner();
        return new CollectorImpl<T, Partition<A>, Map<Boolean, D>>(new Supplier<Partition<A>>() {
            public Partition<A> get() {
                return new Partition<A>(downstream.supplier().get(), downstream.supplier().get());
            }
        }, new BiConsumer<Partition<A>, T>() {
            @SuppressWarnings("unchecked")
            public void accept(Partition<A> p, T t) {
                ((BiConsumer<A, T>) downstreamAccumulator).accept(predicate.test(t) ? p.forTrue : p.forFalse, t);
            }
        }, new BinaryOperator<Partition<A>>() {
            public Partition<A> apply(Partition<A> a, Partition<A> b) {
                return new Partition<A>(op.apply(a.forTrue, b.forTrue), op.apply(a.forFalse, b.forFalse));
            }
        }, new Function<Partition<A>, Map<Boolean, D>>() {
            public Map<Boolean, D> apply(Partition<A> p) {
                return new Partition<D>(finish(downstream, p.forTrue), finish(downstream, p.forFalse));
            }
        }, CH_NOID);
    }

    /** partitioningBy's two-key map. */
    static final class Partition<T> extends AbstractMap<Boolean, T> implements Map<Boolean, T> {
        final T forTrue;
        final T forFalse;

        Partition(T forTrue, T forFalse) {
            this.forTrue = forTrue;
            this.forFalse = forFalse;
        }

        public Set<Map.Entry<Boolean, T>> entrySet() {
            return new AbstractSet<Map.Entry<Boolean, T>>() {
                public Iterator<Map.Entry<Boolean, T>> iterator() {
                    return new Iterator<Map.Entry<Boolean, T>>() {
                        private int i;

                        public boolean hasNext() {
                            return i < 2;
                        }

                        public Map.Entry<Boolean, T> next() {
                            if (i >= 2) {
                                throw new NoSuchElementException();
                            }
                            boolean key = i++ == 1;
                            return new AbstractMap.SimpleImmutableEntry<Boolean, T>(Boolean.valueOf(key),
                                    key ? forTrue : forFalse);
                        }
                    };
                }

                public int size() {
                    return 2;
                }
            };
        }
    }

    // ------------------------------------------------------------------ maps

    private static <K, V> IllegalStateException duplicateKey(Object k, Object u, Object v) {
        return new IllegalStateException("Duplicate key " + k + " (attempted merging values " + u + " and " + v + ")");
    }

    /** Keys must be unique: a second value for a key is an IllegalStateException; null values are refused. */
    public static <T, K, U> Collector<T, ?, Map<K, U>> toMap(final Function<? super T, ? extends K> keyMapper,
            final Function<? super T, ? extends U> valueMapper) {
        Objects.requireNonNull(keyMapper);
        Objects.requireNonNull(valueMapper);
        return new CollectorImpl<T, Map<K, U>, Map<K, U>>(new Supplier<Map<K, U>>() {
            public Map<K, U> get() {
                return new HashMap<K, U>();
            }
        }, Collectors.<T, K, U, Map<K, U>>uniqueKeysAccumulator(keyMapper, valueMapper),
                Collectors.<K, U, Map<K, U>>uniqueKeysMerger(), CH_ID);
    }

    private static <T, K, V, M extends Map<K, V>> BiConsumer<M, T> uniqueKeysAccumulator(
            final Function<? super T, ? extends K> keyMapper, final Function<? super T, ? extends V> valueMapper) {
        return new BiConsumer<M, T>() {
            public void accept(M map, T element) {
                K k = keyMapper.apply(element);
                V v = Objects.requireNonNull(valueMapper.apply(element));
                V u = map.putIfAbsent(k, v);
                if (u != null) {
                    throw duplicateKey(k, u, v);
                }
            }
        };
    }

    private static <K, V, M extends Map<K, V>> BinaryOperator<M> uniqueKeysMerger() {
        return new BinaryOperator<M>() {
            public M apply(M m1, M m2) {
                for (Map.Entry<K, V> e : m2.entrySet()) {
                    K k = e.getKey();
                    V v = Objects.requireNonNull(e.getValue());
                    V u = m1.putIfAbsent(k, v);
                    if (u != null) {
                        throw duplicateKey(k, u, v);
                    }
                }
                return m1;
            }
        };
    }

    public static <T, K, U> Collector<T, ?, Map<K, U>> toMap(Function<? super T, ? extends K> keyMapper,
            Function<? super T, ? extends U> valueMapper, BinaryOperator<U> mergeFunction) {
        return toMap(keyMapper, valueMapper, mergeFunction, new Supplier<Map<K, U>>() {
            public Map<K, U> get() {
                return new HashMap<K, U>();
            }
        });
    }

    /** Values of equal keys are combined by mergeFunction (Map.merge, so a null value is refused). */
    public static <T, K, U, M extends Map<K, U>> Collector<T, ?, M> toMap(
            final Function<? super T, ? extends K> keyMapper, final Function<? super T, ? extends U> valueMapper,
            final BinaryOperator<U> mergeFunction, Supplier<M> mapFactory) {
        Objects.requireNonNull(keyMapper);
        Objects.requireNonNull(valueMapper);
        Objects.requireNonNull(mergeFunction);
        Objects.requireNonNull(mapFactory);
        return new CollectorImpl<T, M, M>(mapFactory, new BiConsumer<M, T>() {
            public void accept(M map, T element) {
                map.merge(keyMapper.apply(element), valueMapper.apply(element), mergeFunction);
            }
        }, new BinaryOperator<M>() {
            public M apply(M m1, M m2) {
                for (Map.Entry<K, U> e : m2.entrySet()) {
                    m1.merge(e.getKey(), e.getValue(), mergeFunction);
                }
                return m1;
            }
        }, CH_ID);
    }

    @SuppressWarnings("unchecked")
    public static <T, K, U> Collector<T, ?, Map<K, U>> toUnmodifiableMap(Function<? super T, ? extends K> keyMapper,
            Function<? super T, ? extends U> valueMapper) {
        Objects.requireNonNull(keyMapper, "keyMapper");
        Objects.requireNonNull(valueMapper, "valueMapper");
        return collectingAndThen(Collectors.<T, K, U>toMap(keyMapper, valueMapper), new Function<Map<K, U>, Map<K, U>>() {
            public Map<K, U> apply(Map<K, U> map) {
                return Map.copyOf(map);
            }
        });
    }

    @SuppressWarnings("unchecked")
    public static <T, K, U> Collector<T, ?, Map<K, U>> toUnmodifiableMap(Function<? super T, ? extends K> keyMapper,
            Function<? super T, ? extends U> valueMapper, BinaryOperator<U> mergeFunction) {
        Objects.requireNonNull(keyMapper, "keyMapper");
        Objects.requireNonNull(valueMapper, "valueMapper");
        Objects.requireNonNull(mergeFunction, "mergeFunction");
        return collectingAndThen(Collectors.<T, K, U>toMap(keyMapper, valueMapper, mergeFunction),
                new Function<Map<K, U>, Map<K, U>>() {
                    public Map<K, U> apply(Map<K, U> map) {
                        return Map.copyOf(map);
                    }
                });
    }

    public static <T, K, U> Collector<T, ?, ConcurrentMap<K, U>> toConcurrentMap(
            Function<? super T, ? extends K> keyMapper, Function<? super T, ? extends U> valueMapper) {
        Objects.requireNonNull(keyMapper);
        Objects.requireNonNull(valueMapper);
        return new CollectorImpl<T, ConcurrentMap<K, U>, ConcurrentMap<K, U>>(new Supplier<ConcurrentMap<K, U>>() {
            public ConcurrentMap<K, U> get() {
                return new ConcurrentHashMap<K, U>();
            }
        }, Collectors.<T, K, U, ConcurrentMap<K, U>>uniqueKeysAccumulator(keyMapper, valueMapper),
                Collectors.<K, U, ConcurrentMap<K, U>>uniqueKeysMerger(), CH_CONCURRENT_ID);
    }

    public static <T, K, U> Collector<T, ?, ConcurrentMap<K, U>> toConcurrentMap(
            Function<? super T, ? extends K> keyMapper, Function<? super T, ? extends U> valueMapper,
            BinaryOperator<U> mergeFunction) {
        return toMap(keyMapper, valueMapper, mergeFunction, new Supplier<ConcurrentMap<K, U>>() {
            public ConcurrentMap<K, U> get() {
                return new ConcurrentHashMap<K, U>();
            }
        });
    }

    public static <T, K, U, M extends ConcurrentMap<K, U>> Collector<T, ?, M> toConcurrentMap(
            Function<? super T, ? extends K> keyMapper, Function<? super T, ? extends U> valueMapper,
            BinaryOperator<U> mergeFunction, Supplier<M> mapFactory) {
        return toMap(keyMapper, valueMapper, mergeFunction, mapFactory);
    }

    // ---------------------------------------------------------------- teeing

    /** Feeds every element to two collectors and merges their results. */
    public static <T, R1, R2, R> Collector<T, ?, R> teeing(Collector<? super T, ?, R1> downstream1,
            Collector<? super T, ?, R2> downstream2, BiFunction<? super R1, ? super R2, R> merger) {
        return teeing0(downstream1, downstream2, merger);
    }

    @SuppressWarnings("unchecked")
    private static <T, A1, A2, R1, R2, R> Collector<T, ?, R> teeing0(final Collector<? super T, A1, R1> c1,
            final Collector<? super T, A2, R2> c2, final BiFunction<? super R1, ? super R2, R> merger) {
        Objects.requireNonNull(c1, "downstream1");
        Objects.requireNonNull(c2, "downstream2");
        Objects.requireNonNull(merger, "merger");
        final BiConsumer<A1, T> acc1 = (BiConsumer<A1, T>) c1.accumulator();
        final BiConsumer<A2, T> acc2 = (BiConsumer<A2, T>) c2.accumulator();
        return new CollectorImpl<T, Object[], R>(new Supplier<Object[]>() {
            public Object[] get() {
                return new Object[] {newContainer(c1), newContainer(c2)};
            }
        }, new BiConsumer<Object[], T>() {
            public void accept(Object[] pair, T t) {
                acc1.accept((A1) pair[0], t);
                acc2.accept((A2) pair[1], t);
            }
        }, new BinaryOperator<Object[]>() {
            public Object[] apply(Object[] a, Object[] b) {
                a[0] = c1.combiner().apply((A1) a[0], (A1) b[0]);
                a[1] = c2.combiner().apply((A2) a[1], (A2) b[1]);
                return a;
            }
        }, new Function<Object[], R>() {
            public R apply(Object[] pair) {
                return merger.apply(finish(c1, (A1) pair[0]), finish(c2, (A2) pair[1]));
            }
        }, CH_NOID);
    }
}
