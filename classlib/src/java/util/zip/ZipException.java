package java.util.zip;

/** A malformed zip or gzip file, or a misuse of the zip streams. */
public class ZipException extends java.io.IOException {
    private static final long serialVersionUID = 8000196834066748623L;

    public ZipException() {
    }

    public ZipException(String s) {
        super(s);
    }
}
