public class Arrays {
    public static void main(String[] args) {
        int[] n = new int[8];
        long[][] grid = new long[3][4];
        Object[] things = {"x", 1, 2.0};
        for (int i = 0; i < n.length; i++) n[i] = i * i;
        for (int i = 0; i < 3; i++) for (int j = 0; j < 4; j++) grid[i][j] = n[i + j];
        byte[] bytes = new byte[4];
        bytes[1] = (byte) n[3];
        char[] chars = "abc".toCharArray();
        System.out.println(grid[2][3] + " " + things.length + " " + bytes[1] + " " + chars[2]);
    }
}
