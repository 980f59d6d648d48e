package java.util.zip;

/** Malformed compressed data. */
public class DataFormatException extends Exception {

    public DataFormatException() {
    }

    public DataFormatException(String s) {
        super(s);
    }
}
