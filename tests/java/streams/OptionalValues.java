import java.util.NoSuchElementException;
import java.util.Optional;
import java.util.OptionalDouble;
import java.util.OptionalInt;
import java.util.OptionalLong;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.IntConsumer;
import java.util.function.IntSupplier;
import java.util.function.Predicate;
import java.util.function.Supplier;

/** Optional and its int, long and double forms. */
public class OptionalValues {

    static final StringBuilder log = new StringBuilder();

    static final Function<String, Integer> LENGTH = new Function<String, Integer>() {
        public Integer apply(String s) {
            return s.length();
        }
    };

    static Supplier<String> supplier(final String value) {
        return new Supplier<String>() {
            public String get() {
                log.append("supplied ");
                return value;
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

    public static void main(String[] args) throws Exception {
        final Optional<String> full = Optional.of("kiv");
        final Optional<String> none = Optional.empty();
        System.out.println(full + " " + none + " " + Optional.ofNullable(null) + " " + Optional.ofNullable("x"));
        System.out.println("map " + full.map(LENGTH) + " " + none.map(LENGTH) + " to null "
                + full.map(new Function<String, String>() {
                    public String apply(String s) {
                        return null;
                    }
                }));
        System.out.println("flatMap " + full.flatMap(new Function<String, Optional<Integer>>() {
            public Optional<Integer> apply(String s) {
                return s.isEmpty() ? Optional.<Integer>empty() : Optional.of(s.charAt(0) + 0);
            }
        }) + " filter " + full.filter(new Predicate<String>() {
            public boolean test(String s) {
                return s.startsWith("k");
            }
        }) + " " + full.filter(new Predicate<String>() {
            public boolean test(String s) {
                return s.startsWith("z");
            }
        }));
        // orElse evaluates its argument always; orElseGet calls the supplier only when empty.
        System.out.println("orElse " + full.orElse("other") + " " + none.orElse("other") + " " + none.orElse(null));
        System.out.println("orElseGet " + full.orElseGet(supplier("s1")) + " " + none.orElseGet(supplier("s2")) + " ["
                + log.toString().trim() + "]");
        log.setLength(0);
        System.out.println("or " + full.or(new Supplier<Optional<String>>() {
            public Optional<String> get() {
                return Optional.of("alt");
            }
        }) + " " + none.or(new Supplier<Optional<String>>() {
            public Optional<String> get() {
                return Optional.of("alt");
            }
        }));
        Consumer<String> print = new Consumer<String>() {
            public void accept(String s) {
                log.append("present:").append(s).append(' ');
            }
        };
        Runnable empty = new Runnable() {
            public void run() {
                log.append("empty ");
            }
        };
        full.ifPresent(print);
        none.ifPresent(print);
        full.ifPresentOrElse(print, empty);
        none.ifPresentOrElse(print, empty);
        System.out.println("ifPresent " + log.toString().trim());
        log.setLength(0);
        System.out.println("stream " + full.stream().count() + " " + none.stream().count() + " isPresent/isEmpty "
                + full.isPresent() + full.isEmpty() + none.isPresent() + none.isEmpty());
        System.out.println("equals " + full.equals(Optional.of("kiv")) + " " + none.equals(Optional.ofNullable(null))
                + " " + full.equals(none) + " hash " + (full.hashCode() == "kiv".hashCode()) + " " + none.hashCode());
        System.out.println("orElseThrow " + full.orElseThrow() + " " + full.orElseThrow(new Supplier<IllegalStateException>() {
            public IllegalStateException get() {
                return new IllegalStateException("never");
            }
        }));
        expectFailure("get empty", new Runnable() {
            public void run() {
                none.get();
            }
        });
        expectFailure("orElseThrow empty", new Runnable() {
            public void run() {
                none.orElseThrow();
            }
        });
        expectFailure("orElseThrow supplier", new Runnable() {
            public void run() {
                none.orElseThrow(new Supplier<IllegalArgumentException>() {
                    public IllegalArgumentException get() {
                        return new IllegalArgumentException("missing value");
                    }
                });
            }
        });
        expectFailure("of null", new Runnable() {
            public void run() {
                Optional.of(null);
            }
        });
        expectFailure("flatMap to null", new Runnable() {
            public void run() {
                full.flatMap(new Function<String, Optional<String>>() {
                    public Optional<String> apply(String s) {
                        return null;
                    }
                });
            }
        });
        try {
            none.orElseThrow(new Supplier<Exception>() {
                public Exception get() {
                    return new Exception("checked");
                }
            });
        } catch (Exception e) {
            System.out.println("checked from supplier: " + e.getMessage());
        }

        OptionalInt i = OptionalInt.of(42);
        OptionalLong l = OptionalLong.of(-7L);
        OptionalDouble d = OptionalDouble.of(2.5);
        System.out.println(i + " " + l + " " + d + " " + OptionalInt.empty() + " " + OptionalLong.empty() + " "
                + OptionalDouble.empty());
        System.out.println("getAs " + i.getAsInt() + " " + l.getAsLong() + " " + d.getAsDouble() + " orElse "
                + OptionalInt.empty().orElse(5) + " orElseGet " + OptionalInt.empty().orElseGet(new IntSupplier() {
                    public int getAsInt() {
                        return 6;
                    }
                }) + " stream " + i.stream().sum() + " " + OptionalLong.empty().stream().count());
        i.ifPresentOrElse(new IntConsumer() {
            public void accept(int v) {
                log.append("int ").append(v);
            }
        }, empty);
        System.out.println("primitive ifPresentOrElse " + log);
        System.out.println("equals " + i.equals(OptionalInt.of(42)) + " " + OptionalInt.empty().equals(OptionalInt.empty())
                + " " + i.equals(OptionalLong.of(42)) + " hash " + i.hashCode() + " " + l.hashCode() + " " + d.hashCode()
                + " " + OptionalDouble.empty().hashCode());
        expectFailure("OptionalInt empty", new Runnable() {
            public void run() {
                OptionalInt.empty().getAsInt();
            }
        });
        expectFailure("OptionalDouble empty", new Runnable() {
            public void run() {
                OptionalDouble.empty().orElseThrow();
            }
        });
        try {
            OptionalLong.empty().orElseThrow(new Supplier<NoSuchElementException>() {
                public NoSuchElementException get() {
                    return new NoSuchElementException("no long");
                }
            });
        } catch (NoSuchElementException e) {
            System.out.println("OptionalLong supplier: " + e.getMessage());
        }
    }
}
