/** System.exit ends the program at once with the status given, after flushing output. */
public class ExitStatus {
    public static void main(String[] args) {
        System.out.print("before exit, no line end");
        Thread t = new Thread(new Runnable() {
            public void run() {
                try {
                    Thread.sleep(100000);
                } catch (InterruptedException e) {
                    System.out.println("interrupted");
                }
            }
        });
        t.start();
        System.exit(3);
        System.out.println("not reached");
    }
}
