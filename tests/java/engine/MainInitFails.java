// A main class whose static initialiser throws: main never runs, the
// ExceptionInInitializerError is reported as an uncaught exception of the
// main thread (on stderr) and the program exits with status 1.
public class MainInitFails {
    static int divisor = Integer.parseInt("0");
    static int value = 10 / divisor;

    public static void main(String[] args) {
        System.out.println("main ran: " + value);
    }
}
