/** switch on strings, enums, chars and ints (dense and sparse tables). */
public class Switches {
    enum Color { RED, GREEN, BLUE }

    static String kind(String s) {
        switch (s) {
            case "apple":
            case "pear":
                return "fruit";
            case "carrot":
                return "vegetable";
            case "Aa":
                return "Aa";
            case "BB":
                return "BB (same hash as Aa)";
            default:
                return "unknown";
        }
    }

    static String color(Color c) {
        switch (c) {
            case RED:
                return "warm";
            case BLUE:
                return "cold";
            default:
                return "neutral";
        }
    }

    static int dense(int i) {
        switch (i) {
            case 1: return 10;
            case 2: return 20;
            case 3: return 30;
            case 4: return 40;
            default: return -1;
        }
    }

    static int sparse(int i) {
        switch (i) {
            case -1000000: return 1;
            case 7: return 2;
            case 1000: return 3;
            case Integer.MAX_VALUE: return 4;
            default: return 0;
        }
    }

    static String ch(char c) {
        switch (c) {
            case 'a': case 'e': case 'i': case 'o': case 'u':
                return "vowel";
            case ' ':
                return "space";
            default:
                return Character.isDigit(c) ? "digit" : "consonant";
        }
    }

    public static void main(String[] args) {
        String[] words = {"apple", "pear", "carrot", "Aa", "BB", "kiwi", ""};
        for (String w : words) {
            System.out.println("[" + w + "] " + kind(w));
        }
        for (Color c : Color.values()) {
            System.out.println(c + " " + color(c) + " " + c.ordinal());
        }
        for (int i = 0; i <= 5; i++) {
            System.out.print(dense(i) + " ");
        }
        System.out.println();
        int[] probes = {-1000000, 7, 1000, Integer.MAX_VALUE, 8, Integer.MIN_VALUE};
        for (int p : probes) {
            System.out.print(sparse(p) + " ");
        }
        System.out.println();
        for (char c : "ai 7z".toCharArray()) {
            System.out.print(ch(c) + ",");
        }
        System.out.println();
        int total = 0;
        outer:
        for (int i = 0; i < 5; i++) {
            for (int j = 0; j < 5; j++) {
                if (j == 3) {
                    continue outer;
                }
                if (i == 3) {
                    break outer;
                }
                total += i * j;
            }
        }
        System.out.println("labelled loops: " + total);
        int k = 0;
        do {
            k += 3;
        } while (k < 10);
        System.out.println("do-while: " + k);
        System.out.println("ternary: " + (k > 10 ? "big" : "small") + " " + (args.length == 0 ? 1 : 2.5));
    }
}
