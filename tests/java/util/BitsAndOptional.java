import java.util.BitSet;
import java.util.NoSuchElementException;
import java.util.Optional;

/** BitSet set operations and printing; Optional presence and defaults. */
public class BitsAndOptional {
    public static void main(String[] args) {
        BitSet s = new BitSet();
        s.set(1);
        s.set(64);
        s.set(130);
        s.set(3, 6);
        s.flip(4);
        BitSet t = new BitSet();
        t.set(1);
        t.set(200);
        System.out.println(s + " " + s.cardinality() + " " + s.length() + " " + s.get(64) + " " + s.nextSetBit(7) + " "
                + s.nextClearBit(1) + " " + s.hashCode() + " " + s.intersects(t));
        s.or(t);
        System.out.println(s + " " + s.equals(t));
        s.and(t);
        System.out.println(s + " " + s.equals(t) + " " + s.hashCode());
        s.clear(1);
        System.out.println(s + " " + s.isEmpty() + " " + new BitSet().isEmpty());
        System.out.println(Optional.of("x") + " " + Optional.empty() + " " + Optional.ofNullable(null).orElse("dflt")
                + " " + Optional.of(3).get() + " " + Optional.of(1).isPresent() + " "
                + Optional.ofNullable("y").equals(Optional.of("y")));
        try {
            Optional.empty().get();
        } catch (NoSuchElementException e) {
            System.out.println("empty get: " + e.getMessage());
        }
    }
}
