// Full collections of a heap whose objects stay live: a binary tree of small
// nodes, a list of int arrays and a table of strings, about 32 MB in all.
// Run with -verbose:gc to see each collection's pause.
public class LiveHeap {
    static final class Node {
        Node left, right;
        int value;
        Node(Node left, Node right, int value) { this.left = left; this.right = right; this.value = value; }
    }

    static Node tree(int depth, int value) {
        if (depth == 0) return new Node(null, null, value);
        return new Node(tree(depth - 1, 2 * value), tree(depth - 1, 2 * value + 1), value);
    }

    static long sum(Node n) { return n == null ? 0 : n.value + sum(n.left) + sum(n.right); }

    public static void main(String[] args) {
        Node root = tree(18, 1);                       // 512k nodes
        java.util.ArrayList<int[]> arrays = new java.util.ArrayList<>();
        for (int i = 0; i < 2000; i++) arrays.add(new int[1000 + i % 7]);   // about 8 MB
        String[] names = new String[100000];
        for (int i = 0; i < names.length; i++) names[i] = "name" + i;
        long check = 0;
        for (int round = 0; round < 5; round++) {
            System.gc();
            check += sum(root) + arrays.size() + names[round * 1000].length();
        }
        System.out.println(check);
    }
}
