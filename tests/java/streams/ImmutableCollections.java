import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collection;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Iterator;
import java.util.List;
import java.util.ListIterator;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.function.BiFunction;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.UnaryOperator;

/**
 * List.of, Set.of, Map.of and their copyOf forms: contents, equality,
 * and the refusals (changes, null, duplicates). Set and map orders are not
 * Java's promise, so they are printed sorted.
 */
public class ImmutableCollections {

    interface Attempt {
        void run(Object target);
    }

    static String outcome(Attempt a, Object target) {
        try {
            a.run(target);
            return "ok";
        } catch (UnsupportedOperationException e) {
            return "UOE";
        } catch (NullPointerException e) {
            return "NPE";
        } catch (IllegalArgumentException e) {
            return "IAE(" + e.getMessage() + ")";
        } catch (IndexOutOfBoundsException e) {
            return "IOOBE";
        } catch (RuntimeException e) {
            return e.getClass().getSimpleName();
        }
    }

    static final Predicate<Object> NEVER = new Predicate<Object>() {
        public boolean test(Object o) {
            return false;
        }
    };

    @SuppressWarnings({"unchecked", "rawtypes"})
    static final Object[][] COLLECTION_CHANGES = {
        {"add", new Attempt() {
            public void run(Object c) {
                ((Collection) c).add("z");
            }
        }},
        {"remove absent", new Attempt() {
            public void run(Object c) {
                ((Collection) c).remove("absent");
            }
        }},
        {"addAll empty", new Attempt() {
            public void run(Object c) {
                ((Collection) c).addAll(new ArrayList());
            }
        }},
        {"removeAll empty", new Attempt() {
            public void run(Object c) {
                ((Collection) c).removeAll(new ArrayList());
            }
        }},
        {"retainAll", new Attempt() {
            public void run(Object c) {
                ((Collection) c).retainAll(new ArrayList());
            }
        }},
        {"removeIf never", new Attempt() {
            public void run(Object c) {
                ((Collection) c).removeIf(NEVER);
            }
        }},
        {"clear", new Attempt() {
            public void run(Object c) {
                ((Collection) c).clear();
            }
        }},
        {"iterator remove", new Attempt() {
            public void run(Object c) {
                Iterator it = ((Collection) c).iterator();
                it.next();
                it.remove();
            }
        }},
        {"contains null", new Attempt() {
            public void run(Object c) {
                ((Collection) c).contains(null);
            }
        }},
    };

    @SuppressWarnings({"unchecked", "rawtypes"})
    static final Object[][] LIST_CHANGES = {
        {"set", new Attempt() {
            public void run(Object l) {
                ((List) l).set(0, "z");
            }
        }},
        {"add at", new Attempt() {
            public void run(Object l) {
                ((List) l).add(0, "z");
            }
        }},
        {"remove at", new Attempt() {
            public void run(Object l) {
                ((List) l).remove(0);
            }
        }},
        {"sort", new Attempt() {
            public void run(Object l) {
                ((List) l).sort(null);
            }
        }},
        {"replaceAll", new Attempt() {
            public void run(Object l) {
                ((List) l).replaceAll(UnaryOperator.identity());
            }
        }},
        {"listIterator set", new Attempt() {
            public void run(Object l) {
                ListIterator it = ((List) l).listIterator();
                it.next();
                it.set("z");
            }
        }},
        {"subList add", new Attempt() {
            public void run(Object l) {
                ((List) l).subList(0, 1).add("z");
            }
        }},
        {"get out of range", new Attempt() {
            public void run(Object l) {
                ((List) l).get(99);
            }
        }},
        {"indexOf null", new Attempt() {
            public void run(Object l) {
                ((List) l).indexOf(null);
            }
        }},
    };

