import java.util.AbstractMap;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.Collections;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Hashtable;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.PriorityQueue;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.Vector;
import java.util.function.BiConsumer;
import java.util.function.BiFunction;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.UnaryOperator;

/** The default methods of Iterable, Iterator, Collection, List and Map on every kind of collection. */
public class CollectionDefaults {

    static final Predicate<Integer> EVEN = new Predicate<Integer>() {
        public boolean test(Integer x) {
            return x % 2 == 0;
        }
    };

    static final StringBuilder out = new StringBuilder();

    static final Consumer<Object> APPEND = new Consumer<Object>() {
        public void accept(Object o) {
            out.append(o).append(' ');
        }
    };

    static String flush() {
        String s = out.toString().trim();
        out.setLength(0);
        return s;
    }

    static void expectFailure(String label, Runnable r) {
        try {
            r.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    /** A map written against the Map interface alone, so only the interface's defaults serve it. */
    static final class PairMap<K, V> implements Map<K, V> {
        private final ArrayList<K> keys = new ArrayList<K>();
        private final ArrayList<V> values = new ArrayList<V>();

        public int size() {
            return keys.size();
        }

        public boolean isEmpty() {
            return keys.isEmpty();
        }

        public boolean containsKey(Object key) {
            return keys.contains(key);
        }

        public boolean containsValue(Object value) {
            return values.contains(value);
        }

        public V get(Object key) {
            int i = keys.indexOf(key);
            return i < 0 ? null : values.get(i);
        }

        public V put(K key, V value) {
            int i = keys.indexOf(key);
            if (i < 0) {
                keys.add(key);
                values.add(value);
                return null;
            }
            return values.set(i, value);
        }

        public V remove(Object key) {
            int i = keys.indexOf(key);
            if (i < 0) {
                return null;
            }
            keys.remove(i);
            return values.remove(i);
        }

        public void putAll(Map<? extends K, ? extends V> m) {
            for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
                put(e.getKey(), e.getValue());
            }
        }

        public void clear() {
            keys.clear();
            values.clear();
        }

        public Set<K> keySet() {
            return new TreeSet<K>(keys);
        }

        public Collection<V> values() {
            return values;
        }

        public Set<Map.Entry<K, V>> entrySet() {
            Set<Map.Entry<K, V>> set = new java.util.LinkedHashSet<Map.Entry<K, V>>();
            for (int i = 0; i < keys.size(); i++) {
                final int index = i;
                set.add(new AbstractMap.SimpleEntry<K, V>(keys.get(i), values.get(i)) {
                    public V setValue(V v) {
                        values.set(index, v);
                        return super.setValue(v);
                    }
                });
            }
            return set;
        }

        public String toString() {
            return entrySet().toString();
        }
    }

    public static void main(String[] args) {
        iteration();
        removeIfEverywhere();
        lists();
        mapDefaults();
        wordCount();
        hashOrder();
        unmodifiable();
    }

    static void iteration() {
        Arrays.asList(3, 1, 2).forEach(APPEND);
        new TreeSet<String>(Arrays.asList("b", "c", "a")).forEach(APPEND);
        new ArrayDeque<Integer>(Arrays.asList(7, 8)).forEach(APPEND);
        System.out.println("forEach " + flush());
        Iterator<Integer> it = new LinkedList<Integer>(Arrays.asList(1, 2, 3, 4)).iterator();
        it.next();
        it.forEachRemaining(APPEND);
        System.out.println("forEachRemaining " + flush() + " then hasNext " + it.hasNext());
        Map<String, Integer> m = new LinkedHashMap<String, Integer>();
        m.put("x", 1);
        m.put("y", 2);
        m.forEach(new BiConsumer<String, Integer>() {
            public void accept(String k, Integer v) {
                out.append(k).append(v).append(' ');
            }
        });
        System.out.println("Map.forEach " + flush());
        String[] names = new ArrayList<String>(Arrays.asList("p", "q")).toArray(new java.util.function.IntFunction<String[]>() {
            public String[] apply(int n) {
                return new String[n];
            }
        });
        System.out.println("toArray(generator) " + names.getClass().getSimpleName() + " " + Arrays.toString(names));
    }

    static void removeIfEverywhere() {
        List<Collection<Integer>> all = new ArrayList<Collection<Integer>>();
        all.add(new ArrayList<Integer>());
        all.add(new LinkedList<Integer>());
        all.add(new Vector<Integer>());
        all.add(new HashSet<Integer>());
        all.add(new TreeSet<Integer>());
        all.add(new ArrayDeque<Integer>());
        all.add(new PriorityQueue<Integer>());
        for (Collection<Integer> c : all) {
            for (int i = 1; i <= 10; i++) {
                c.add(i * 7 % 11);
            }
            boolean changed = c.removeIf(EVEN);
            boolean again = c.removeIf(EVEN);
            List<Integer> sorted = new ArrayList<Integer>(c);
            Collections.sort(sorted);
            System.out.println("removeIf " + c.getClass().getSimpleName() + " " + changed + " " + again + " " + sorted);
        }
        Map<String, Integer> m = new TreeMap<String, Integer>();
        for (int i = 0; i < 6; i++) {
            m.put("k" + i, i);
        }
        m.values().removeIf(EVEN);
        m.keySet().removeIf(new Predicate<String>() {
            public boolean test(String k) {
                return k.equals("k5");
            }
        });
        System.out.println("removeIf map views " + m);
    }

    static void lists() {
        List<String> words = new ArrayList<String>(Arrays.asList("delta", "Alpha", "charlie", "bravo"));
        words.replaceAll(new UnaryOperator<String>() {
            public String apply(String s) {
                return s.toUpperCase();
            }
        });
        System.out.println("replaceAll " + words);
        words.sort(null);
        System.out.println("sort(null) " + words);
        List<String> linked = new LinkedList<String>(Arrays.asList("b", "c", "a"));
        linked.sort(java.util.Comparator.<String>reverseOrder());
        System.out.println("LinkedList.sort " + linked);
        List<Integer> view = Arrays.asList(5, 2, 9);
        view.sort(null);
        view.replaceAll(new UnaryOperator<Integer>() {
            public Integer apply(Integer x) {
                return -x;
            }
        });
        System.out.println("Arrays.asList sort/replaceAll " + view);
        List<Integer> big = new ArrayList<Integer>();
        for (int i = 0; i < 20; i++) {
            big.add(i);
        }
        big.subList(5, 15).removeIf(EVEN);
        System.out.println("subList removeIf " + big);
        System.out.println("stream of list " + big.stream().filter(EVEN).count() + " spliterator size "
                + big.spliterator().getExactSizeIfKnown());
    }

    static void mapDefaults() {
        List<Map<String, Integer>> maps = new ArrayList<Map<String, Integer>>();
        maps.add(new HashMap<String, Integer>());
        maps.add(new TreeMap<String, Integer>());
        maps.add(new LinkedHashMap<String, Integer>());
        maps.add(new Hashtable<String, Integer>());
        maps.add(new PairMap<String, Integer>());
        BiFunction<Integer, Integer, Integer> sum = new BiFunction<Integer, Integer, Integer>() {
            public Integer apply(Integer a, Integer b) {
                return a + b;
            }
        };
        BiFunction<Integer, Integer, Integer> toNull = new BiFunction<Integer, Integer, Integer>() {
            public Integer apply(Integer a, Integer b) {
                return null;
            }
        };
        BiFunction<String, Integer, Integer> bump = new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return v == null ? 100 : v + 10;
            }
        };
        BiFunction<String, Integer, Integer> drop = new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return null;
            }
        };
        Function<String, Integer> length = new Function<String, Integer>() {
            public Integer apply(String k) {
                return k.length();
            }
        };
        for (Map<String, Integer> m : maps) {
            m.put("a", 1);
            m.put("b", 2);
            m.put("c", 3);
            StringBuilder r = new StringBuilder();
            r.append(m.getOrDefault("a", -1)).append(',').append(m.getOrDefault("zz", -1));
            r.append(' ').append(m.putIfAbsent("a", 9)).append(',').append(m.putIfAbsent("d", 4));
            r.append(' ').append(m.remove("a", 2)).append(',').append(m.remove("d", 4));
            r.append(' ').append(m.replace("b", 20)).append(',').append(m.replace("zz", 1));
            r.append(' ').append(m.replace("c", 3, 30)).append(',').append(m.replace("c", 3, 31));
            r.append(' ').append(m.merge("a", 5, sum)).append(',').append(m.merge("e", 5, sum));
            r.append(',').append(m.merge("e", 1, toNull)).append(',').append(m.containsKey("e"));
            r.append(' ').append(m.compute("b", bump)).append(',').append(m.compute("f", bump));
            r.append(',').append(m.compute("f", drop)).append(',').append(m.containsKey("f"));
            r.append(' ').append(m.computeIfAbsent("gg", length)).append(',').append(m.computeIfAbsent("a", length));
            r.append(' ').append(m.computeIfPresent("gg", bump)).append(',').append(m.computeIfPresent("zz", bump));
            r.append(',').append(m.computeIfPresent("gg", drop)).append(',').append(m.containsKey("gg"));
            m.replaceAll(new BiFunction<String, Integer, Integer>() {
                public Integer apply(String k, Integer v) {
                    return v * 2;
                }
            });
            System.out.println(m.getClass().getSimpleName() + " " + r + " -> " + new TreeMap<String, Integer>(m));
        }
        // null values count as absent for putIfAbsent, merge and computeIfAbsent.
        Map<String, Integer> withNull = new HashMap<String, Integer>();
        withNull.put("n", null);
        System.out.println("null value " + withNull.getOrDefault("n", 7) + " " + withNull.putIfAbsent("n", 1) + " "
                + withNull.get("n"));
        withNull.put("n", null);
        System.out.println("merge into null " + withNull.merge("n", 5, sum) + " computeIfAbsent over null "
                + withNull.computeIfAbsent("m", length) + " " + new TreeMap<String, Integer>(withNull));
        expectFailure("merge null value", new Runnable() {
            public void run() {
                new HashMap<String, Integer>().merge("k", null, new BiFunction<Integer, Integer, Integer>() {
                    public Integer apply(Integer a, Integer b) {
                        return a;
                    }
                });
            }
        });
        expectFailure("Hashtable putIfAbsent null", new Runnable() {
            public void run() {
                new Hashtable<String, Integer>().putIfAbsent("k", null);
            }
        });
    }

    static void wordCount() {
        String text = "the quick brown fox jumps over the lazy dog the fox";
        Map<String, Integer> counts = new HashMap<String, Integer>();
        Map<Integer, List<String>> byLength = new TreeMap<Integer, List<String>>();
        for (String w : text.split(" ")) {
            counts.merge(w, 1, new BiFunction<Integer, Integer, Integer>() {
                public Integer apply(Integer a, Integer b) {
                    return a + b;
                }
            });
            byLength.computeIfAbsent(w.length(), new Function<Integer, List<String>>() {
                public List<String> apply(Integer k) {
                    return new ArrayList<String>();
                }
            }).add(w);
        }
        System.out.println("word counts " + counts);
        System.out.println("by length " + byLength);
    }

    /**
     * HashMap's compute family puts a new key at the head of its chain and
     * resizes before it looks, not after it inserts: both show in the order.
     */
    static void hashOrder() {
        final BiFunction<String, String, String> concat = new BiFunction<String, String, String>() {
            public String apply(String a, String b) {
                return a + b;
            }
        };
        final BiFunction<Integer, String, String> mark = new BiFunction<Integer, String, String>() {
            public String apply(Integer k, String v) {
                return v == null ? "c" : v + "c";
            }
        };
        final Function<Integer, String> first = new Function<Integer, String>() {
            public String apply(Integer k) {
                return "a";
            }
        };
        int[] keys = {1, 17, 33, 2, 18, 17};
        Map<Integer, String> merged = new HashMap<Integer, String>();
        Map<Integer, String> computed = new HashMap<Integer, String>();
        Map<Integer, String> absent = new HashMap<Integer, String>();
        Map<Integer, String> put = new HashMap<Integer, String>();
        for (int k : keys) {
            merged.merge(k, "m", concat);
            computed.compute(k, mark);
            absent.computeIfAbsent(k, first);
            put.put(k, "p");
        }
        System.out.println("merge " + merged + " compute " + computed);
        System.out.println("computeIfAbsent " + absent + " put " + put);
        Map<Integer, Integer> growing = new HashMap<Integer, Integer>();
        for (int i = 0; i < 13; i++) {
            growing.merge(i * 16, i, new BiFunction<Integer, Integer, Integer>() {
                public Integer apply(Integer a, Integer b) {
                    return a + b;
                }
            });
        }
        System.out.println("13 merged " + growing.keySet());
        // Nine keys in one chain of a small table make it grow, whether put or merged.
        for (int n = 8; n <= 10; n++) {
            Map<Integer, Integer> chained = new HashMap<Integer, Integer>();
            for (int i = 0; i < n; i++) {
                chained.put(i * 16, i);
            }
            System.out.println("  " + n + " in one chain " + chained.keySet());
        }
        growing.put(1000, 0);
        System.out.println("then put " + growing.keySet());
        Map<String, Integer> lhm = new LinkedHashMap<String, Integer>();
        lhm.merge("BB", 1, new BiFunction<Integer, Integer, Integer>() {
            public Integer apply(Integer a, Integer b) {
                return a + b;
            }
        });
        lhm.computeIfAbsent("Aa", new Function<String, Integer>() {
            public Integer apply(String k) {
                return 2;
            }
        });
        lhm.compute("C#", new BiFunction<String, Integer, Integer>() {
            public Integer apply(String k, Integer v) {
                return 3;
            }
        });
        System.out.println("LinkedHashMap keeps insertion order " + lhm);
        expectFailure("computeIfAbsent changing the map", new Runnable() {
            public void run() {
                final Map<Integer, Integer> m = new HashMap<Integer, Integer>();
                m.computeIfAbsent(1, new Function<Integer, Integer>() {
                    public Integer apply(Integer k) {
                        m.put(2, 2);
                        return 1;
                    }
                });
            }
        });
    }

    static void unmodifiable() {
        final List<Integer> ul = Collections.unmodifiableList(new ArrayList<Integer>(Arrays.asList(1, 3)));
        final Map<String, Integer> um = Collections.unmodifiableMap(new HashMap<String, Integer>());
        final Collection<Integer> uc = Collections.unmodifiableCollection(new ArrayList<Integer>(Arrays.asList(1)));
        final List<Integer> single = Collections.singletonList(4);
        Runnable[] attempts = {
            new Runnable() {
                public void run() {
                    ul.removeIf(EVEN);
                }
            },
            new Runnable() {
                public void run() {
                    ul.replaceAll(UnaryOperator.<Integer>identity());
                }
            },
            new Runnable() {
                public void run() {
                    ul.sort(null);
                }
            },
            new Runnable() {
                public void run() {
                    uc.removeIf(EVEN);
                }
            },
            new Runnable() {
                public void run() {
                    um.merge("k", 1, new BiFunction<Integer, Integer, Integer>() {
                        public Integer apply(Integer a, Integer b) {
                            return a;
                        }
                    });
                }
            },
            new Runnable() {
                public void run() {
                    um.computeIfAbsent("k", new Function<String, Integer>() {
                        public Integer apply(String k) {
                            return null;
                        }
                    });
                }
            },
            new Runnable() {
                public void run() {
                    um.putIfAbsent("k", 1);
                }
            },
            new Runnable() {
                public void run() {
                    single.sort(null);
                }
            },
            new Runnable() {
                public void run() {
                    single.removeIf(EVEN);
                }
            },
            new Runnable() {
                public void run() {
                    Collections.emptyList().sort(null);
                }
            },
        };
        for (int i = 0; i < attempts.length; i++) {
            expectFailure("unmodifiable #" + i, attempts[i]);
        }
        ul.forEach(APPEND);
        System.out.println("unmodifiable forEach " + flush());
    }
}
