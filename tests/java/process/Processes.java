import java.io.*;
import java.util.*;
import java.util.concurrent.TimeUnit;

// Runtime.exec and ProcessBuilder: argument vectors (no shell unless the
// program runs one), pipes in both directions with more data than a pipe
// holds, directory, environment, merged and redirected streams, exit codes
// of ended, destroyed and killed children, waiting with a time limit and
// interrupted, and the errors of programs or directories that are not there.
public class Processes {
    static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[1024];
        int n;
        while ((n = in.read(b)) != -1) out.write(b, 0, n);
        return out.toString();
    }

    static String show(String s) {
        return s.replace("\n", "|");
    }

    public static void main(String[] args) throws Exception {
        Process p = Runtime.getRuntime().exec("echo  hello   world '*'");
        System.out.println("exec string: " + show(readAll(p.getInputStream())) + " exit " + p.waitFor());

        p = Runtime.getRuntime().exec(new String[] {"sh", "-c", "echo out; echo err >&2; exit 3"});
        System.out.println("sh: out " + show(readAll(p.getInputStream())) + " err " + show(readAll(p.getErrorStream()))
            + " exit " + p.waitFor() + " alive " + p.isAlive() + " exitValue " + p.exitValue());

        // More data than a pipe holds goes to cat from another thread while
        // this one reads what comes back.
        final Process cat = new ProcessBuilder("cat").start();
        final byte[] data = new byte[300000];
        for (int i = 0; i < data.length; i++) data[i] = (byte) ('a' + i % 26);
        Thread writer = new Thread() {
            public void run() {
                try {
                    OutputStream o = cat.getOutputStream();
                    o.write(data);
                    o.close();
                } catch (IOException e) {
                    System.out.println("writer " + e);
                }
            }
        };
        writer.start();
        String back = readAll(cat.getInputStream());
        writer.join();
        System.out.println("cat round trip " + back.length() + " " + back.equals(new String(data)) + " exit " + cat.waitFor());

        File dir = File.createTempFile("kivproc", "");
        dir.delete();
        dir.mkdir();
        String canonical = dir.getCanonicalPath();
        ProcessBuilder pb = new ProcessBuilder("pwd").directory(dir);
        p = pb.start();
        System.out.println("directory matches " + readAll(p.getInputStream()).trim().equals(canonical) + " " + (pb.directory() == dir));

        pb = new ProcessBuilder("sh", "-c", "echo \"$KIV_TEST_VAR|$HOME_IS_SET\"");
        Map<String, String> env = pb.environment();
        System.out.println("environment has PATH " + env.containsKey("PATH"));
        env.clear();
        env.put("KIV_TEST_VAR", "value with spaces");
        env.put("PATH", "/usr/bin:/bin");
        p = pb.start();
        System.out.println("environment: " + show(readAll(p.getInputStream())));

        p = Runtime.getRuntime().exec(new String[] {"sh", "-c", "echo \"$A-$B\"; pwd"}, new String[] {"A=1", "B=2"}, dir);
        String[] lines = readAll(p.getInputStream()).split("\n");
        System.out.println("exec env and dir: " + lines[0] + " " + lines[1].equals(canonical));

        pb = new ProcessBuilder("sh", "-c", "echo one; echo two >&2; echo three").redirectErrorStream(true);
        p = pb.start();
        System.out.println("merged: " + show(readAll(p.getInputStream())) + " error stream empty " + (p.getErrorStream().read() == -1));

        File out = new File(dir, "out.txt");
        File in = new File(dir, "in.txt");
        FileWriter w = new FileWriter(in);
        w.write("from a file\n");
        w.close();
        p = new ProcessBuilder("cat").redirectInput(in).redirectOutput(out).start();
        System.out.println("file redirects exit " + p.waitFor() + " stdout empty " + (p.getInputStream().read() == -1));
        p = new ProcessBuilder("echo", "appended").redirectOutput(ProcessBuilder.Redirect.appendTo(out)).start();
        p.waitFor();
        BufferedReader r = new BufferedReader(new FileReader(out));
        System.out.println("file contents: " + r.readLine() + " / " + r.readLine());
        r.close();
        try {
            new ProcessBuilder("cat").redirectInput(new File(dir, "missing.txt")).start();
        } catch (IOException e) {
            System.out.println("missing input file: IOException");
        }

        p = new ProcessBuilder("sleep", "30").start();
        try {
            p.exitValue();
        } catch (IllegalThreadStateException e) {
            System.out.println("exitValue while running: IllegalThreadStateException");
        }
        System.out.println("alive " + p.isAlive() + " wait 50ms " + p.waitFor(50, TimeUnit.MILLISECONDS));
        p.destroy();
        System.out.println("destroyed: exit " + p.waitFor() + " alive " + p.isAlive() + " wait again " + p.waitFor(1, TimeUnit.SECONDS));
        p = new ProcessBuilder("sleep", "30").start();
        p.destroyForcibly();
        System.out.println("killed: exit " + p.waitFor());
        p = new ProcessBuilder("sh", "-c", "kill -9 $$").start();
        System.out.println("killed itself: exit " + p.waitFor());

        final Process sleeper = new ProcessBuilder("sleep", "30").start();
        final String[] outcome = new String[1];
        Thread waiter = new Thread() {
            public void run() {
                try {
                    sleeper.waitFor();
                    outcome[0] = "returned";
                } catch (InterruptedException e) {
                    outcome[0] = "InterruptedException";
                }
            }
        };
        waiter.start();
        Thread.sleep(100);
        waiter.interrupt();
        waiter.join();
        System.out.println("interrupted waitFor: " + outcome[0] + " child alive " + sleeper.isAlive());
        sleeper.destroyForcibly().waitFor();

        String[][] bad = {{"kiv-no-such-program"}, {"/nonexistent/prog", "x"}};
        for (String[] cmd : bad) {
            try {
                new ProcessBuilder(cmd).start();
            } catch (IOException e) {
                System.out.println("IOException: " + e.getMessage());
            }
        }
        try {
            new ProcessBuilder("pwd").directory(new File("/nonexistent-dir")).start();
        } catch (IOException e) {
            System.out.println("IOException: " + e.getMessage());
        }
        try {
            Runtime.getRuntime().exec("");
        } catch (IllegalArgumentException e) {
            System.out.println("IllegalArgumentException: " + e.getMessage());
        }
        try {
            new ProcessBuilder(new ArrayList<String>()).start();
        } catch (IndexOutOfBoundsException e) {
            System.out.println("empty command: IndexOutOfBoundsException");
        }
        p = new ProcessBuilder("true").start();
        p.waitFor();
        try {
            OutputStream o = p.getOutputStream();
            for (int i = 0; i < 100; i++) o.write(new byte[8192]);
            o.flush();
            System.out.println("write to ended child: no error");
        } catch (IOException e) {
            System.out.println("write to ended child: " + e.getClass().getName());
        }
        new File(dir, "in.txt").delete();
        out.delete();
        dir.delete();
    }
}
