package java.lang;

import java.util.NoSuchElementException;
import java.util.PrimitiveIterator;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.IntConsumer;
import java.util.stream.IntStream;
import java.util.stream.StreamSupport;

/** A readable sequence of chars. */
public interface CharSequence {
    int length();

    char charAt(int index);

    CharSequence subSequence(int start, int end);

    String toString();

    default boolean isEmpty() {
        return length() == 0;
    }

    /** The chars as ints, read when the stream runs (so later changes to a builder are seen). */
    default IntStream chars() {
        final CharSequence cs = this;
        return StreamSupport.intStream(new Spliterator.OfInt() {
            private int index;

            public boolean tryAdvance(IntConsumer action) {
                if (index < cs.length()) {
                    action.accept(cs.charAt(index++));
                    return true;
                }
                return false;
            }

            public Spliterator.OfInt trySplit() {
                return null;
            }

            public long estimateSize() {
                return cs.length() - index;
            }

            public int characteristics() {
                return Spliterator.ORDERED | Spliterator.SIZED | Spliterator.SUBSIZED;
            }
        }, false);
    }

    /** The code points: a valid surrogate pair gives one value, a lone surrogate itself. */
    default IntStream codePoints() {
        final CharSequence cs = this;
        return StreamSupport.intStream(Spliterators.spliteratorUnknownSize(new PrimitiveIterator.OfInt() {
            private int index;

            public boolean hasNext() {
                return index < cs.length();
            }

            public int nextInt() {
                int length = cs.length();
                if (index >= length) {
                    throw new NoSuchElementException();
                }
                char c1 = cs.charAt(index++);
                if (Character.isHighSurrogate(c1) && index < length) {
                    char c2 = cs.charAt(index);
                    if (Character.isLowSurrogate(c2)) {
                        index++;
                        return Character.toCodePoint(c1, c2);
                    }
                }
                return c1;
            }
        }, Spliterator.ORDERED), false);
    }

    static int compare(CharSequence cs1, CharSequence cs2) {
        if (cs1 == cs2) {
            return 0;
        }
        int n = Math.min(cs1.length(), cs2.length());
        for (int i = 0; i < n; i++) {
            char a = cs1.charAt(i);
            char b = cs2.charAt(i);
            if (a != b) {
                return a - b;
            }
        }
        return cs1.length() - cs2.length();
    }
}
