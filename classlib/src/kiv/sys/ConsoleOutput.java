package kiv.sys;

import java.io.OutputStream;

import kiv.nativeaccess.NativeStream;

/** Bytes to the process's standard output or standard error. */
public final class ConsoleOutput extends OutputStream {

    private final boolean toError;

    public ConsoleOutput(boolean toError) {
        this.toError = toError;
    }

    public void write(int b) {
        write(new byte[] {(byte) b}, 0, 1);
    }

    public void write(byte[] b, int off, int len) {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len > 0) {
            NativeStream.nativeOutput(toError, b, off, len, false);
        }
    }
}
