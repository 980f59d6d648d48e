package java.util.function;

import java.util.Objects;

/** An operation on one double that returns nothing. */
@FunctionalInterface
public interface DoubleConsumer {
    void accept(double value);

    default DoubleConsumer andThen(final DoubleConsumer after) {
        Objects.requireNonNull(after);
        final DoubleConsumer first = this;
        return new DoubleConsumer() {
            public void accept(double value) {
                first.accept(value);
                after.accept(value);
            }
        };
    }
}
