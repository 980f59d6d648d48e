package java.lang;

/** The heap has no room for an allocation. Kept small: its size is the VM's allocation reserve. */
public class OutOfMemoryError extends VirtualMachineError {

    public OutOfMemoryError() {
        super();
    }

    public OutOfMemoryError(String message) {
        super(message);
    }
}
