// An exception that escapes a thread's run ends only that thread (the
// library reports it on stderr); the other threads and main go on.
public class UncaughtInThread {
    public static void main(String[] args) throws Exception {
        Thread failing = new Thread() {
            public void run() {
                System.out.println("thread starts");
                throw new IllegalStateException("escapes run");
            }
        };
        failing.start();
        failing.join();
        System.out.println("alive after end: " + failing.isAlive());
        System.out.println("main goes on");
    }
}
