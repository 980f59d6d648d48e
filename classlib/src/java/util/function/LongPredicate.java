package java.util.function;

import java.util.Objects;

/** A condition on one long. */
@FunctionalInterface
public interface LongPredicate {
    boolean test(long value);

    default LongPredicate and(final LongPredicate other) {
        Objects.requireNonNull(other);
        final LongPredicate first = this;
        return new LongPredicate() {
            public boolean test(long value) {
                return first.test(value) && other.test(value);
            }
        };
    }

    default LongPredicate or(final LongPredicate other) {
        Objects.requireNonNull(other);
        final LongPredicate first = this;
        return new LongPredicate() {
            public boolean test(long value) {
                return first.test(value) || other.test(value);
            }
        };
    }

    default LongPredicate negate() {
        final LongPredicate first = this;
        return new LongPredicate() {
            public boolean test(long value) {
                return !first.test(value);
            }
        };
    }
}
