// Class initialisers that throw and initialisers that depend on each other.
// A failing initialiser reaches the code whose use of the class ran it as an
// ExceptionInInitializerError with the initialiser's exception as cause; the
// class stays erroneous: it is not initialised again, and every later use
// raises NoClassDefFoundError. A cycle of initialisers sees the class still
// being initialised as ready, with its fields at their defaults.
public class InitFailure {
    static int flakyAttempts;
    static int brokenAttempts;
    static StringBuilder log = new StringBuilder();

    static class Flaky {
        static int value = 1;
        static {
            flakyAttempts++;
            log.append("Flaky#").append(flakyAttempts).append(';');
            if (flakyAttempts == 1) throw new IllegalStateException("first attempt fails");
            value += flakyAttempts * 10;
        }
        static int get() { return value; }
    }

    static class AlwaysBroken {
        static int value = 5;
        static {
            brokenAttempts++;
            if (brokenAttempts > 0) throw new UnsupportedOperationException("broken " + brokenAttempts);
        }
    }

    static class CycleA {
        static int a = 1;
        static int seenB = CycleB.b;
        static int later = 7;
    }

    static class CycleB {
        static int b = 2;
        static int seenLaterOfA = CycleA.later;
        static int seenAOfA = CycleA.a;
    }

    static String attempt(int which) {
        try {
            switch (which) {
                case 0: return "Flaky.get " + Flaky.get();
                default: return "AlwaysBroken.value " + AlwaysBroken.value;
            }
        } catch (Throwable t) {
            Throwable cause = t instanceof ExceptionInInitializerError ? t.getCause() : null;
            return t.getClass().getName() + ": " + t.getMessage()
                    + (cause == null ? "" : " (" + cause.getClass().getName() + ": " + cause.getMessage() + ")");
        }
    }

    public static void main(String[] args) {
        for (int i = 0; i < 3; i++) System.out.println(attempt(0));
        System.out.println("log: " + log + " attempts " + flakyAttempts);
        for (int i = 0; i < 3; i++) System.out.println(attempt(1));
        System.out.println("cycle: " + CycleA.a + " " + CycleA.seenB + " " + CycleB.b + " "
                + CycleB.seenLaterOfA + " " + CycleB.seenAOfA);
    }
}
