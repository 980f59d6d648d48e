import java.io.BufferedReader;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.StandardCharsets;
import java.nio.file.FileVisitOption;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.NotDirectoryException;
import java.nio.file.Path;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** Files with charsets, and the lazily read streams of lines, entries and trees. */
public class FileStreamsAndCharsets {

    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(String.format("%02x", x & 0xff));
        }
        return sb.toString();
    }

    static String rel(Path root, Path p) {
        return root.relativize(p).toString().replace('\\', '/');
    }

    public static void main(String[] args) throws Exception {
        Path dir = Files.createTempDirectory("kivcs");
        try {
            run(dir);
        } finally {
            try (Stream<Path> all = Files.walk(dir)) {
                List<Path> paths = all.sorted((a, b) -> b.toString().compareTo(a.toString())).collect(Collectors.toList());
                for (Path p : paths) {
                    Files.delete(p);
                }
            }
        }
        System.out.println("cleaned " + !Files.exists(dir));
    }

    static void run(Path dir) throws Exception {
        Path f = dir.resolve("text.txt");
        List<String> lines = Arrays.asList("na\u00efve", "\u20ac 12", "\u0416");
        for (Charset cs : new Charset[] {StandardCharsets.UTF_8, StandardCharsets.UTF_16LE, Charset.forName("windows-1251")}) {
            try {
                Files.write(f, lines, cs);
                System.out.println(cs + " " + hex(Files.readAllBytes(f)) + " lines " + Files.readAllLines(f, cs).equals(lines)
                        + " string " + Files.readString(f, cs).length());
            } catch (CharacterCodingException e) {
                System.out.println(cs + " cannot hold the text: " + e.getClass().getSimpleName() + " " + e.getMessage());
            }
        }
        Files.writeString(f, "caf\u00e9", StandardCharsets.ISO_8859_1);
        System.out.println("latin1 file " + hex(Files.readAllBytes(f)));
        try {
            Files.readString(f);
        } catch (CharacterCodingException e) {
            System.out.println("read as UTF-8: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
        try {
            Files.readAllLines(f, StandardCharsets.UTF_8);
        } catch (CharacterCodingException e) {
            System.out.println("lines as UTF-8: " + e.getClass().getSimpleName());
        }
        try (BufferedReader r = Files.newBufferedReader(f, StandardCharsets.ISO_8859_1)) {
            System.out.println("reader in latin1: " + r.readLine().length());
        }
        try (Stream<String> s = Files.lines(f)) {
            s.count();
        } catch (UncheckedIOException e) {
            System.out.println("lines stream: " + e.getCause().getClass().getSimpleName());
        }

        Path big = dir.resolve("many.txt");
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < 5000; i++) {
            sb.append("line ").append(i).append('\n');
        }
        Files.writeString(big, sb);
        try (Stream<String> s = Files.lines(big)) {
            System.out.println("first matches " + s.filter(l -> l.endsWith("7")).limit(3).collect(Collectors.toList()));
        }
        final boolean[] closed = {false};
        try (Stream<String> s = Files.lines(big).onClose(() -> closed[0] = true)) {
            System.out.println("count " + s.count());
        }
        System.out.println("close handlers ran " + closed[0]);

        Files.createDirectories(dir.resolve("a/b/c"));
        Files.createDirectories(dir.resolve("a/d"));
        Files.writeString(dir.resolve("a/one.txt"), "1");
        Files.writeString(dir.resolve("a/b/two.java"), "22");
        Files.writeString(dir.resolve("a/b/c/three.txt"), "333");
        Path a = dir.resolve("a");
        try (Stream<Path> s = Files.list(a)) {
            System.out.println("list " + s.map(p -> rel(a, p)).sorted().collect(Collectors.toList()));
        }
        try (Stream<Path> s = Files.walk(a)) {
            List<String> walked = s.map(p -> rel(dir, p)).collect(Collectors.toList());
            // Depth first: every directory comes before what it holds.
            boolean parentsFirst = true;
            for (int i = 0; i < walked.size(); i++) {
                String w = walked.get(i);
                int slash = w.lastIndexOf('/');
                if (slash > 0 && walked.indexOf(w.substring(0, slash)) > i) {
                    parentsFirst = false;
                }
            }
            walked.sort(null);
            System.out.println("walk " + walked + " parents first " + parentsFirst);
        }
        try (Stream<Path> s = Files.walk(a, 1)) {
            System.out.println("walk depth 1 " + s.map(p -> rel(dir, p)).sorted().collect(Collectors.toList()));
        }
        try (Stream<Path> s = Files.walk(a, 0, FileVisitOption.FOLLOW_LINKS)) {
            System.out.println("walk depth 0 " + s.map(p -> rel(dir, p)).collect(Collectors.toList()));
        }
        try (Stream<Path> s = Files.find(a, 10, (p, attrs) -> attrs.isRegularFile() && attrs.size() >= 2)) {
            System.out.println("find " + s.map(p -> rel(dir, p)).sorted().collect(Collectors.toList()));
        }
        BasicFileAttributes at = Files.readAttributes(dir.resolve("a/b/c/three.txt"), BasicFileAttributes.class);
        System.out.println("attributes " + at.isRegularFile() + " " + at.isDirectory() + " " + at.size());
        for (Path missing : new Path[] {dir.resolve("none"), dir.resolve("a/one.txt")}) {
            try (Stream<Path> s = Files.list(missing)) {
                System.out.println("listed " + s.count());
            } catch (NoSuchFileException | NotDirectoryException e) {
                System.out.println("list " + rel(dir, missing) + ": " + e.getClass().getSimpleName());
            }
        }
        try {
            Files.walk(dir.resolve("none"));
        } catch (NoSuchFileException e) {
            System.out.println("walk missing: " + e.getClass().getSimpleName());
        }
        try {
            Files.walk(a, -1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative depth: " + e.getMessage());
        }
    }
}
