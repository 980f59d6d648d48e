package java.util.stream;

import java.util.Spliterator;

/**
 * The exact number of elements a stage will produce, when it can be known
 * without running the pipeline. count() answers from it directly, as Java
 * does, so size-keeping stages (map, peek, sorted, ...) are then not run.
 */
abstract class Sizer {
    /** The exact size, or -1 when it is not known. */
    abstract long exactSize();

    /** A sizer for a source spliterator that reports SIZED; null otherwise. */
    static Sizer of(final Spliterator<?> spliterator) {
        if (!spliterator.hasCharacteristics(Spliterator.SIZED)) {
            return null;
        }
        return new Sizer() {
            long exactSize() {
                return spliterator.getExactSizeIfKnown();
            }
        };
    }

    static Sizer limit(final Sizer up, final long maxSize) {
        if (up == null) {
            return null;
        }
        return new Sizer() {
            long exactSize() {
                long n = up.exactSize();
                return n < 0 ? -1 : Math.min(n, maxSize);
            }
        };
    }

    static Sizer skip(final Sizer up, final long skipped) {
        if (up == null) {
            return null;
        }
        return new Sizer() {
            long exactSize() {
                long n = up.exactSize();
                return n < 0 ? -1 : Math.max(0, n - skipped);
            }
        };
    }

    static Sizer concat(final Sizer a, final Sizer b) {
        if (a == null || b == null) {
            return null;
        }
        return new Sizer() {
            long exactSize() {
                long n = a.exactSize();
                long m = b.exactSize();
                return n < 0 || m < 0 || n + m < 0 ? -1 : n + m;
            }
        };
    }
}
