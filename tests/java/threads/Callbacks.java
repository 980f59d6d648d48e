// Vm.doCallBack: the callback runs later, on the system thread, once the
// calling thread gives up its slice; an exception it throws does not reach
// the caller or stop the program. Callbacks made together run in no
// particular order.
import kiv.sys.CallBack;
import kiv.sys.Vm;

public class Callbacks {
    static StringBuffer log = new StringBuffer();
    static int onSystemThread;

    // Gives the system thread time to run both callbacks, however slow the build.
    static void waitFor(String a, String b) throws InterruptedException {
        for (int i = 0; i < 500; i++) {
            String s = log.toString();
            if (s.indexOf(a) >= 0 && s.indexOf(b) >= 0) return;
            Thread.sleep(10);
        }
    }

    public static void main(String[] args) throws Exception {
        CallBack recorder = new CallBack() {
            public void callBack(Object data) {
                log.append("[" + data + "]");
                if (Vm.checkSystemThread(Thread.currentThread())) onSystemThread++;
            }
        };
        System.out.println("main is system thread: " + Vm.checkSystemThread(Thread.currentThread()));
        Vm.doCallBack(recorder, "one");
        Vm.doCallBack(recorder, new Integer(2));
        log.append("after doCallBack;");
        waitFor("[one]", "[2]");
        String s = log.toString();
        // Whether the caller appends before the system thread runs the
        // callbacks depends on where its time slice ends, so that order is
        // not checked.
        System.out.println("doCallBack returned: " + (s.indexOf("after doCallBack;") >= 0) + ", ran: "
                + (s.indexOf("[one]") >= 0) + " " + (s.indexOf("[2]") >= 0) + ", on system thread: " + onSystemThread);

        log = new StringBuffer();
        Vm.doCallBack(new CallBack() {
            public void callBack(Object data) {
                log.append("[throwing]");
                throw new IllegalStateException("from a callback");
            }
        }, null);
        Vm.doCallBack(recorder, "three");
        waitFor("[throwing]", "[three]");
        s = log.toString();
        System.out.println("after a failing callback: " + (s.indexOf("[throwing]") >= 0) + " " + (s.indexOf("[three]") >= 0));
    }
}
