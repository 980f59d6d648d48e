public class Fields {
    long a = 1;
    int b = 2;
    String c = "three";
    static double d = 4.5;
    Fields next;

    public static void main(String[] args) {
        Fields f = new Fields();
        f.next = new Fields();
        f.next.a = f.a + f.b;
        f.c = f.c + f.next.a + d;
        System.out.println(f.c + " " + f.next.b);
    }
}
