// tableswitch, lookupswitch and switch on strings.
public class Switches {
    static String dense(int i) {
        switch (i) {
            case -1: return "minus one";
            case 0: return "zero";
            case 1: return "one";
            case 2: return "two";
            case 3: return "three";
            default: return "other";
        }
    }

    static int sparse(int i) {
        switch (i) {
            case -1000000: return 1;
            case 7: return 2;
            case 1000: return 3;
            case 123456789: return 4;
            case Integer.MIN_VALUE: return 5;
            case Integer.MAX_VALUE: return 6;
            default: return 0;
        }
    }

    static int day(String name) {
        switch (name) {
            case "monday": return 1;
            case "tuesday": return 2;
            case "Aa": return 10;
            case "BB": return 11;   // same hash code as "Aa"
            default: return -1;
        }
    }

    public static void main(String[] args) {
        for (int i = -2; i <= 4; i++) System.out.println(i + ": " + dense(i));
        int[] keys = {-1000000, 7, 1000, 123456789, Integer.MIN_VALUE, Integer.MAX_VALUE, 8, 0};
        StringBuilder sb = new StringBuilder();
        for (int k : keys) sb.append(sparse(k));
        System.out.println("sparse: " + sb);
        String[] names = {"monday", "tuesday", "Aa", "BB", "sunday"};
        for (String n : names) System.out.println(n + " -> " + day(n));
    }
}
