import java.io.ByteArrayInputStream;
import java.io.InputStreamReader;
import java.nio.charset.Charset;

/** In the C locale: the default charset and the encoding properties follow the locale of the environment. */
public class DefaultEncodingC {

    public static void main(String[] args) throws Exception {
        for (String p : new String[] {"file.encoding", "native.encoding", "sun.jnu.encoding"}) {
            System.out.println(p + "=" + System.getProperty(p));
        }
        System.out.println("default " + Charset.defaultCharset());
        byte[] b = "\u00e9\u20ac".getBytes();
        System.out.println("getBytes " + b.length + " bytes, back to " + new String(b).length() + " chars");
        System.out.println("reader " + new InputStreamReader(new ByteArrayInputStream(b)).getEncoding());
    }
}
