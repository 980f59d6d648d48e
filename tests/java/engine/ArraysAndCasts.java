// Arrays of every element type, multi-dimensional arrays, array covariance,
// instanceof and checkcast of classes, interfaces and array types, and the
// VM's messages for bad sizes and casts.
public class ArraysAndCasts {
    interface Marker {}
    static class A implements Marker {}
    static class B extends A {}

    static void negative(int which) {
        try {
            switch (which) {
                case 0: System.out.println(new int[-1].length); break;
                case 1: System.out.println(new String[-1].length); break;
                default: System.out.println(new int[2][-1].length); break;
            }
        } catch (NegativeArraySizeException e) {
            System.out.println("negative size: " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        byte[] bytes = {1, -2, 127};
        short[] shorts = {-300, 300};
        char[] chars = {'a', '\uffff'};
        long[] longs = {Long.MIN_VALUE, 1L << 40};
        float[] floats = {1.5f, -0.0f};
        double[] doubles = {Math.PI, -1e300};
        boolean[] flags = {true, false};
        bytes[1] += 200;
        System.out.println(bytes[0] + " " + bytes[1] + " " + bytes[2]);
        System.out.println(shorts[0] + " " + shorts[1] + " " + (int) chars[1] + " " + chars[0]);
        longs[1] += 1;
        System.out.println(longs[0] + " " + longs[1]);
        System.out.println(floats[0] + " " + floats[1] + " " + doubles[0] + " " + doubles[1]);
        System.out.println(flags[0] + " " + flags[1] + " " + flags.length);

        int[][] grid = new int[3][4];
        grid[2][3] = 9;
        long[][][] cube = new long[2][3][4];
        cube[1][2][3] = 5;
        int[][] ragged = new int[2][];
        ragged[1] = new int[] {7, 8};
        System.out.println(grid.length + " " + grid[2].length + " " + grid[2][3] + " " + cube[1][2][3]
                + " " + (ragged[0] == null) + " " + ragged[1][1]);

        Object[] objects = new B[2];
        System.out.println("covariant: " + (objects instanceof A[]) + " " + (objects instanceof B[])
                + " " + (objects instanceof Marker[]) + " " + (objects instanceof String[]));
        Object matrix = new int[2][2];
        System.out.println("matrix: " + (matrix instanceof int[][]) + " " + (matrix instanceof Object[])
                + " " + (matrix instanceof long[][]));
        Object ints = new int[1];
        System.out.println("ints: " + (ints instanceof int[]) + " " + (ints instanceof Object) + " " + (ints instanceof Object[]));
        Object b = new B();
        System.out.println("classes: " + (b instanceof A) + " " + (b instanceof Marker) + " " + (b instanceof String));
        A asA = (A) b;
        Marker m = (Marker) b;
        System.out.println("casts ok: " + (asA == m));
        Object nothing = null;
        System.out.println("null: " + (nothing instanceof A) + " " + ((A) nothing == null));
        try {
            Object s = "text";
            System.out.println(((Integer) s).intValue());
        } catch (ClassCastException e) {
            System.out.println("cast message: " + e.getMessage());
        }
        try {
            System.out.println(((String[]) ints).length);
        } catch (ClassCastException e) {
            System.out.println("array cast message: " + e.getMessage());
        }
        negative(0);
        negative(1);
        negative(2);
        int[] source = {1, 2, 3, 4, 5};
        System.arraycopy(source, 0, source, 1, 4);
        System.out.println("overlapping copy: " + source[0] + source[1] + source[2] + source[3] + source[4]);
        Object[] mixed = {"a", "b", Integer.valueOf(3)};
        String[] target = new String[3];
        try {
            System.arraycopy(mixed, 0, target, 0, 3);
        } catch (ArrayStoreException e) {
            System.out.println("partial copy: " + target[0] + target[1] + target[2]);
        }
        int[] cloned = source.clone();
        cloned[0] = 99;
        System.out.println("clone independent: " + source[0] + " " + cloned[0]);
        // Arrays are Serializable and Cloneable: arrays of those interfaces hold them, others refuse them.
        Object[][] holders = {new java.io.Serializable[1], new Cloneable[1], new Object[1], new Runnable[1], new Number[1]};
        for (Object[] holder : holders) {
            try {
                holder[0] = cloned;
                System.out.println(holder.getClass().getSimpleName() + " holds an int[]");
            } catch (ArrayStoreException e) {
                System.out.println(holder.getClass().getSimpleName() + " refuses an int[]");
            }
        }
    }
}
