package java.nio.charset;

/** Bytes or chars that a charset cannot convert. */
public class CharacterCodingException extends java.io.IOException {

    public CharacterCodingException() {
    }
}
