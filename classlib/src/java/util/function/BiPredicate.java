package java.util.function;

import java.util.Objects;

/** A condition on two arguments. */
@FunctionalInterface
public interface BiPredicate<T, U> {
    boolean test(T t, U u);

    default BiPredicate<T, U> and(final BiPredicate<? super T, ? super U> other) {
        Objects.requireNonNull(other);
        final BiPredicate<T, U> first = this;
        return new BiPredicate<T, U>() {
            public boolean test(T t, U u) {
                return first.test(t, u) && other.test(t, u);
            }
        };
    }

    default BiPredicate<T, U> or(final BiPredicate<? super T, ? super U> other) {
        Objects.requireNonNull(other);
        final BiPredicate<T, U> first = this;
        return new BiPredicate<T, U>() {
            public boolean test(T t, U u) {
                return first.test(t, u) || other.test(t, u);
            }
        };
    }

    default BiPredicate<T, U> negate() {
        final BiPredicate<T, U> first = this;
        return new BiPredicate<T, U>() {
            public boolean test(T t, U u) {
                return !first.test(t, u);
            }
        };
    }
}
