package java.util.stream;

import java.util.ArrayList;

/**
 * What the stages of one pipeline share: the parallel flag, the close
 * handlers and whether the pipeline was closed.
 */
final class Pipeline {
    boolean parallel;
    boolean closed;
    private ArrayList<Runnable> closeHandlers;

    Pipeline(boolean parallel) {
        this.parallel = parallel;
    }

    void addCloseHandler(Runnable handler) {
        if (closeHandlers == null) {
            closeHandlers = new ArrayList<Runnable>();
        }
        closeHandlers.add(handler);
    }

    /**
     * Runs every handler once, in the order they were added. The first
     * exception is rethrown after all have run, the later ones suppressed in it.
     */
    void close() {
        if (closed) {
            return;
        }
        closed = true;
        if (closeHandlers == null) {
            return;
        }
        ArrayList<Runnable> handlers = closeHandlers;
        closeHandlers = null;
        Throwable first = null;
        for (int i = 0; i < handlers.size(); i++) {
            try {
                handlers.get(i).run();
            } catch (Throwable t) {
                if (first == null) {
                    first = t;
                } else if (first != t) {
                    first.addSuppressed(t);
                }
            }
        }
        if (first instanceof RuntimeException) {
            throw (RuntimeException) first;
        }
        if (first instanceof Error) {
            throw (Error) first;
        }
    }
}
