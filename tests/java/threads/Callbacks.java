// Vm.doCallBack: the callback runs later, on the system thread, once the
// calling thread gives up its slice; an exception it throws does not reach
// the caller or stop the program. Callbacks made together run in no
// particular order.
import kiv.sys.CallBack;
import kiv.sys.Vm;

// The system thread may never wait, so a callback that met a monitor the
// main thread holds (a StringBuffer it is appending to when its slice ends)
// would fail with InvalidThreadException. The callbacks here therefore only
// set plain fields, which the main thread polls.
public class Callbacks {
    static volatile boolean ranOne, ranTwo, ranThrowing, ranThree, afterDoCallBack;
    static volatile int onSystemThread;

    interface Check { boolean done(); }

    // Gives the system thread time to run the callbacks, however slow the build.
    static void waitFor(Check check) throws InterruptedException {
        for (int i = 0; i < 1000 && !check.done(); i++) Thread.sleep(10);
    }

    public static void main(String[] args) throws Exception {
        CallBack recorder = new CallBack() {
            public void callBack(Object data) {
                if ("one".equals(data)) ranOne = true;
                else if (Integer.valueOf(2).equals(data)) ranTwo = true;
                else if ("three".equals(data)) ranThree = true;
                if (Vm.checkSystemThread(Thread.currentThread())) onSystemThread++;
            }
        };
        System.out.println("main is system thread: " + Vm.checkSystemThread(Thread.currentThread()));
        Vm.doCallBack(recorder, "one");
        Vm.doCallBack(recorder, new Integer(2));
        afterDoCallBack = true;
        waitFor(new Check() { public boolean done() { return ranOne && ranTwo; } });
        // Whether the caller goes on before the system thread runs the
        // callbacks depends on where its time slice ends, so that order is
        // not checked.
        System.out.println("doCallBack returned: " + afterDoCallBack + ", ran: " + ranOne + " " + ranTwo
                + ", on system thread: " + onSystemThread);

        Vm.doCallBack(new CallBack() {
            public void callBack(Object data) {
                ranThrowing = true;
                throw new IllegalStateException("from a callback");
            }
        }, null);
        Vm.doCallBack(recorder, "three");
        waitFor(new Check() { public boolean done() { return ranThrowing && ranThree; } });
        System.out.println("after a failing callback: " + ranThrowing + " " + ranThree);
    }
}
