package java.lang;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * Describes a child process to start: its command (an argument vector, never
 * handed to a shell), directory, environment and where its standard streams
 * go.
 */
public final class ProcessBuilder {

    private List<String> command;
    private File directory;
    private Map<String, String> environment;
    private boolean redirectErrorStream;
    private final Redirect[] redirects = {Redirect.PIPE, Redirect.PIPE, Redirect.PIPE};

    public ProcessBuilder(List<String> command) {
        if (command == null) {
            throw new NullPointerException();
        }
        this.command = command;
    }

    public ProcessBuilder(String... command) {
        this.command = new ArrayList<String>(Arrays.asList(command));
    }

    public ProcessBuilder command(List<String> command) {
        if (command == null) {
            throw new NullPointerException();
        }
        this.command = command;
        return this;
    }

    public ProcessBuilder command(String... command) {
        this.command = new ArrayList<String>(Arrays.asList(command));
        return this;
    }

    public List<String> command() {
        return command;
    }

    public File directory() {
        return directory;
    }

    public ProcessBuilder directory(File directory) {
        this.directory = directory;
        return this;
    }

    /** The environment the child gets; a copy of this process's at first. */
    public Map<String, String> environment() {
        if (environment == null) {
            environment = new HashMap<String, String>();
            String[] all = Runtime.execProcess.environment();
            for (String e : all) {
                int eq = e.indexOf('=');
                if (eq > 0) {
                    environment.put(e.substring(0, eq), e.substring(eq + 1));
                }
            }
        }
        return environment;
    }

    public boolean redirectErrorStream() {
        return redirectErrorStream;
    }

    public ProcessBuilder redirectErrorStream(boolean redirect) {
        redirectErrorStream = redirect;
        return this;
    }

    public ProcessBuilder redirectInput(Redirect source) {
        if (source.type() == Redirect.Type.WRITE || source.type() == Redirect.Type.APPEND) {
            throw new IllegalArgumentException("Redirect invalid for reading: " + source);
        }
        redirects[0] = source;
        return this;
    }

    public ProcessBuilder redirectOutput(Redirect destination) {
        if (destination.type() == Redirect.Type.READ) {
            throw new IllegalArgumentException("Redirect invalid for writing: " + destination);
        }
        redirects[1] = destination;
        return this;
    }

    public ProcessBuilder redirectError(Redirect destination) {
        if (destination.type() == Redirect.Type.READ) {
            throw new IllegalArgumentException("Redirect invalid for writing: " + destination);
        }
        redirects[2] = destination;
        return this;
    }

    public ProcessBuilder redirectInput(File file) {
        return redirectInput(Redirect.from(file));
    }

    public ProcessBuilder redirectOutput(File file) {
        return redirectOutput(Redirect.to(file));
    }

    public ProcessBuilder redirectError(File file) {
        return redirectError(Redirect.to(file));
    }

    public Redirect redirectInput() {
        return redirects[0];
    }

    public Redirect redirectOutput() {
        return redirects[1];
    }

    public Redirect redirectError() {
        return redirects[2];
    }

    public ProcessBuilder inheritIO() {
        redirects[0] = Redirect.INHERIT;
        redirects[1] = Redirect.INHERIT;
        redirects[2] = Redirect.INHERIT;
        return this;
    }

    public Process start() throws IOException {
        String[] cmd = command.toArray(new String[command.size()]);
        if (cmd.length == 0) {
            throw new IndexOutOfBoundsException();
        }
        for (String c : cmd) {
            if (c == null) {
                throw new NullPointerException();
            }
        }
        String[] env = null;
        if (environment != null) {
            env = new String[environment.size()];
            int i = 0;
            for (Map.Entry<String, String> e : environment.entrySet()) {
                env[i++] = e.getKey() + "=" + e.getValue();
            }
        }
        String[] specs = new String[3];
        for (int i = 0; i < 3; i++) {
            specs[i] = redirects[i].spec();
        }
        if (redirectErrorStream) {
            specs[2] = "merge";
        }
        return Runtime.execProcess.start(cmd, env, specs, directory);
    }

    /** Where a standard stream of the child goes. */
    public abstract static class Redirect {

        public enum Type { PIPE, INHERIT, READ, WRITE, APPEND }

        public static final Redirect PIPE = new Fixed(Type.PIPE, null);
        public static final Redirect INHERIT = new Fixed(Type.INHERIT, "inherit");
        public static final Redirect DISCARD = new Redirect() {
            public Type type() {
                return Type.WRITE;
            }

            public File file() {
                return new File("/dev/null");
            }

            String spec() {
                return "discard";
            }
        };

        public abstract Type type();

        public File file() {
            return null;
        }

        String spec() {
            File f = file();
            switch (type()) {
            case READ:
                return "<" + f.getPath();
            case WRITE:
                return ">" + f.getPath();
            case APPEND:
                return ">>" + f.getPath();
            default:
                return null;
            }
        }

        public static Redirect from(File file) {
            return new ToFile(Type.READ, file);
        }

        public static Redirect to(File file) {
            return new ToFile(Type.WRITE, file);
        }

        public static Redirect appendTo(File file) {
            return new ToFile(Type.APPEND, file);
        }

        public boolean equals(Object obj) {
            if (!(obj instanceof Redirect)) {
                return false;
            }
            Redirect r = (Redirect) obj;
            return r.type() == type() && (file() == null ? r.file() == null : file().equals(r.file()));
        }

        public int hashCode() {
            return type().hashCode() ^ (file() == null ? 0 : file().hashCode());
        }

        public String toString() {
            File f = file();
            if (f == null) {
                return type().toString();
            }
            switch (type()) {
            case READ:
                return "redirect to read from file \"" + f + "\"";
            case WRITE:
                return "redirect to write to file \"" + f + "\"";
            default:
                return "redirect to append to file \"" + f + "\"";
            }
        }

        private static final class Fixed extends Redirect {
            private final Type type;
            private final String spec;

            Fixed(Type type, String spec) {
                this.type = type;
                this.spec = spec;
            }

            public Type type() {
                return type;
            }

            String spec() {
                return spec;
            }
        }

        private static final class ToFile extends Redirect {
            private final Type type;
            private final File file;

            ToFile(Type type, File file) {
                if (file == null) {
                    throw new NullPointerException();
                }
                this.type = type;
                this.file = file;
            }

            public Type type() {
                return type;
            }

            public File file() {
                return file;
            }
        }
    }
}
