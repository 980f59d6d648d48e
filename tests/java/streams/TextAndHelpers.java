import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Objects;
import java.util.Set;
import java.util.StringJoiner;
import java.util.function.Function;
import java.util.function.Supplier;
import java.util.stream.Collectors;

/** The Java 11 String methods, StringJoiner, Objects' null and index helpers, and Collections additions. */
public class TextAndHelpers {

    static String show(String s) {
        return "<" + s.replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t") + ">";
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
        strings();
        joiners();
        objects();
        collections();
    }

    static void strings() {
        String[] samples = {"", "   ", "\t x y \n", "\u2003wide\u2003", "plain", " \u00a0nbsp\u00a0 "};
        for (String s : samples) {
            System.out.println(show(s) + " blank=" + s.isBlank() + " strip=" + show(s.strip()) + " leading="
                    + show(s.stripLeading()) + " trailing=" + show(s.stripTrailing()) + " trim=" + show(s.trim()));
        }
        System.out.println("repeat " + show("ab".repeat(3)) + " " + show("x".repeat(0)) + " " + show("".repeat(5)));
        expectFailure("repeat negative", new Runnable() {
            public void run() {
                "a".repeat(-1);
            }
        });
        String[] texts = {"one\ntwo\r\nthree\rfour", "trailing\n", "\n\nblank lines\n\n", "", "no terminator", "\r\n"};
        for (String t : texts) {
            List<String> lines = t.lines().collect(Collectors.toList());
            System.out.print(show(t) + " -> " + lines.size() + " [");
            for (int i = 0; i < lines.size(); i++) {
                System.out.print((i > 0 ? "," : "") + show(lines.get(i)));
            }
            System.out.println("]");
        }
        System.out.println("indent " + show("a\n  b\r\nc".indent(2)) + " " + show("    a\n  b\n c".indent(-2)) + " "
                + show("".indent(3)) + " " + show("x".indent(0)));
        System.out.println("transform " + "kiv".transform(new Function<String, Integer>() {
            public Integer apply(String s) {
                return s.length() * 10;
            }
        }) + " formatted " + "%s=%d".formatted("n", 5));
        StringBuilder sb = new StringBuilder();
        System.out.println("CharSequence isEmpty " + sb.isEmpty() + " compare " + CharSequence.compare("abc", new StringBuilder("abd"))
                + " " + CharSequence.compare("ab", "a") + " " + CharSequence.compare("", ""));
        System.out.println("join " + String.join("-", "a", "b", "c") + " " + String.join(", ", Arrays.asList("x", "y"))
                + " " + show(String.join("/", new ArrayList<String>())));
    }

    static void joiners() {
        StringJoiner j = new StringJoiner(", ", "{", "}");
        System.out.println("empty " + j + " length " + j.length());
        j.setEmptyValue("EMPTY");
        System.out.println("emptyValue " + j + " length " + j.length());
        j.add("a").add("b").add(null);
        System.out.println("filled " + j + " length " + j.length());
        StringJoiner other = new StringJoiner("+", "[", "]");
        other.add("x").add("y");
        j.merge(other);
        System.out.println("merged " + j + " other unchanged " + other);
        StringJoiner blank = new StringJoiner("|");
        blank.add("");
        System.out.println("one empty element " + show(blank.toString()) + " merge of empty "
                + new StringJoiner(",").add("p").merge(new StringJoiner(";")));
        StringJoiner self = new StringJoiner("-").add("s");
        self.merge(self);
        System.out.println("merge self " + self);
    }

    static void objects() {
        System.out.println("requireNonNullElse " + Objects.requireNonNullElse(null, "dflt") + " "
                + Objects.requireNonNullElse("val", "dflt") + " ElseGet " + Objects.requireNonNullElseGet(null, new Supplier<String>() {
                    public String get() {
                        return "made";
                    }
                }));
        expectFailure("requireNonNullElse both null", new Runnable() {
            public void run() {
                Objects.requireNonNullElse(null, null);
            }
        });
        expectFailure("requireNonNullElseGet supplier gives null", new Runnable() {
            public void run() {
                Objects.requireNonNullElseGet(null, new Supplier<Object>() {
                    public Object get() {
                        return null;
                    }
                });
            }
        });
        expectFailure("requireNonNull message supplier", new Runnable() {
            public void run() {
                Objects.requireNonNull(null, new Supplier<String>() {
                    public String get() {
                        return "built lazily";
                    }
                });
            }
        });
        System.out.println("checkIndex " + Objects.checkIndex(2, 3) + " checkFromToIndex " + Objects.checkFromToIndex(1, 3, 3)
                + " checkFromIndexSize " + Objects.checkFromIndexSize(1, 2, 3));
        int[][] badIndex = {{3, 3}, {-1, 5}};
        for (final int[] c : badIndex) {
            expectFailure("checkIndex(" + c[0] + "," + c[1] + ")", new Runnable() {
                public void run() {
                    Objects.checkIndex(c[0], c[1]);
                }
            });
        }
        int[][] badRange = {{2, 1, 5}, {0, 6, 5}, {-1, 2, 5}};
        for (final int[] c : badRange) {
            expectFailure("checkFromToIndex(" + c[0] + "," + c[1] + "," + c[2] + ")", new Runnable() {
                public void run() {
                    Objects.checkFromToIndex(c[0], c[1], c[2]);
                }
            });
            expectFailure("checkFromIndexSize(" + c[0] + "," + c[1] + "," + c[2] + ")", new Runnable() {
                public void run() {
                    Objects.checkFromIndexSize(c[0], c[1], c[2]);
                }
            });
        }
    }

    static void collections() {
        Set<String> fromMap = Collections.newSetFromMap(new LinkedHashMap<String, Boolean>());
        System.out.println("newSetFromMap " + fromMap.add("b") + fromMap.add("a") + fromMap.add("b") + " " + fromMap
                + " remove " + fromMap.remove("b") + " " + fromMap);
        List<String> l = new ArrayList<String>(Arrays.asList("x", "y", "x", "z", "x", "y"));
        System.out.println("replaceAll " + Collections.replaceAll(l, "x", "w") + " " + l + " none "
                + Collections.replaceAll(l, "q", "r"));
        List<String> target = Arrays.asList("w", "y");
        System.out.println("indexOfSubList " + Collections.indexOfSubList(l, target) + " last "
                + Collections.lastIndexOfSubList(l, target) + " absent " + Collections.indexOfSubList(l, Arrays.asList("y", "y"))
                + " empty " + Collections.indexOfSubList(l, new ArrayList<String>()) + " "
                + Collections.lastIndexOfSubList(l, new ArrayList<String>()));
        System.out.println("emptyListIterator " + Collections.emptyListIterator().hasNext() + " emptyEnumeration "
                + Collections.emptyEnumeration().hasMoreElements());
        expectFailure("newSetFromMap non-empty", new Runnable() {
            public void run() {
                LinkedHashMap<String, Boolean> m = new LinkedHashMap<String, Boolean>();
                m.put("k", true);
                Collections.newSetFromMap(m);
            }
        });
    }
}
