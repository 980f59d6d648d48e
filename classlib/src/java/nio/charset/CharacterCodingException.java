package java.nio.charset;

/** Bytes or chars that a charset cannot convert. */
public class CharacterCodingException extends java.io.IOException {
    private static final long serialVersionUID = 8421532232154627783L;

    public CharacterCodingException() {
    }
}
