package java.lang;

/** Code for a thread to run. */
public interface Runnable {
    void run();
}
