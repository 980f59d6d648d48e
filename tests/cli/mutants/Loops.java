public class Loops {
    public static void main(String[] args) {
        long sum = 0;
        int i = 0;
        while (i < 1000) {
            switch (i % 4) {
                case 0: sum += i; break;
                case 1: sum -= 1; break;
                case 2: sum ^= i; break;
                default: sum = sum * 3 % 1000003;
            }
            i++;
        }
        StringBuilder b = new StringBuilder();
        for (int k = 0; k < 5; k++) b.append((char) ('a' + k));
        float f = (float) sum / 7f;
        System.out.println(sum + " " + b + " " + (int) f);
    }
}
