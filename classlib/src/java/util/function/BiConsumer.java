package java.util.function;

import java.util.Objects;

/** An operation on two arguments that returns nothing. */
@FunctionalInterface
public interface BiConsumer<T, U> {
    void accept(T t, U u);

    default BiConsumer<T, U> andThen(final BiConsumer<? super T, ? super U> after) {
        Objects.requireNonNull(after);
        final BiConsumer<T, U> first = this;
        return new BiConsumer<T, U>() {
            public void accept(T t, U u) {
                first.accept(t, u);
                after.accept(t, u);
            }
        };
    }
}
