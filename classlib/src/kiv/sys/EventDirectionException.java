package kiv.sys;

/** Ends event handling quietly: the VM does not report this exception. */
public class EventDirectionException extends RuntimeException {

    public EventDirectionException() {
        super();
    }

    public EventDirectionException(String message) {
        super(message);
    }
}
