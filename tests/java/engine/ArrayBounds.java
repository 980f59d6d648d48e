// Loads and stores of every array element type with indexes just outside the
// array (-1, length, Integer.MIN_VALUE) raise ArrayIndexOutOfBoundsException
// with Java's message, and on a null array NullPointerException; indexes just
// inside work. Multi-dimensional arrays of several element types start at
// their defaults and may be partly allocated.
public class ArrayBounds {
    static final String[] NAMES = {"byte", "boolean", "char", "short", "int", "long", "float", "double", "Object"};
    static final boolean LOAD = false, STORE = true;

    // One load or store of element `i` of an array of the given kind.
    static void access(int kind, boolean store, Object a, int i) {
        switch (kind) {
            case 0: if (store) ((byte[]) a)[i] = 1; else sink = ((byte[]) a)[i]; break;
            case 1: if (store) ((boolean[]) a)[i] = true; else sink = ((boolean[]) a)[i] ? 1 : 0; break;
            case 2: if (store) ((char[]) a)[i] = 'x'; else sink = ((char[]) a)[i]; break;
            case 3: if (store) ((short[]) a)[i] = 2; else sink = ((short[]) a)[i]; break;
            case 4: if (store) ((int[]) a)[i] = 3; else sink = ((int[]) a)[i]; break;
            case 5: if (store) ((long[]) a)[i] = 4L; else sink = ((long[]) a)[i]; break;
            case 6: if (store) ((float[]) a)[i] = 5f; else sink = ((float[]) a)[i]; break;
            case 7: if (store) ((double[]) a)[i] = 6.0; else sink = ((double[]) a)[i]; break;
            default: if (store) ((Object[]) a)[i] = "s"; else sink = ((Object[]) a)[i] == null ? 0 : 1; break;
        }
    }
    static double sink;

    static Object make(int kind, int length) {
        switch (kind) {
            case 0: return new byte[length];
            case 1: return new boolean[length];
            case 2: return new char[length];
            case 3: return new short[length];
            case 4: return new int[length];
            case 5: return new long[length];
            case 6: return new float[length];
            case 7: return new double[length];
            default: return new Object[length];
        }
    }

    static String outcome(int kind, boolean store, Object array, int index) {
        try {
            access(kind, store, array, index);
            return "ok";
        } catch (ArrayIndexOutOfBoundsException e) {
            return e.getMessage() == null ? "AIOOBE" : "AIOOBE with message";
        } catch (NullPointerException e) {
            return "NPE";
        }
    }

    public static void main(String[] args) {
        int[] indexes = {-1, 0, 2, 3, Integer.MIN_VALUE, Integer.MAX_VALUE};
        for (int kind = 0; kind < NAMES.length; kind++) {
            Object array = make(kind, 3);
            StringBuilder sb = new StringBuilder(NAMES[kind]).append(':');
            for (int index : indexes)
                sb.append(' ').append(index).append('=').append(outcome(kind, LOAD, array, index))
                  .append('/').append(outcome(kind, STORE, array, index));
            sb.append(" null=").append(outcome(kind, LOAD, null, 0)).append('/').append(outcome(kind, STORE, null, 0));
            System.out.println(sb);
        }
        System.out.println("empty: " + outcome(4, LOAD, make(4, 0), 0));

        boolean[][] flags = new boolean[2][3];
        char[][][] chars = new char[2][2][2];
        double[][] partial = new double[3][];
        String[][] strings = new String[2][4];
        flags[1][2] = true;
        chars[1][1][1] = 'z';
        partial[2] = new double[] {0.5};
        System.out.println("flags: " + flags[0][0] + " " + flags[1][2] + " " + flags[1].length);
        System.out.println("chars: " + (int) chars[0][0][0] + " " + chars[1][1][1] + " " + chars[1][0].length);
        System.out.println("partial: " + (partial[0] == null) + " " + partial[2][0]);
        System.out.println("strings: " + strings[1][3] + " " + strings[1].length + " " + strings.getClass().getName());
        System.out.println("types: " + flags.getClass().getName() + " " + chars.getClass().getName() + " "
                + partial.getClass().getName());
        try {
            sink = partial[1][0];
        } catch (NullPointerException e) {
            System.out.println("missing row: NPE");
        }
        try {
            sink = chars[0][2][0];
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("outer index: AIOOBE");
        }
    }
}
