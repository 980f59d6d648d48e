package java.util.function;

import java.util.Objects;

/** An operation on one long that returns nothing. */
@FunctionalInterface
public interface LongConsumer {
    void accept(long value);

    default LongConsumer andThen(final LongConsumer after) {
        Objects.requireNonNull(after);
        final LongConsumer first = this;
        return new LongConsumer() {
            public void accept(long value) {
                first.accept(value);
                after.accept(value);
            }
        };
    }
}
