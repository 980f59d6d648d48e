package java.util.stream;

/**
 * One stage of a pipeline. A stage may be used once: by the next
 * intermediate operation or by a terminal operation.
 */
abstract class AbstractStage {
    final Pipeline pipeline;
    final Sizer sizer;
    private boolean linked;

    AbstractStage(Pipeline pipeline, Sizer sizer) {
        this.pipeline = pipeline;
        this.sizer = sizer;
    }

    /** Marks this stage used; a second use, or any use after close, is an error. */
    final void link() {
        if (linked || pipeline.closed) {
            throw new IllegalStateException("stream has already been operated upon or closed");
        }
        linked = true;
    }

    final void checkNotLinked() {
        if (linked || pipeline.closed) {
            throw new IllegalStateException("stream has already been operated upon or closed");
        }
    }

    /** The exact element count when known without running the pipeline, else -1. */
    final long knownSize() {
        return sizer == null ? -1 : sizer.exactSize();
    }

    public final boolean isParallel() {
        return pipeline.parallel;
    }

    public final void close() {
        pipeline.close();
    }

    static void checkCount(long n) {
        if (n < 0) {
            throw new IllegalArgumentException(Long.toString(n));
        }
    }
}
