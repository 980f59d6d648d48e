package java.nio.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.util.Collections;
import java.util.HashSet;
import java.util.Locale;
import java.util.Set;
import java.util.SortedMap;
import java.util.TreeMap;

/**
 * A named mapping between chars and bytes. The charsets the library
 * provides are found by name or alias, ignoring case.
 */
public abstract class Charset implements Comparable<Charset> {

    private static Charset defaultCharset;

    private final String name;
    private final String[] aliases;
    private Set<String> aliasSet;

    protected Charset(String canonicalName, String[] aliases) {
        String[] as = aliases == null ? new String[0] : aliases;
        checkName(canonicalName);
        for (int i = 0; i < as.length; i++) {
            checkName(as[i]);
        }
        this.name = canonicalName;
        this.aliases = as.clone();
    }

    /** A name is letters, digits and "-+:_.", not starting with one of "-:_.". */
    private static void checkName(String s) {
        int n = s.length();
        if (n == 0) {
            throw new IllegalCharsetNameException(s);
        }
        for (int i = 0; i < n; i++) {
            char c = s.charAt(i);
            boolean ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
                    || (i > 0 && (c == '-' || c == ':' || c == '_' || c == '.'));
            if (!ok) {
                throw new IllegalCharsetNameException(s);
            }
        }
    }

    private static Charset lookup(String charsetName) {
        if (charsetName == null) {
            throw new IllegalArgumentException("Null charset name");
        }
        Charset cs = kiv.io.charset.CharsetRegistry.find(charsetName);
        if (cs == null) {
            checkName(charsetName);
        }
        return cs;
    }

    public static boolean isSupported(String charsetName) {
        return lookup(charsetName) != null;
    }

    public static Charset forName(String charsetName) {
        Charset cs = lookup(charsetName);
        if (cs == null) {
            throw new UnsupportedCharsetException(charsetName);
        }
        return cs;
    }

    public static Charset forName(String charsetName, Charset fallback) {
        try {
            Charset cs = lookup(charsetName);
            return cs != null ? cs : fallback;
        } catch (IllegalArgumentException e) {
            return fallback;
        }
    }

    public static SortedMap<String, Charset> availableCharsets() {
        TreeMap<String, Charset> m = new TreeMap<String, Charset>(String.CASE_INSENSITIVE_ORDER);
        Charset[] all = kiv.io.charset.CharsetRegistry.all();
        for (int i = 0; i < all.length; i++) {
            m.put(all[i].name(), all[i]);
        }
        return m;
    }

    /** The charset of the locale's codeset (file.encoding), UTF-8 when that is not provided. */
    public static Charset defaultCharset() {
        if (defaultCharset == null) {
            Charset cs = null;
            String enc = System.getProperty("file.encoding");
            if (enc != null) {
                cs = forName(enc, null);
            }
            defaultCharset = cs != null ? cs : kiv.io.charset.CharsetRegistry.find("UTF-8");
        }
        return defaultCharset;
    }

    public final String name() {
        return name;
    }

    public final Set<String> aliases() {
        if (aliasSet == null) {
            HashSet<String> s = new HashSet<String>();
            for (int i = 0; i < aliases.length; i++) {
                s.add(aliases[i]);
            }
            aliasSet = Collections.unmodifiableSet(s);
        }
        return aliasSet;
    }

    public String displayName() {
        return name;
    }

    public String displayName(Locale locale) {
        return name;
    }

    public final boolean isRegistered() {
        return !name.startsWith("X-") && !name.startsWith("x-");
    }

    public abstract boolean contains(Charset cs);

    public abstract CharsetDecoder newDecoder();

    public abstract CharsetEncoder newEncoder();

    public boolean canEncode() {
        return true;
    }

    /** Decodes the bytes, replacing malformed and unmappable input. */
    public final CharBuffer decode(ByteBuffer bb) {
        try {
            return newDecoder()
                    .onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE)
                    .decode(bb);
        } catch (CharacterCodingException e) {
            throw new Error(e);
        }
    }

    /** Encodes the chars, replacing malformed and unmappable input. */
    public final ByteBuffer encode(CharBuffer cb) {
        try {
            return newEncoder()
                    .onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE)
                    .encode(cb);
        } catch (CharacterCodingException e) {
            throw new Error(e);
        }
    }

    public final ByteBuffer encode(String str) {
        return encode(CharBuffer.wrap(str));
    }

    public final int compareTo(Charset that) {
        return name().compareToIgnoreCase(that.name());
    }

    public final int hashCode() {
        return name().hashCode();
    }

    public final boolean equals(Object ob) {
        return this == ob || (ob instanceof Charset && name.equals(((Charset) ob).name()));
    }

    public final String toString() {
        return name;
    }
}
