package java.util.concurrent;

/** What an executor does with a task it cannot take. */
public interface RejectedExecutionHandler {

    void rejectedExecution(Runnable r, ThreadPoolExecutor executor);
}
