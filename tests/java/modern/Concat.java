// String concatenation of every operand type. Compiled by plain javac each
// expression is one invokedynamic call site; the output must equal the JDK's.
import java.util.ArrayList;
import java.util.List;

public class Concat {
    static int calls;

    static class Named {
        final String name;
        Named(String name) { this.name = name; }
        @Override public String toString() { calls++; return "<" + name + ">"; }
    }

    static class NullText {
        @Override public String toString() { return null; }
    }

    public static void main(String[] args) {
        boolean z = true;
        byte b = -8;
        short s = 300;
        char c = 'x';
        int i = Integer.MIN_VALUE;
        long l = Long.MIN_VALUE;
        float f = 1.5e-7f;
        double d = -0.0;
        String str = "text";
        String nothing = null;
        Object obj = null;
        System.out.println("z=" + z + " b=" + b + " s=" + s + " c=" + c + " i=" + i + " l=" + l);
        System.out.println("f=" + f + " d=" + d + " nan=" + Double.NaN + " inf=" + Float.POSITIVE_INFINITY);
        System.out.println("str=" + str + " null string=" + nothing + " null object=" + obj + " literal null=" + null);
        System.out.println(c + c + "|" + (char) (c + 1) + '\u0000' + "|" + 'a' + 'b');
        System.out.println(1 + 2 + "3" + 4 + 5);
        System.out.println("" + Long.MAX_VALUE + Integer.MAX_VALUE + (byte) 127 + (short) -32768);
        System.out.println("max float " + Float.MAX_VALUE + " min double " + Double.MIN_VALUE + " 1e7 " + 1e7 + " 100.0 " + 100.0);

        // Markers among the constants: the recipe must not take them for arguments.
        String marks = "\u0001" + i + "\u0002" + str + "\u0001\u0002";
        System.out.println(marks.length() + " " + (int) marks.charAt(0) + " " + (int) marks.charAt(marks.length() - 1));

        // Objects: toString runs once per operand, left to right; a null toString prints "null".
        Named first = new Named("a"), second = new Named("b");
        System.out.println("objects " + first + second + first + " calls=" + calls);
        System.out.println("null text " + new NullText());
        List<Object> list = new ArrayList<>();
        list.add(1);
        list.add("two");
        list.add('3');
        System.out.println("list " + list + " array class " + new int[0].getClass().getName());
        char[] chars = {'h', 'i'};
        System.out.println("chars " + String.valueOf(chars) + " boxes " + Integer.valueOf(7) + Character.valueOf('q') + Boolean.FALSE);

        // Compound assignment and a loop site run many times.
        String acc = "";
        for (int k = 0; k < 5; k++) acc += k + ",";
        acc += 'e';
        System.out.println(acc);

        // More operands than a method may take as arguments (16 slots and up).
        long w1 = 1, w2 = 2, w3 = 3, w4 = 4, w5 = 5, w6 = 6, w7 = 7, w8 = 8, w9 = 9;
        System.out.println(w1 + "," + w2 + "," + w3 + "," + w4 + "," + w5 + "," + w6 + "," + w7 + "," + w8 + "," + w9);
        double v1 = 0.5, v2 = 1.25, v3 = 2, v4 = 3, v5 = 4, v6 = 5, v7 = 6, v8 = 7, v9 = 8;
        System.out.println(v1 + ";" + v2 + ";" + v3 + ";" + v4 + ";" + v5 + ";" + v6 + ";" + v7 + ";" + v8 + ";" + v9 + first);
        StringBuilder sb = new StringBuilder("sb");
        System.out.println(sb + "!" + sb.length());
    }
}
