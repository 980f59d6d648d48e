/** StringBuilder and StringBuffer editing, and a few System facilities. */
public class Builders {
    public static void main(String[] args) {
        StringBuilder sb = new StringBuilder("hello");
        sb.append(' ').append("world").append(1).append(2L).append(3.5f).append(4.25).append(true).append('!')
                .append((Object) null).append(new char[] {'x', 'y'});
        System.out.println(sb + " " + sb.length());
        sb.insert(0, "<<").insert(sb.length(), ">>").insert(7, 42);
        System.out.println(sb);
        sb.delete(0, 2).deleteCharAt(sb.length() - 1).replace(0, 5, "HELLO");
        System.out.println(sb);
        System.out.println("indexOf " + sb.indexOf("world") + " lastIndexOf " + sb.lastIndexOf("l") + " charAt "
                + sb.charAt(1) + " substring " + sb.substring(6, 11));
        sb.setCharAt(0, 'J');
        sb.setLength(5);
        System.out.println(sb + " " + sb.length());
        sb.setLength(7);
        System.out.println("[" + sb.toString().replace('\0', '_') + "]");
        System.out.println(new StringBuilder("abc").reverse() + " "
                + new StringBuilder().appendCodePoint(0x1F600).reverse().codePointAt(0));
        StringBuilder big = new StringBuilder();
        for (int i = 0; i < 1000; i++) {
            big.append(i % 10);
        }
        System.out.println("big " + big.length() + " " + big.substring(995));
        try {
            sb.charAt(100);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("charAt out of range: " + e.getClass().getSimpleName());
        }
        try {
            sb.insert(99, "x");
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("insert out of range");
        }
        StringBuffer buffer = new StringBuffer();
        buffer.append(1).append('+').append(1).append('=').append(1 + 1);
        buffer.insert(0, "sum: ");
        System.out.println(buffer + " " + buffer.length() + " " + buffer.reverse());
        CharSequence cs = new StringBuilder("sequence");
        System.out.println(cs.subSequence(2, 5) + " " + cs.length() + " " + "sequence".contentEquals(cs));
        String s = "";
        for (int i = 0; i < 5; i++) {
            s += i + ",";
        }
        System.out.println(s);
        System.out.println("separators [" + System.lineSeparator() + "] " + System.getProperty("file.separator")
                + System.getProperty("path.separator") + " " + System.getProperty("no.such.property", "default"));
        long t0 = System.currentTimeMillis();
        System.out.println("time sane " + (t0 > 1500000000000L));
        int[] src = {1, 2, 3, 4, 5};
        int[] dst = new int[7];
        System.arraycopy(src, 1, dst, 2, 3);
        System.arraycopy(src, 0, src, 1, 4);
        System.out.println(java.util.Arrays.toString(dst) + " " + java.util.Arrays.toString(src));
        try {
            System.arraycopy(src, 3, dst, 0, 5);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("arraycopy out of range");
        }
        Object a = "x";
        Object b = "x";
        System.out.println("identity " + (System.identityHashCode(a) == System.identityHashCode(b)) + " "
                + (System.identityHashCode(null) == 0));
    }
}
