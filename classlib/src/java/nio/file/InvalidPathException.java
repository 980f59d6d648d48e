package java.nio.file;

/** A path text that cannot be a path (it holds a NUL char). */
public class InvalidPathException extends IllegalArgumentException {

    private final String input;
    private final String reason;
    private final int index;

    public InvalidPathException(String input, String reason, int index) {
        super(reason);
        this.input = input;
        this.reason = reason;
        this.index = index;
    }

    public InvalidPathException(String input, String reason) {
        this(input, reason, -1);
    }

    public String getInput() {
        return input;
    }

    public String getReason() {
        return reason;
    }

    public int getIndex() {
        return index;
    }

    public String getMessage() {
        return reason + (index >= 0 ? " at index " + index : "") + ": " + input;
    }
}
