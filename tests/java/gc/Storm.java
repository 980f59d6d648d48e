// Ten times the maximum heap in short-lived objects: every collection must
// free what the previous loop iterations left behind, and the heap must stay
// usable while objects slide down under the live ones.
public class Storm {
    static final class Node {
        final int value;
        final Node next;
        final int[] payload;

        Node(int value, Node next) {
            this.value = value;
            this.next = next;
            this.payload = new int[value % 50];
            for (int i = 0; i < payload.length; i++) payload[i] = value + i;
        }
    }

    public static void main(String[] args) {
        // A long-lived chain that every collection has to move and keep intact.
        Node keep = null;
        for (int i = 0; i < 200; i++) keep = new Node(i, keep);

        long allocated = 0;
        long checksum = 0;
        int round = 0;
        while (allocated < 10L * 2000000) {
            Node chain = null;
            for (int i = 0; i < 100; i++) {
                chain = new Node(i + round, chain);
                allocated += 32 + 16 + 4L * chain.payload.length;
            }
            StringBuilder text = new StringBuilder();
            for (Node n = chain; n != null; n = n.next) text.append(n.value % 10);
            allocated += 2L * text.length();
            checksum += text.length() + chain.payload.length;
            round++;
        }
        long sum = 0;
        int count = 0;
        for (Node n = keep; n != null; n = n.next) {
            sum += n.value;
            for (int i = 0; i < n.payload.length; i++) if (n.payload[i] != n.value + i) System.out.println("payload damaged at " + n.value);
            count++;
        }
        System.out.println("rounds done: " + (round > 100));
        System.out.println("checksum per round: " + (checksum / round));
        System.out.println("kept chain: " + count + " nodes, sum " + sum);
    }
}
