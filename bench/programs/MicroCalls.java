// Call cost by kind: static, virtual (two receivers at one site), interface
// and synchronized; each loop makes the same number of calls.
public class MicroCalls {
    interface Shape { int area(int k); }
    static class Square implements Shape { public int area(int k) { return k * k; } }
    static class Line implements Shape { public int area(int k) { return k; } }
    static abstract class Base { abstract int f(int k); }
    static class A extends Base { int f(int k) { return k + 1; } }
    static class B extends Base { int f(int k) { return k - 1; } }

    static int plain(int k) { return k ^ 1; }
    int counter;
    synchronized int locked(int k) { return counter += k; }

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 1500000;
        long sum = 0;
        for (int i = 0; i < n; i++) sum += plain(i);
        Base[] bases = {new A(), new B()};
        for (int i = 0; i < n; i++) sum += bases[i & 1].f(i);
        Shape[] shapes = {new Square(), new Line()};
        for (int i = 0; i < n; i++) sum += shapes[i & 1].area(i & 1023);
        MicroCalls m = new MicroCalls();
        for (int i = 0; i < n; i++) sum += m.locked(i & 7);
        System.out.println(sum);
    }
}
