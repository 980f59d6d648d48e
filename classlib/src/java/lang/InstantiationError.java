package java.lang;

/** Compiled code tried to instantiate an abstract class or interface. */
public class InstantiationError extends IncompatibleClassChangeError {

    public InstantiationError() {
        super();
    }

    public InstantiationError(String message) {
        super(message);
    }
}
