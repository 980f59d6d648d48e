// Threads that block only by yielding take turns: one slice each per round.
// Thread.yield() and Thread.sleep(0) behave the same way.
public class Yielding {
    static StringBuffer log;

    static Thread worker(final char name, final boolean useSleep) {
        return new Thread() {
            public void run() {
                for (int i = 0; i < 6; i++) {
                    log.append(name);
                    if (useSleep) {
                        try {
                            Thread.sleep(0);
                        } catch (InterruptedException e) {
                            log.append('!');
                        }
                    } else {
                        Thread.yield();
                    }
                }
            }
        };
    }

    static boolean alternates(String s) {
        for (int i = 1; i < s.length(); i++) {
            if (s.charAt(i) == s.charAt(i - 1)) return false;
        }
        return true;
    }

    public static void main(String[] args) throws Exception {
        String[] modes = {"yield", "sleep(0)"};
        for (int m = 0; m < modes.length; m++) {
            log = new StringBuffer();
            Thread a = worker('a', m == 1);
            Thread b = worker('b', m == 1);
            a.start();
            b.start();
            a.join();
            b.join();
            String s = log.toString();
            int as = 0;
            for (int i = 0; i < s.length(); i++) if (s.charAt(i) == 'a') as++;
            System.out.println(modes[m] + ": length " + s.length() + ", a " + as + ", alternating " + alternates(s));
        }
        // Yield on a thread with no one else to run returns at once.
        Thread.yield();
        System.out.println("lone yield returned");
    }
}
