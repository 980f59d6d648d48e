package kiv.io;

/** The input stream of a serial port; its native stream is the inherited nativeStream. */
class SerialInputStream extends NativeInput {

    /** Keeps the port (and so its device) alive while the stream is in use. */
    private final SerialPort port;

    SerialInputStream(SerialPort port, int stream) {
        super(stream);
        this.port = port;
    }

    protected String closedText() {
        return "Stream is closed.";
    }

    public String toString() {
        return "SerialInputStream[" + port.getName() + "]";
    }
}
