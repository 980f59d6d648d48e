// An uncaught exception whose getMessage and toString throw: reporting it
// fails on a started thread and on main, and the program still ends with
// status 1 instead of hanging.
public class UncaughtReportFails {
    static class Unprintable extends RuntimeException {
        public String getMessage() { throw new IllegalStateException("getMessage fails"); }
        public String toString() { throw new IllegalStateException("toString fails"); }
    }

    public static void main(String[] args) throws Exception {
        System.out.println("before");
        Thread worker = new Thread() {
            public void run() {
                throw new Unprintable();
            }
        };
        worker.start();
        worker.join();
        System.out.println("after thread");
        throw new Unprintable();
    }
}
