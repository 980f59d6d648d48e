package kiv.sys;

/** The system thread tried to block (sleep, join, wait or a busy monitor). */
public class InvalidThreadException extends RuntimeException {

    public InvalidThreadException() {
        super();
    }

    public InvalidThreadException(String message) {
        super(message);
    }
}
