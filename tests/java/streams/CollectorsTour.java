import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.DoubleSummaryStatistics;
import java.util.IntSummaryStatistics;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.function.BiFunction;
import java.util.function.BinaryOperator;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.stream.Collector;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** Every Collectors factory on a small table of people, plus the failures Java reports. */
public class CollectorsTour {

    static final class Person {
        final String name;
        final String city;
        final int age;
        final double salary;

        Person(String name, String city, int age, double salary) {
            this.name = name;
            this.city = city;
            this.age = age;
            this.salary = salary;
        }

        public String toString() {
            return name;
        }
    }

    static final List<Person> PEOPLE = Arrays.asList(
            new Person("Ana", "Lisbon", 34, 4200.5),
            new Person("Bo", "Oslo", 27, 3900.0),
            new Person("Cy", "Lisbon", 45, 5100.25),
            new Person("Di", "Quito", 27, 2800.0),
            new Person("Ed", "Oslo", 61, 6000.0),
            new Person("Fay", "Lisbon", 19, 1500.75),
            new Person("Gus", "Zagreb", 38, 4400.0));

    static final Function<Person, String> CITY = new Function<Person, String>() {
        public String apply(Person p) {
            return p.city;
        }
    };
    static final Function<Person, String> NAME = new Function<Person, String>() {
        public String apply(Person p) {
            return p.name;
        }
    };
    static final ToIntFunction<Person> AGE = new ToIntFunction<Person>() {
        public int applyAsInt(Person p) {
            return p.age;
        }
    };
    static final ToDoubleFunction<Person> SALARY = new ToDoubleFunction<Person>() {
        public double applyAsDouble(Person p) {
            return p.salary;
        }
    };
    static final Predicate<Person> OVER_30 = new Predicate<Person>() {
        public boolean test(Person p) {
            return p.age > 30;
        }
    };

    static <K, V> Supplier<Map<K, V>> linkedMap() {
        return new Supplier<Map<K, V>>() {
            public Map<K, V> get() {
                return new LinkedHashMap<K, V>();
            }
        };
    }

    static <K, V> Supplier<Map<K, V>> treeMap() {
        return new Supplier<Map<K, V>>() {
            public Map<K, V> get() {
                return new TreeMap<K, V>();
            }
        };
    }

