import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.MalformedInputException;

/** Byte sequences, well-formed, malformed and truncated, decoded in every charset. */
public class CharsetDecoding {

    static final String[] CHARSETS = {
        "UTF-8", "ISO-8859-1", "US-ASCII", "UTF-16", "UTF-16BE", "UTF-16LE",
        "windows-1252", "ISO-8859-15", "ISO-8859-2", "windows-1250", "windows-1251", "KOI8-R", "IBM437", "IBM850",
    };

    static final String[] INPUTS = {
        "", "41", "41 42 43", "c3 a9", "e2 82 ac", "f0 9f 98 80", "ef bb bf 41",
        // bad leads, overlongs, surrogates, out of range
        "80", "bf 41", "c0 80", "c1 bf", "f5 80 80 80", "f8 88 80 80 80", "ff", "fe ff",
        "e0 80 80", "e0 9f bf", "ed a0 80", "ed bf bf", "f0 80 80 80", "f0 8f bf bf", "f4 90 80 80",
        "ed a0 bd ed b8 80",
        // broken sequences in the middle
        "c3 41", "e2 41 42", "e2 82 41", "f0 41", "f0 9f 41", "f0 9f 98 41", "f4 8f 41",
        // truncated at the end
        "c3", "e2", "e2 82", "f0", "f0 9f", "f0 9f 98", "41 f0 9f 98", "e0 9f", "ed a0", "f4 90",
        // UTF-16 shaped input
        "fe ff 00 41", "ff fe 41 00", "00 41 00", "d8 3d de 00", "3d d8 00 de", "d8 3d 00 41", "dc 00 00 41",
        "00 41 ff fe", "ff fe", "fe", "d8 3d", "d8 3d de",
        // single-byte upper halves
        "80 81 8d 8f 90 9d 9f a4 a6 bd be", "c0 d0 e0 f0 ff", "b0 b1 b2 db dc",
    };

    static byte[] parse(String hex) {
        if (hex.isEmpty()) {
            return new byte[0];
        }
        String[] parts = hex.split(" ");
        byte[] b = new byte[parts.length];
        for (int i = 0; i < parts.length; i++) {
            b[i] = (byte) Integer.parseInt(parts[i], 16);
        }
        return b;
    }

    static String units(CharSequence s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            if (i > 0) {
                sb.append(' ');
            }
            String h = Integer.toHexString(s.charAt(i));
            sb.append("0000".substring(h.length())).append(h);
        }
        return sb.toString();
    }

    /** Steps through the input as a strict decoder sees it: each result with its position. */
    static String strict(Charset cs, byte[] b) {
        CharsetDecoder d = cs.newDecoder();
        ByteBuffer in = ByteBuffer.wrap(b);
        CharBuffer out = CharBuffer.allocate(b.length + 4);
        StringBuilder sb = new StringBuilder();
        for (int guard = 0; guard < 40; guard++) {
            CoderResult cr = d.decode(in, out, true);
            sb.append(cr).append('@').append(in.position()).append(' ');
            if (cr.isUnderflow()) {
                break;
            }
            in.position(in.position() + cr.length());
        }
        out.flip();
        return sb.append("| ").append(units(out)).toString();
    }

    /** The same bytes fed one at a time, the way a stream meets them. */
    static String byteByByte(Charset cs, byte[] b) {
        CharsetDecoder d = cs.newDecoder()
                .onMalformedInput(CodingErrorAction.REPLACE)
                .onUnmappableCharacter(CodingErrorAction.REPLACE);
        ByteBuffer in = ByteBuffer.allocate(b.length + 1);
        CharBuffer out = CharBuffer.allocate(2 * b.length + 4);
        for (int i = 0; i < b.length; i++) {
            in.put(b[i]);
            in.flip();
            d.decode(in, out, false);
            in.compact();
        }
        in.flip();
        d.decode(in, out, true);
        d.flush(out);
        out.flip();
        return units(out);
    }

    public static void main(String[] args) {
        for (String name : CHARSETS) {
            Charset cs = Charset.forName(name);
            System.out.println("== " + cs.name());
            for (String hex : INPUTS) {
                byte[] b = parse(hex);
                String whole = units(new String(b, cs));
                String steps = byteByByte(cs, b);
                System.out.println("[" + hex + "] " + whole + (steps.equals(whole) ? "" : " / stepwise " + steps));
                System.out.println("    " + strict(cs, b));
            }
        }
        try {
            Charset.forName("UTF-8").newDecoder().decode(ByteBuffer.wrap(parse("41 e2 82")));
        } catch (MalformedInputException e) {
            System.out.println("MalformedInputException " + e.getMessage() + " " + e.getInputLength());
        } catch (CharacterCodingException e) {
            System.out.println("other " + e);
        }
        try {
            Charset.forName("windows-1252").newDecoder().decode(ByteBuffer.wrap(parse("41 81")));
        } catch (CharacterCodingException e) {
            System.out.println(e.getClass().getName() + " " + e.getMessage());
        }
        CharsetDecoder ignoring = Charset.forName("UTF-8").newDecoder().onMalformedInput(CodingErrorAction.IGNORE);
        try {
            System.out.println("ignore: " + units(ignoring.decode(ByteBuffer.wrap(parse("41 ff e2 82 42 c3")))));
            ignoring.replaceWith("?");
            System.out.println("replacement now " + ignoring.replacement());
        } catch (CharacterCodingException e) {
            System.out.println("unexpected " + e);
        }
    }
}
