package java.util.function;

import java.util.Objects;

/** A condition on one int. */
@FunctionalInterface
public interface IntPredicate {
    boolean test(int value);

    default IntPredicate and(final IntPredicate other) {
        Objects.requireNonNull(other);
        final IntPredicate first = this;
        return new IntPredicate() {
            public boolean test(int value) {
                return first.test(value) && other.test(value);
            }
        };
    }

    default IntPredicate or(final IntPredicate other) {
        Objects.requireNonNull(other);
        final IntPredicate first = this;
        return new IntPredicate() {
            public boolean test(int value) {
                return first.test(value) || other.test(value);
            }
        };
    }

    default IntPredicate negate() {
        final IntPredicate first = this;
        return new IntPredicate() {
            public boolean test(int value) {
                return !first.test(value);
            }
        };
    }
}