    @SuppressWarnings({"unchecked", "rawtypes"})
    static final Object[][] MAP_CHANGES = {
        {"put", new Attempt() {
            public void run(Object m) {
                ((Map) m).put("z", 1);
            }
        }},
        {"remove absent", new Attempt() {
            public void run(Object m) {
                ((Map) m).remove("absent");
            }
        }},
        {"putAll empty", new Attempt() {
            public void run(Object m) {
                ((Map) m).putAll(new HashMap());
            }
        }},
        {"clear", new Attempt() {
            public void run(Object m) {
                ((Map) m).clear();
            }
        }},
        {"putIfAbsent", new Attempt() {
            public void run(Object m) {
                ((Map) m).putIfAbsent("a", 1);
            }
        }},
        {"merge", new Attempt() {
            public void run(Object m) {
                ((Map) m).merge("a", 1, new BiFunction() {
                    public Object apply(Object x, Object y) {
                        return x;
                    }
                });
            }
        }},
        {"computeIfAbsent", new Attempt() {
            public void run(Object m) {
                ((Map) m).computeIfAbsent("a", new Function() {
                    public Object apply(Object k) {
                        return null;
                    }
                });
            }
        }},
        {"replaceAll", new Attempt() {
            public void run(Object m) {
                ((Map) m).replaceAll(new BiFunction() {
                    public Object apply(Object k, Object v) {
                        return v;
                    }
                });
            }
        }},
        {"entry setValue", new Attempt() {
            public void run(Object m) {
                ((Map.Entry) ((Map) m).entrySet().iterator().next()).setValue(5);
            }
        }},
        {"keySet remove", new Attempt() {
            public void run(Object m) {
                ((Map) m).keySet().remove("a");
            }
        }},
        {"get null", new Attempt() {
            public void run(Object m) {
                ((Map) m).get(null);
            }
        }},
        {"containsValue null", new Attempt() {
            public void run(Object m) {
                ((Map) m).containsValue(null);
            }
        }},
    };

    static void report(String name, Object target, Object[][] table) {
        StringBuilder sb = new StringBuilder(name + ":");
        for (Object[] row : table) {
            sb.append(' ').append(row[0]).append('=').append(outcome((Attempt) row[1], target));
        }
        System.out.println(sb);
    }

