package kiv.io;

import java.io.IOException;
import kiv.nativeaccess.NativeStream;

/** The output stream of a serial port; its native stream is NativeOutput's first field. */
class SerialOutputStream extends NativeOutput {

    /** Keeps the port (and so its device) alive while the stream is in use. */
    private final SerialPort port;

    SerialOutputStream(SerialPort port, int stream) {
        super(stream);
        this.port = port;
    }

    protected String closedText() {
        return "Stream is closed.";
    }

    /** Waits until every byte written has left the port. */
    public void flush() throws IOException {
        NativeStream.streamOperation(open(), NativeStream.OUTPUT_OP_FLUSH, null, 0, 0);
    }

    public String toString() {
        return "SerialOutputStream[" + port.getName() + "]";
    }
}