    static void expectFailure(String label, Runnable r) {
        try {
            r.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        collections();
        grouping();
        maps();
        numbers();
        composition();
        failures();
    }

    static void collections() {
        System.out.println("toList " + PEOPLE.stream().map(NAME).collect(Collectors.toList()));
        Set<String> cities = PEOPLE.stream().map(CITY).collect(Collectors.toSet());
        System.out.println("toSet " + new TreeSet<String>(cities) + " size " + cities.size());
        // The set is a HashSet; its printed order follows Java's hashing of the strings.
        System.out.println("toSet order " + cities);
        System.out.println("toCollection " + PEOPLE.stream().map(CITY).collect(Collectors.toCollection(new Supplier<TreeSet<String>>() {
            public TreeSet<String> get() {
                return new TreeSet<String>(Comparator.reverseOrder());
            }
        })));
        System.out.println("joining " + PEOPLE.stream().map(NAME).collect(Collectors.joining()) + " | "
                + PEOPLE.stream().map(NAME).collect(Collectors.joining(", ")) + " | "
                + PEOPLE.stream().map(NAME).collect(Collectors.joining("; ", "{", "}")) + " | "
                + Stream.<String>empty().collect(Collectors.joining(",", "[", "]")));
        final List<String> unmodifiable = PEOPLE.stream().map(NAME).collect(Collectors.toUnmodifiableList());
        System.out.println("toUnmodifiableList " + unmodifiable);
        expectFailure("toUnmodifiableList add", new Runnable() {
            public void run() {
                unmodifiable.add("x");
            }
        });
        System.out.println("toUnmodifiableSet " + new TreeSet<String>(Stream.of("b", "a", "b").collect(Collectors.toUnmodifiableSet())));
    }

    static void grouping() {
        Map<String, List<Person>> byCity = PEOPLE.stream().collect(Collectors.groupingBy(CITY));
        System.out.println("groupingBy " + byCity + " " + byCity.getClass().getSimpleName());
        System.out.println("groupingBy counting " + PEOPLE.stream().collect(Collectors.groupingBy(CITY, Collectors.counting())));
        TreeMap<String, Set<String>> tree = PEOPLE.stream().collect(Collectors.groupingBy(CITY, new Supplier<TreeMap<String, Set<String>>>() {
            public TreeMap<String, Set<String>> get() {
                return new TreeMap<String, Set<String>>();
            }
        }, Collectors.mapping(NAME, Collectors.<String, Set<String>>toCollection(new Supplier<Set<String>>() {
            public Set<String> get() {
                return new TreeSet<String>();
            }
        }))));
        System.out.println("groupingBy tree " + tree);
        System.out.println("groupingBy ages " + PEOPLE.stream().collect(Collectors.groupingBy(new Function<Person, Integer>() {
            public Integer apply(Person p) {
                return p.age / 10 * 10;
            }
        }, Collectors.mapping(NAME, Collectors.joining("+")))));
        System.out.println("groupingBy max " + PEOPLE.stream().collect(Collectors.groupingBy(CITY, linkedMap(),
                Collectors.maxBy(Comparator.comparingInt(AGE)))));
        Map<Boolean, List<Person>> parts = PEOPLE.stream().collect(Collectors.partitioningBy(OVER_30));
        System.out.println("partitioningBy " + parts + " get(true) " + parts.get(true) + " size " + parts.size());
        System.out.println("partitioningBy empty " + Stream.<Person>empty().collect(Collectors.partitioningBy(OVER_30))
                + " counting " + PEOPLE.stream().collect(Collectors.partitioningBy(OVER_30, Collectors.counting())));
        System.out.println("groupingByConcurrent " + new TreeMap<String, Long>(PEOPLE.stream().collect(
                Collectors.groupingByConcurrent(CITY, Collectors.counting()))));
    }

    static void maps() {
        Map<String, Integer> ages = PEOPLE.stream().collect(Collectors.toMap(NAME, new Function<Person, Integer>() {
            public Integer apply(Person p) {
                return p.age;
            }
        }));
        System.out.println("toMap " + ages + " " + ages.getClass().getSimpleName());
        Map<String, String> merged = PEOPLE.stream().collect(Collectors.toMap(CITY, NAME, new BinaryOperator<String>() {
            public String apply(String a, String b) {
                return a + "&" + b;
            }
        }));
        System.out.println("toMap merge " + merged);
        TreeMap<Integer, String> byAge = PEOPLE.stream().collect(Collectors.toMap(new Function<Person, Integer>() {
            public Integer apply(Person p) {
                return p.age;
            }
        }, NAME, new BinaryOperator<String>() {
            public String apply(String a, String b) {
                return b;
            }
        }, new Supplier<TreeMap<Integer, String>>() {
            public TreeMap<Integer, String> get() {
                return new TreeMap<Integer, String>();
            }
        }));
        System.out.println("toMap tree " + byAge);
        final Map<String, String> frozen = PEOPLE.stream().limit(3).collect(Collectors.toUnmodifiableMap(NAME, CITY));
        System.out.println("toUnmodifiableMap " + new TreeMap<String, String>(frozen));
        expectFailure("toUnmodifiableMap put", new Runnable() {
            public void run() {
                frozen.put("Zed", "Rome");
            }
        });
    }

    static void numbers() {
        System.out.println("counting " + PEOPLE.stream().collect(Collectors.counting()) + " "
                + Stream.empty().collect(Collectors.counting()).getClass().getSimpleName());
        System.out.println("summingInt " + PEOPLE.stream().collect(Collectors.summingInt(AGE))
                + " summingLong " + PEOPLE.stream().collect(Collectors.summingLong(new java.util.function.ToLongFunction<Person>() {
                    public long applyAsLong(Person p) {
                        return p.age * 1000000000L;
                    }
                })) + " summingDouble " + PEOPLE.stream().collect(Collectors.summingDouble(SALARY)));
        System.out.println("averagingInt " + PEOPLE.stream().collect(Collectors.averagingInt(AGE))
                + " averagingDouble " + PEOPLE.stream().collect(Collectors.averagingDouble(SALARY))
                + " empty " + Stream.<Person>empty().collect(Collectors.averagingInt(AGE)));
        System.out.println("summingDouble compensated " + Stream.of(0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1)
                .collect(Collectors.summingDouble(new ToDoubleFunction<Double>() {
                    public double applyAsDouble(Double d) {
                        return d;
                    }
                })));
        IntSummaryStatistics ages = PEOPLE.stream().collect(Collectors.summarizingInt(AGE));
        DoubleSummaryStatistics pay = PEOPLE.stream().collect(Collectors.summarizingDouble(SALARY));
        System.out.println(ages);
        System.out.println(pay);
        System.out.println("minBy " + PEOPLE.stream().collect(Collectors.minBy(Comparator.comparingInt(AGE)))
                + " maxBy " + PEOPLE.stream().collect(Collectors.maxBy(Comparator.comparingDouble(SALARY)))
                + " empty " + Stream.<Person>empty().collect(Collectors.minBy(Comparator.comparingInt(AGE))));
        BinaryOperator<Integer> plus = new BinaryOperator<Integer>() {
            public Integer apply(Integer a, Integer b) {
                return a + b;
            }
        };
        System.out.println("reducing " + Stream.of(1, 2, 3, 4).collect(Collectors.reducing(10, plus))
                + " " + Stream.of(1, 2, 3, 4).collect(Collectors.reducing(plus))
                + " " + Stream.<Integer>empty().collect(Collectors.reducing(plus))
                + " " + PEOPLE.stream().collect(Collectors.reducing(0, new Function<Person, Integer>() {
                    public Integer apply(Person p) {
                        return p.name.length();
                    }
                }, plus)));
    }

    static void composition() {
        System.out.println("collectingAndThen " + PEOPLE.stream().map(NAME).collect(Collectors.collectingAndThen(
                Collectors.toList(), new Function<List<String>, Integer>() {
                    public Integer apply(List<String> l) {
                        return l.size();
                    }
                })));
        System.out.println("filtering " + PEOPLE.stream().collect(Collectors.groupingBy(CITY, treeMap(),
                Collectors.filtering(OVER_30, Collectors.mapping(NAME, Collectors.toList())))));
        System.out.println("flatMapping " + PEOPLE.stream().collect(Collectors.groupingBy(CITY, treeMap(),
                Collectors.flatMapping(new Function<Person, Stream<Character>>() {
                    public Stream<Character> apply(Person p) {
                        List<Character> cs = new ArrayList<Character>();
                        for (char c : p.name.toLowerCase().toCharArray()) {
                            cs.add(c);
                        }
                        return cs.stream();
                    }
                }, Collectors.toCollection(new Supplier<TreeSet<Character>>() {
                    public TreeSet<Character> get() {
                        return new TreeSet<Character>();
                    }
                })))));
        System.out.println("teeing " + PEOPLE.stream().collect(Collectors.teeing(Collectors.counting(),
                Collectors.summingInt(AGE), new BiFunction<Long, Integer, String>() {
                    public String apply(Long n, Integer sum) {
                        return sum + "/" + n;
                    }
                })));
        Collector<String, StringBuilder, String> reversing = Collector.of(new Supplier<StringBuilder>() {
            public StringBuilder get() {
                return new StringBuilder();
            }
        }, new java.util.function.BiConsumer<StringBuilder, String>() {
            public void accept(StringBuilder sb, String s) {
                sb.insert(0, s);
            }
        }, new BinaryOperator<StringBuilder>() {
            public StringBuilder apply(StringBuilder a, StringBuilder b) {
                return b.append(a);
            }
        }, new Function<StringBuilder, String>() {
            public String apply(StringBuilder sb) {
                return sb.toString();
            }
        });
        System.out.println("Collector.of " + Stream.of("a", "b", "c").collect(reversing) + " "
                + reversing.characteristics() + " " + Collectors.toList().characteristics()
                + " " + Collectors.toSet().characteristics());
        Optional<Person> youngest = PEOPLE.stream().collect(Collectors.collectingAndThen(
                Collectors.minBy(Comparator.comparingInt(AGE)), new Function<Optional<Person>, Optional<Person>>() {
                    public Optional<Person> apply(Optional<Person> o) {
                        return o;
                    }
                }));
        System.out.println("youngest " + youngest.get());
    }

    static void failures() {
        expectFailure("toMap duplicate", new Runnable() {
            public void run() {
                PEOPLE.stream().collect(Collectors.toMap(CITY, NAME));
            }
        });
        expectFailure("toMap null value", new Runnable() {
            public void run() {
                Stream.of("a").collect(Collectors.toMap(Function.<String>identity(), new Function<String, String>() {
                    public String apply(String s) {
                        return null;
                    }
                }));
            }
        });
        expectFailure("groupingBy null key", new Runnable() {
            public void run() {
                Stream.of("a").collect(Collectors.groupingBy(new Function<String, String>() {
                    public String apply(String s) {
                        return null;
                    }
                }));
            }
        });
        expectFailure("toUnmodifiableList null", new Runnable() {
            public void run() {
                Stream.of("a", null).collect(Collectors.toUnmodifiableList());
            }
        });
        expectFailure("toUnmodifiableMap duplicate", new Runnable() {
            public void run() {
                Stream.of("a", "a").collect(Collectors.toUnmodifiableMap(Function.<String>identity(), Function.<String>identity()));
            }
        });
    }
}
