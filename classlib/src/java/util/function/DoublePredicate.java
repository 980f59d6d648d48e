package java.util.function;

import java.util.Objects;

/** A condition on one double. */
@FunctionalInterface
public interface DoublePredicate {
    boolean test(double value);

    default DoublePredicate and(final DoublePredicate other) {
        Objects.requireNonNull(other);
        final DoublePredicate first = this;
        return new DoublePredicate() {
            public boolean test(double value) {
                return first.test(value) && other.test(value);
            }
        };
    }

    default DoublePredicate or(final DoublePredicate other) {
        Objects.requireNonNull(other);
        final DoublePredicate first = this;
        return new DoublePredicate() {
            public boolean test(double value) {
                return first.test(value) || other.test(value);
            }
        };
    }

    default DoublePredicate negate() {
        final DoublePredicate first = this;
        return new DoublePredicate() {
            public boolean test(double value) {
                return !first.test(value);
            }
        };
    }
}
