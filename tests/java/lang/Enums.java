import java.util.Arrays;

/** Enum constants, values/valueOf, constant bodies, fields, comparison and switch. */
public class Enums {
    enum Planet {
        MERCURY(3.303e+23, 2.4397e6), EARTH(5.976e+24, 6.37814e6), JUPITER(1.9e+27, 7.1492e7);

        private final double mass;
        private final double radius;

        Planet(double mass, double radius) {
            this.mass = mass;
            this.radius = radius;
        }

        double surfaceGravity() {
            return 6.67300E-11 * mass / (radius * radius);
        }
    }

    enum Op {
        PLUS("+") {
            int apply(int a, int b) {
                return a + b;
            }
        },
        TIMES("*") {
            int apply(int a, int b) {
                return a * b;
            }
        };

        final String symbol;

        Op(String symbol) {
            this.symbol = symbol;
        }

        abstract int apply(int a, int b);

        public String toString() {
            return symbol;
        }
    }

    enum Empty { }

    public static void main(String[] args) {
        System.out.println(Arrays.toString(Planet.values()));
        for (Planet p : Planet.values()) {
            System.out.printf("%s %d %.2f%n", p.name(), p.ordinal(), p.surfaceGravity());
        }
        System.out.println(Planet.valueOf("EARTH") == Planet.EARTH);
        try {
            Planet.valueOf("PLUTO");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            Planet.valueOf(null);
        } catch (NullPointerException e) {
            System.out.println("null name: " + e.getMessage());
        }
        for (Op op : Op.values()) {
            System.out.println(op.name() + " " + op + " " + op.apply(6, 7) + " " + op.getDeclaringClass().getSimpleName()
                    + " " + (op.getClass() == Op.class));
        }
        System.out.println(Op.valueOf("TIMES").apply(3, 3));
        System.out.println(Planet.MERCURY.compareTo(Planet.JUPITER) + " " + Planet.EARTH.equals(Planet.EARTH));
        System.out.println(Enum.valueOf(Planet.class, "JUPITER").ordinal());
        System.out.println(Empty.values().length + " " + Planet.class.isEnum() + " " + String.class.isEnum());
        System.out.println(Arrays.toString(Op.class.getEnumConstants()));
        Planet[] copy = Planet.values();
        copy[0] = null;
        System.out.println("values() is a copy: " + (Planet.values()[0] != null));
    }
}