    public static void main(String[] args) {
        List<String> list = List.of("a", "b", "c");
        List<String> copy = List.copyOf(new ArrayList<String>(Arrays.asList("x", "y")));
        Set<String> set = Set.of("q", "p", "r");
        Map<String, Integer> map = Map.of("a", 1, "b", 2, "c", 3);
        Map<String, Integer> entries = Map.ofEntries(Map.entry("k1", 10), Map.entry("k2", 20));

        System.out.println("List.of " + list + " size " + list.size() + " get " + list.get(1) + " contains "
                + list.contains("c") + " indexOf " + list.indexOf("b") + " sub " + list.subList(1, 3)
                + " empty " + List.of() + " eleven " + List.of(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
        System.out.println("equality " + list.equals(Arrays.asList("a", "b", "c")) + " "
                + Arrays.asList("a", "b", "c").equals(list) + " " + (list.hashCode() == Arrays.asList("a", "b", "c").hashCode())
                + " set " + set.equals(new HashSet<String>(Arrays.asList("p", "q", "r")))
                + " " + (set.hashCode() == new HashSet<String>(Arrays.asList("p", "q", "r")).hashCode())
                + " map " + map.equals(new TreeMap<String, Integer>(map)) + " " + (map.hashCode() == new HashMap<String, Integer>(map).hashCode()));
        System.out.println("Set.of " + new TreeSet<String>(set) + " contains " + set.contains("p") + " "
                + set.contains("zz") + " Map.of " + new TreeMap<String, Integer>(map) + " get " + map.get("b")
                + " absent " + map.get("zz") + " getOrDefault " + map.getOrDefault("zz", -1)
                + " ofEntries " + new TreeMap<String, Integer>(entries) + " seven pairs "
                + new TreeMap<String, Integer>(Map.of("a", 1, "b", 2, "c", 3, "d", 4, "e", 5, "f", 6, "g", 7)));
        Map<String, Integer> eight = Map.of("a", 1, "b", 2, "c", 3, "d", 4, "e", 5, "f", 6, "g", 7, "h", 8);
        Map<Integer, String> nine = Map.of(1, "a", 2, "b", 3, "c", 4, "d", 5, "e", 6, "f", 7, "g", 8, "h", 9, "i");
        Map<String, Long> ten = Map.of("a", 1L, "b", 2L, "c", 3L, "d", 4L, "e", 5L, "f", 6L, "g", 7L, "h", 8L,
                "i", 9L, "j", 10L);
        System.out.println("eight " + new TreeMap<String, Integer>(eight) + " nine " + nine.size() + " " + nine.get(9)
                + " ten " + new TreeMap<String, Long>(ten) + " last " + ten.get("j")
                + " equal to copy " + ten.equals(new HashMap<String, Long>(ten)));
        // List order is the given order; copies of immutable lists are the lists themselves.
        List<Integer> nums = List.of(3, 1, 2);
        System.out.println("order " + nums + " copyOf same " + (List.copyOf(nums) == nums) + " copyOf copy "
                + (List.copyOf(copy) == copy) + " " + copy + " Set.copyOf dedups "
                + new TreeSet<Integer>(Set.copyOf(Arrays.asList(3, 1, 3, 2, 1))) + " Map.copyOf "
                + new TreeMap<String, Integer>(Map.copyOf(new HashMap<String, Integer>(map))));
        String[] array = {"m", "n"};
        List<String> fromArray = List.of(array);
        array[0] = "changed";
        System.out.println("List.of(array) copies " + fromArray + " toArray " + List.of("t").toArray().getClass().getSimpleName());

        report("List.of", list, COLLECTION_CHANGES);
        report("List.of", list, LIST_CHANGES);
        report("List.of()", List.of(), LIST_CHANGES);
        report("Set.of", set, COLLECTION_CHANGES);
        report("Map.of", map, MAP_CHANGES);
        report("Map.entry", entries, MAP_CHANGES);
        report("values()", map.values(), COLLECTION_CHANGES);

        @SuppressWarnings({"unchecked", "rawtypes"})
        Object[][] creation = {
            {"List.of(null)", new Attempt() {
                public void run(Object o) {
                    List.of("a", null);
                }
            }},
            {"List.copyOf with null", new Attempt() {
                public void run(Object o) {
                    List.copyOf(Arrays.asList("a", null));
                }
            }},
            {"Set.of duplicate", new Attempt() {
                public void run(Object o) {
                    Set.of("a", "b", "a");
                }
            }},
            {"Set.of null", new Attempt() {
                public void run(Object o) {
                    Set.of("a", null);
                }
            }},
            {"Map.of duplicate key", new Attempt() {
                public void run(Object o) {
                    Map.of("k", 1, "k", 2);
                }
            }},
            {"Map.of ten pairs, tenth key repeats the first", new Attempt() {
                public void run(Object o) {
                    Map.of(1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 1, 10);
                }
            }},
            {"Map.of nine pairs, null ninth value", new Attempt() {
                public void run(Object o) {
                    Map.of(1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, null);
                }
            }},
            {"Map.of null value", new Attempt() {
                public void run(Object o) {
                    Map.of("k", null);
                }
            }},
            {"Map.entry null", new Attempt() {
                public void run(Object o) {
                    Map.entry(null, 1);
                }
            }},
            {"Map.ofEntries duplicate", new Attempt() {
                public void run(Object o) {
                    Map.ofEntries(Map.entry(1, "a"), Map.entry(1, "b"));
                }
            }},
            {"Map.copyOf null value", new Attempt() {
                public void run(Object o) {
                    Map<String, String> m = new HashMap<String, String>();
                    m.put("k", null);
                    Map.copyOf(m);
                }
            }},
            {"Set.copyOf duplicates", new Attempt() {
                public void run(Object o) {
                    Set.copyOf(Arrays.asList("a", "a"));
                }
            }},
        };
        for (Object[] row : creation) {
            System.out.println(row[0] + " -> " + outcome((Attempt) row[1], null));
        }
    }
}
