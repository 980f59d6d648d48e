// String.intern over many texts: one String per text whichever way it
// arrives (a literal, a built String, a char array), before and after the
// table has grown many times.
public class Interning {
    static final String LITERAL = "k12345";

    public static void main(String[] args) {
        int n = 50000;
        String[] first = new String[n];
        for (int i = 0; i < n; i++) {
            first[i] = ("k" + i).intern();
        }
        int same = 0, literalHits = 0;
        for (int i = 0; i < n; i++) {
            String built = new StringBuilder().append('k').append(i).toString();
            String fromChars = new String(built.toCharArray());
            if (built.intern() == first[i] && fromChars.intern() == first[i]) same++;
            if (first[i] == LITERAL) literalHits++;
        }
        System.out.println("interned " + n + ", same object " + same + ", literal found " + literalHits);
        // Anagrams and texts made of the same bytes stay distinct.
        String ab = new String(new char[] {'a', 'b'}).intern();
        String ba = new String(new char[] {'b', 'a'}).intern();
        System.out.println((ab == "ab") + " " + (ba == "ba") + " " + (ab != ba));
        String empty = new String("").intern();
        System.out.println("empty " + (empty == "") + ", with char 0 " + (new String("a\u0000b").intern() == "a\u0000b"));
    }
}
