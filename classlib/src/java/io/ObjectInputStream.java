package java.io;

import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.util.ArrayList;

/**
 * Reads objects and primitive values written in Java's object stream
 * format. It never reads past the end of what it is asked for, so several
 * streams of objects may follow each other on one connection.
 */
public class ObjectInputStream extends InputStream implements ObjectInput, ObjectStreamConstants {

    private final InputStream in;
    /** A byte looked at but not consumed, or -2. */
    private int peeked = -2;

    private boolean blockMode;
    /** Bytes left in the current block data record. */
    private int unread;
    /** The block data ended: the next byte is not a block header. */
    private boolean blockEnd;
    /** Inside readObject of a class written without a hook: no block data follows the fields. */
    private boolean defaultDataEnd;

    private final ArrayList<Object> handles = new ArrayList<Object>();
    private static final Object UNSHARED = new Object();
    private int passHandle = -1;
    private int depth;
    private boolean closed;
    /** A class of the graph being read could not be found; thrown once the top-level object is read. */
    private ClassNotFoundException missingClass;

    private Object curObj;
    private ObjectStreamClass curDesc;
    private boolean inHook;

    private ArrayList<Object[]> validations;

    public ObjectInputStream(InputStream in) throws IOException {
        if (in == null) {
            throw new NullPointerException();
        }
        this.in = in;
        readStreamHeader();
        setBlockDataMode(true);
    }

    protected ObjectInputStream() throws IOException {
        this.in = null;
    }

    protected void readStreamHeader() throws IOException, StreamCorruptedException {
        int s0 = rawShort();
        int s1 = rawShort();
        if (s0 != (STREAM_MAGIC & 0xFFFF) || s1 != STREAM_VERSION) {
            throw new StreamCorruptedException(String.format("invalid stream header: %04X%04X", s0, s1));
        }
    }

    // ---- The byte layer

    private int rawRead() throws IOException {
        if (peeked != -2) {
            int b = peeked;
            peeked = -2;
            return b;
        }
        return in.read();
    }

    private int rawPeek() throws IOException {
        if (peeked == -2) {
            peeked = in.read();
        }
        return peeked;
    }

    private int rawByte() throws IOException {
        int b = rawRead();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    private int rawShort() throws IOException {
        int a = rawByte();
        return a << 8 | rawByte();
    }

    private int rawInt() throws IOException {
        int a = rawShort();
        return a << 16 | rawShort();
    }

    private int rawRead(byte[] b, int off, int len) throws IOException {
        if (len == 0) {
            return 0;
        }
        if (peeked != -2) {
            int first = rawRead();
            if (first < 0) {
                return -1;
            }
            b[off] = (byte) first;
            return 1;
        }
        return in.read(b, off, len);
    }

    /** The next byte of the stream in its current mode, peeked; EOFException at the end. */
    private int peekByte() throws IOException {
        int b = blockMode ? blockPeek() : rawPeek();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    private boolean setBlockDataMode(boolean mode) throws IOException {
        if (blockMode == mode) {
            return mode;
        }
        if (mode) {
            unread = 0;
            blockEnd = false;
        } else if (unread > 0 && !blockEnd) {
            throw new IllegalStateException("unread block data");
        }
        blockMode = mode;
        return !mode;
    }

    /** Reads the next block header when the current block is used up; false at the end of block data. */
    private boolean refill() throws IOException {
        while (unread == 0 && !blockEnd) {
            if (defaultDataEnd) {
                blockEnd = true;
                break;
            }
            int tc = rawPeek();
            if (tc == (TC_BLOCKDATA & 0xFF)) {
                rawRead();
                unread = rawByte();
            } else if (tc == (TC_BLOCKDATALONG & 0xFF)) {
                rawRead();
                int len = rawInt();
                if (len < 0) {
                    throw new StreamCorruptedException("illegal block data header length: " + len);
                }
                unread = len;
            } else if (tc == (TC_RESET & 0xFF)) {
                rawRead();
                handleReset();
            } else {
                if (tc >= 0 && (tc < (TC_BASE & 0xFF) || tc > (TC_MAX & 0xFF))) {
                    throw new StreamCorruptedException(String.format("invalid type code: %02X", tc));
                }
                blockEnd = true;
            }
        }
        return !blockEnd;
    }

    private int blockPeek() throws IOException {
        if (!refill()) {
            return -1;
        }
        int b = rawPeek();
        if (b < 0) {
            throw new StreamCorruptedException("unexpected EOF in middle of data block");
        }
        return b;
    }

    /** Bytes of primitive data left before the next object, in block mode. */
    private int currentBlockRemaining() {
        return blockMode && !blockEnd ? unread : 0;
    }

    private void skipBlockData() throws IOException {
        while (refill()) {
            while (unread > 0) {
                if (rawRead() < 0) {
                    throw new StreamCorruptedException("unexpected EOF in middle of data block");
                }
                unread--;
            }
        }
    }

    // ---- DataInput in the current mode

    public int read() throws IOException {
        if (!blockMode) {
            return rawRead();
        }
        if (!refill()) {
            return -1;
        }
        int b = rawRead();
        if (b < 0) {
            throw new StreamCorruptedException("unexpected EOF in middle of data block");
        }
        unread--;
        return b;
    }

    public int read(byte[] b) throws IOException {
        return read(b, 0, b.length);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        if (!blockMode) {
            return rawRead(b, off, len);
        }
        if (!refill()) {
            return -1;
        }
        int n = rawRead(b, off, Math.min(len, unread));
        if (n < 0) {
            throw new StreamCorruptedException("unexpected EOF in middle of data block");
        }
        unread -= n;
        return n;
    }

    /** Primitive data readable before the next object: the rest of the current block record. */
    public int available() throws IOException {
        if (blockMode && unread == 0 && !blockEnd && (peeked != -2 || in.available() > 0)) {
            refill();
        }
        return currentBlockRemaining();
    }

    public void readFully(byte[] b) throws IOException {
        readFully(b, 0, b.length);
    }

    public void readFully(byte[] b, int off, int len) throws IOException {
        while (len > 0) {
            int n = read(b, off, len);
            if (n < 0) {
                throw new EOFException();
            }
            off += n;
            len -= n;
        }
    }

    public int skipBytes(int n) throws IOException {
        int skipped = 0;
        while (skipped < n && read() >= 0) {
            skipped++;
        }
        return skipped;
    }

    private int readByteChecked() throws IOException {
        int b = read();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    public boolean readBoolean() throws IOException {
        return readByteChecked() != 0;
    }

    public byte readByte() throws IOException {
        return (byte) readByteChecked();
    }

    public int readUnsignedByte() throws IOException {
        return readByteChecked();
    }

    public char readChar() throws IOException {
        return (char) readUnsignedShort();
    }

    public short readShort() throws IOException {
        return (short) readUnsignedShort();
    }

    public int readUnsignedShort() throws IOException {
        int a = readByteChecked();
        return a << 8 | readByteChecked();
    }

    public int readInt() throws IOException {
        int a = readUnsignedShort();
        return a << 16 | readUnsignedShort();
    }

    public long readLong() throws IOException {
        long a = readInt();
        return a << 32 | (readInt() & 0xFFFFFFFFL);
    }

    public float readFloat() throws IOException {
        return Float.intBitsToFloat(readInt());
    }

    public double readDouble() throws IOException {
        return Double.longBitsToDouble(readLong());
    }

    @Deprecated
    public String readLine() throws IOException {
        StringBuilder sb = new StringBuilder();
        int c = read();
        if (c < 0) {
            return null;
        }
        while (c >= 0 && c != '\n') {
            if (c == '\r') {
                break;
            }
            sb.append((char) c);
            c = read();
        }
        return sb.toString();
    }

    public String readUTF() throws IOException {
        return readUtfBody(readUnsignedShort());
    }

    private String readUtfBody(long utflen) throws IOException {
        StringBuilder sb = new StringBuilder((int) Math.min(utflen, 0x10000));
        long i = 0;
        while (i < utflen) {
            int a = readByteChecked();
            i++;
            switch (a >> 4) {
                case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
                    sb.append((char) a);
                    break;
                case 12: case 13: {
                    if (i + 1 > utflen) {
                        throw new UTFDataFormatException();
                    }
                    int b = readByteChecked();
                    i++;
                    if ((b & 0xC0) != 0x80) {
                        throw new UTFDataFormatException();
                    }
                    sb.append((char) (((a & 0x1F) << 6) | (b & 0x3F)));
                    break;
                }
                case 14: {
                    if (i + 2 > utflen) {
                        throw new UTFDataFormatException();
                    }
                    int b = readByteChecked();
                    int c = readByteChecked();
                    i += 2;
                    if ((b & 0xC0) != 0x80 || (c & 0xC0) != 0x80) {
                        throw new UTFDataFormatException();
                    }
                    sb.append((char) (((a & 0x0F) << 12) | ((b & 0x3F) << 6) | (c & 0x3F)));
                    break;
                }
                default:
                    throw new UTFDataFormatException();
            }
        }
        return sb.toString();
    }

    public long skip(long n) throws IOException {
        long skipped = 0;
        while (skipped < n && read() >= 0) {
            skipped++;
        }
        return skipped;
    }

    public void close() throws IOException {
        closed = true;
        if (depth == 0) {
            handles.clear();
        }
        in.close();
    }

    // ---- Handles

    private int assign(Object obj) {
        handles.add(obj);
        return handles.size() - 1;
    }

    private void handleReset() throws StreamCorruptedException {
        if (depth > 0) {
            throw new StreamCorruptedException("unexpected reset; recursion depth: " + depth);
        }
        handles.clear();
    }

    private Object readHandle(boolean unshared) throws IOException {
        rawRead();
        int wire = rawInt();
        int handle = wire - baseWireHandle;
        if (handle < 0 || handle >= handles.size()) {
            throw new StreamCorruptedException(String.format("invalid handle value: %08X", wire));
        }
        if (unshared) {
            throw new InvalidObjectException("cannot read back reference as unshared");
        }
        Object obj = handles.get(handle);
        if (obj == UNSHARED) {
            throw new InvalidObjectException("cannot read back reference to unshared object");
        }
        passHandle = handle;
        return obj;
    }

    // ---- Objects

    public final Object readObject() throws IOException, ClassNotFoundException {
        return readTop(false);
    }

    public Object readUnshared() throws IOException, ClassNotFoundException {
        return readTop(true);
    }

    private Object readTop(boolean unshared) throws IOException, ClassNotFoundException {
        int outerHandle = passHandle;
        try {
            Object obj = readObject0(unshared);
            if (depth == 0) {
                ClassNotFoundException missing = missingClass;
                if (missing != null) {
                    missingClass = null;
                    throw missing;
                }
                runValidations();
            }
            return obj;
        } finally {
            passHandle = outerHandle;
            if (depth == 0) {
                missingClass = null;
                validations = null;
                if (closed) {
                    handles.clear();
                }
            }
        }
    }

    private Object readObject0(boolean unshared) throws IOException {
        boolean oldMode = blockMode;
        if (oldMode) {
            int remain = currentBlockRemaining();
            if (remain > 0) {
                throw new OptionalDataException(remain);
            } else if (defaultDataEnd) {
                throw new OptionalDataException(true);
            }
            setBlockDataMode(false);
        }
        int tc;
        while ((tc = peekByte()) == (TC_RESET & 0xFF)) {
            rawRead();
            handleReset();
        }
        depth++;
        try {
            switch (tc) {
                case 0x70:
                    rawRead();
                    passHandle = -1;
                    return null;
                case 0x71:
                    return readHandle(unshared);
                case 0x76:
                    return readClass(unshared);
                case 0x72:
                case 0x7D:
                    return readClassDesc(unshared);
                case 0x74:
                case 0x7C:
                    return checkResolve(readString(unshared));
                case 0x75:
                    return checkResolve(readArray(unshared));
                case 0x7E:
                    return checkResolve(readEnum(unshared));
                case 0x73:
                    return checkResolve(readOrdinaryObject(unshared));
                case 0x7B: {
                    rawRead();
                    if (depth > 1) {
                        throw new StreamCorruptedException("unexpected reset; recursion depth: " + depth);
                    }
                    handles.clear();
                    Object ex = readObject0(false);
                    handles.clear();
                    throw new WriteAbortedException("writing aborted", ex instanceof Exception ? (Exception) ex : null);
                }
                case 0x77:
                case 0x7A:
                    if (oldMode) {
                        setBlockDataMode(true);
                        refill();
                        throw new OptionalDataException(currentBlockRemaining());
                    }
                    throw new StreamCorruptedException("unexpected block data");
                case 0x78:
                    if (oldMode) {
                        throw new OptionalDataException(true);
                    }
                    throw new StreamCorruptedException("unexpected end of block data");
                default:
                    throw new StreamCorruptedException(String.format("invalid type code: %02X", tc));
            }
        } finally {
            depth--;
            setBlockDataMode(oldMode);
        }
    }

    /** A field's type name in a class descriptor: a string or a back-reference to one. */
    String readTypeString() throws IOException {
        int oldHandle = passHandle;
        try {
            int tc = peekByte();
            switch (tc) {
                case 0x70:
                    rawRead();
                    return null;
                case 0x71: {
                    Object s = readHandle(false);
                    if (!(s instanceof String)) {
                        throw new StreamCorruptedException("invalid type string");
                    }
                    return (String) s;
                }
                case 0x74:
                case 0x7C:
                    return readString(false);
                default:
                    throw new StreamCorruptedException(String.format("invalid type code: %02X", tc));
            }
        } finally {
            passHandle = oldHandle;
        }
    }

    private String readString(boolean unshared) throws IOException {
        int tc = rawRead();
        String s;
        if (tc == (TC_STRING & 0xFF)) {
            s = readUtfBody(rawShort());
        } else {
            long len = ((long) rawInt() << 32) | (rawInt() & 0xFFFFFFFFL);
            if (len < 0) {
                throw new StreamCorruptedException("invalid string length: " + len);
            }
            s = readUtfBody(len);
        }
        passHandle = assign(unshared ? UNSHARED : s);
        return s;
    }

    private Class<?> readClass(boolean unshared) throws IOException {
        rawRead();
        ObjectStreamClass desc = readClassDesc(false);
        Class<?> cl = desc.forClass();
        passHandle = assign(unshared ? UNSHARED : cl);
        noteMissing(desc);
        return cl;
    }

    private void noteMissing(ObjectStreamClass desc) {
        if (desc != null && desc.getResolveException() != null && missingClass == null) {
            missingClass = desc.getResolveException();
        }
    }

    private ObjectStreamClass readClassDesc(boolean unshared) throws IOException {
        int tc = peekByte();
        switch (tc) {
            case 0x70:
                rawRead();
                passHandle = -1;
                return null;
            case 0x71: {
                Object d = readHandle(unshared);
                if (!(d instanceof ObjectStreamClass)) {
                    throw new StreamCorruptedException("invalid class descriptor reference");
                }
                return (ObjectStreamClass) d;
            }
            case 0x72:
                return readNonProxyDesc(unshared);
            case 0x7D:
                return readProxyDesc(unshared);
            default:
                throw new StreamCorruptedException(String.format("invalid type code: %02X", tc));
        }
    }

    private ObjectStreamClass readNonProxyDesc(boolean unshared) throws IOException {
        rawRead();
        ObjectStreamClass desc = new ObjectStreamClass();
        int descHandle = assign(unshared ? UNSHARED : desc);
        passHandle = -1;
        ObjectStreamClass readDesc;
        try {
            readDesc = readClassDescriptor();
        } catch (ClassNotFoundException e) {
            throw new InvalidClassException("failed to read class descriptor", e.toString());
        }
        Class<?> cl = null;
        ClassNotFoundException resolveEx = null;
        setBlockDataMode(true);
        try {
            cl = resolveClass(readDesc);
            if (cl == null) {
                resolveEx = new ClassNotFoundException("null class");
            }
        } catch (ClassNotFoundException e) {
            resolveEx = e;
        }
        skipCustomData();
        desc.initNonProxy(readDesc, cl, resolveEx, readClassDesc(false));
        passHandle = descHandle;
        return desc;
    }

    /** A proxy class descriptor: its interface names, the annotation, Proxy's descriptor. */
    private ObjectStreamClass readProxyDesc(boolean unshared) throws IOException {
        rawRead();
        ObjectStreamClass desc = new ObjectStreamClass();
        int descHandle = assign(unshared ? UNSHARED : desc);
        passHandle = -1;
        int count = readInt();
        if (count < 0 || count > 65535) {
            throw new InvalidObjectException("interface limit exceeded: " + count);
        }
        String[] interfaces = new String[count];
        for (int i = 0; i < count; i++) {
            interfaces[i] = readUTF();
        }
        Class<?> cl = null;
        ClassNotFoundException resolveEx = null;
        setBlockDataMode(true);
        try {
            cl = resolveProxyClass(interfaces);
            if (cl == null) {
                resolveEx = new ClassNotFoundException("null class");
            } else if (!java.lang.reflect.Proxy.isProxyClass(cl)) {
                throw new InvalidClassException("Not a proxy");
            }
        } catch (ClassNotFoundException e) {
            resolveEx = e;
        } catch (IllegalArgumentException e) {
            // Names that are not interfaces, or interfaces no proxy can join.
            resolveEx = new ClassNotFoundException(e.getMessage(), e);
        }
        skipCustomData();
        desc.initProxy(cl, resolveEx, readClassDesc(false));
        passHandle = descHandle;
        return desc;
    }

    /** The proxy class for the named interfaces, loaded as resolveClass loads classes. */
    protected Class<?> resolveProxyClass(String[] interfaces) throws IOException, ClassNotFoundException {
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        if (loader == null) {
            loader = ClassLoader.getSystemClassLoader();
        }
        Class<?>[] classes = new Class<?>[interfaces.length];
        for (int i = 0; i < interfaces.length; i++) {
            classes[i] = Class.forName(interfaces[i], false, loader);
            if (!classes[i].isInterface()) {
                throw new ClassNotFoundException(interfaces[i] + " is not an interface");
            }
        }
        return java.lang.reflect.Proxy.getProxyClass(loader, classes);
    }

    protected ObjectStreamClass readClassDescriptor() throws IOException, ClassNotFoundException {
        ObjectStreamClass desc = new ObjectStreamClass();
        desc.readNonProxy(this);
        return desc;
    }

    protected Class<?> resolveClass(ObjectStreamClass desc) throws IOException, ClassNotFoundException {
        String name = desc.getName();
        ClassLoader loader = Thread.currentThread().getContextClassLoader();
        if (loader == null) {
            loader = ClassLoader.getSystemClassLoader();
        }
        try {
            return Class.forName(name, false, loader);
        } catch (ClassNotFoundException e) {
            Class<?> prim = primitiveClass(name);
            if (prim != null) {
                return prim;
            }
            Class<?> array = arrayClass(name, loader);
            if (array != null) {
                return array;
            }
            throw e;
        }
    }

    /** An array class named by its descriptor ("[I", "[[Ljava.lang.String;"), or null. */
    private static Class<?> arrayClass(String name, ClassLoader loader) throws ClassNotFoundException {
        int dims = 0;
        while (dims < name.length() && name.charAt(dims) == '[') {
            dims++;
        }
        if (dims == 0 || dims > 255 || dims == name.length()) {
            return null;
        }
        String element = name.substring(dims);
        Class<?> c;
        if (element.length() == 1) {
            c = primitiveClass(primitiveName(element.charAt(0)));
        } else if (element.charAt(0) == 'L' && element.endsWith(";")) {
            c = Class.forName(element.substring(1, element.length() - 1), false, loader);
        } else {
            c = null;
        }
        if (c == null || c == Void.TYPE) {
            return null;
        }
        return Array.newInstance(c, new int[dims]).getClass();
    }

    private static String primitiveName(char letter) {
        switch (letter) {
            case 'Z': return "boolean";
            case 'B': return "byte";
            case 'C': return "char";
            case 'S': return "short";
            case 'I': return "int";
            case 'J': return "long";
            case 'F': return "float";
            case 'D': return "double";
            default: return "";
        }
    }

    private static Class<?> primitiveClass(String name) {
        if (name.equals("boolean")) return Boolean.TYPE;
        if (name.equals("byte")) return Byte.TYPE;
        if (name.equals("char")) return Character.TYPE;
        if (name.equals("short")) return Short.TYPE;
        if (name.equals("int")) return Integer.TYPE;
        if (name.equals("long")) return Long.TYPE;
        if (name.equals("float")) return Float.TYPE;
        if (name.equals("double")) return Double.TYPE;
        if (name.equals("void")) return Void.TYPE;
        return null;
    }

    protected Object resolveObject(Object obj) throws IOException {
        return obj;
    }

    private boolean enableResolve;

    /** Lets resolveObject substitute each object read; the previous setting. */
    protected boolean enableResolveObject(boolean enable) {
        boolean old = enableResolve;
        enableResolve = enable;
        return old;
    }

    /** The object resolveObject gives in place of one just read, kept under its handle. */
    private Object checkResolve(Object obj) throws IOException {
        if (!enableResolve) {
            return obj;
        }
        Object rep = resolveObject(obj);
        if (rep != obj && passHandle >= 0 && passHandle < handles.size() && handles.get(passHandle) != UNSHARED) {
            handles.set(passHandle, rep);
        }
        return rep;
    }

    /** Skips what a class's hook wrote beyond what was read, up to its end marker. */
    private void skipCustomData() throws IOException {
        int oldHandle = passHandle;
        for (;;) {
            if (blockMode) {
                skipBlockData();
                setBlockDataMode(false);
            }
            int tc = peekByte();
            if (tc == (TC_BLOCKDATA & 0xFF) || tc == (TC_BLOCKDATALONG & 0xFF)) {
                setBlockDataMode(true);
            } else if (tc == (TC_ENDBLOCKDATA & 0xFF)) {
                rawRead();
                passHandle = oldHandle;
                return;
            } else {
                readObject0(false);
            }
        }
    }

    private Object readArray(boolean unshared) throws IOException {
        rawRead();
        ObjectStreamClass desc = readClassDesc(false);
        if (desc == null) {
            throw new StreamCorruptedException("array without class descriptor");
        }
        int len = rawInt();
        if (len < 0) {
            // As Java reports it: the stream's length is used as given.
            throw new NegativeArraySizeException(String.valueOf(len));
        }
        Class<?> cl = desc.forClass();
        Class<?> ccl = cl == null ? null : cl.getComponentType();
        if (cl != null && ccl == null) {
            throw new InvalidClassException(cl.getName(), "not an array class");
        }
        Object array = ccl == null ? null : Array.newInstance(ccl, len);
        int arrayHandle = assign(unshared ? UNSHARED : array);
        noteMissing(desc);
        if (ccl == null) {
            for (int i = 0; i < len; i++) {
                readObject0(false);
            }
        } else if (ccl == Integer.TYPE) {
            int[] a = (int[]) array;
            for (int i = 0; i < len; i++) a[i] = rawInt();
        } else if (ccl == Byte.TYPE) {
            byte[] a = (byte[]) array;
            int off = 0;
            while (off < len) {
                int n = rawRead(a, off, len - off);
                if (n < 0) {
                    throw new EOFException();
                }
                off += n;
            }
        } else if (ccl == Long.TYPE) {
            long[] a = (long[]) array;
            for (int i = 0; i < len; i++) a[i] = ((long) rawInt() << 32) | (rawInt() & 0xFFFFFFFFL);
        } else if (ccl == Float.TYPE) {
            float[] a = (float[]) array;
            for (int i = 0; i < len; i++) a[i] = Float.intBitsToFloat(rawInt());
        } else if (ccl == Double.TYPE) {
            double[] a = (double[]) array;
            for (int i = 0; i < len; i++) a[i] = Double.longBitsToDouble(((long) rawInt() << 32) | (rawInt() & 0xFFFFFFFFL));
        } else if (ccl == Short.TYPE) {
            short[] a = (short[]) array;
            for (int i = 0; i < len; i++) a[i] = (short) rawShort();
        } else if (ccl == Character.TYPE) {
            char[] a = (char[]) array;
            for (int i = 0; i < len; i++) a[i] = (char) rawShort();
        } else if (ccl == Boolean.TYPE) {
            boolean[] a = (boolean[]) array;
            for (int i = 0; i < len; i++) a[i] = rawByte() != 0;
        } else {
            Object[] a = (Object[]) array;
            for (int i = 0; i < len; i++) {
                Object v = readObject0(false);
                if (v != null && !ccl.isInstance(v)) {
                    throw new ClassCastException("cannot store " + v.getClass().getName() + " in an array of "
                            + ccl.getName());
                }
                a[i] = v;
            }
        }
        passHandle = arrayHandle;
        return array;
    }

    @SuppressWarnings({"unchecked", "rawtypes"})
    private Enum<?> readEnum(boolean unshared) throws IOException {
        rawRead();
        ObjectStreamClass desc = readClassDesc(false);
        if (desc == null || !desc.isEnum()) {
            throw new InvalidClassException("non-enum class: " + desc);
        }
        int enumHandle = assign(unshared ? UNSHARED : null);
        noteMissing(desc);
        String name = readString(false);
        Enum<?> result = null;
        Class<?> cl = desc.forClass();
        if (cl != null) {
            try {
                result = Enum.valueOf((Class) cl, name);
            } catch (IllegalArgumentException ex) {
                InvalidObjectException e = new InvalidObjectException("enum constant " + name + " does not exist in " + cl);
                e.initCause(ex);
                throw e;
            }
            if (!unshared) {
                handles.set(enumHandle, result);
            }
        }
        passHandle = enumHandle;
        return result;
    }

    private Object readOrdinaryObject(boolean unshared) throws IOException {
        rawRead();
        ObjectStreamClass desc = readClassDesc(false);
        if (desc == null) {
            throw new StreamCorruptedException("object without class descriptor");
        }
        desc.checkDeserialize();
        Class<?> cl = desc.forClass();
        if (cl == String.class || cl == Class.class || cl == ObjectStreamClass.class) {
            throw new InvalidClassException("invalid class descriptor");
        }
        Object obj = null;
        if (cl != null && !desc.isRecord() && desc.isInstantiable()) {
            obj = desc.newInstance();
        }
        int handle = assign(unshared ? UNSHARED : obj);
        passHandle = handle;
        noteMissing(desc);
        if (desc.isRecord() && cl != null) {
            obj = readRecord(desc);
            if (!unshared) {
                handles.set(handle, obj);
            }
        } else if (desc.isExternalizable()) {
            readExternalData((Externalizable) obj, desc);
        } else {
            readSerialData(obj, desc);
        }
        passHandle = handle;
        if (obj != null && desc.hasReadResolveMethod()) {
            Object rep = desc.invokeReadResolve(obj);
            if (rep != obj) {
                obj = rep;
                if (!unshared) {
                    handles.set(handle, obj);
                }
            }
        }
        return obj;
    }

    private Object readRecord(ObjectStreamClass desc) throws IOException {
        ObjectStreamClass.ClassDataSlot[] slots = desc.getClassDataLayout();
        for (int i = 0; i < slots.length - 1; i++) {
            if (slots[i].hasData) {
                readFieldValues(slots[i].desc, null);
            }
        }
        byte[] prim = new byte[desc.primDataSize()];
        Object[] objs = new Object[desc.numObjFields()];
        readFieldValues(desc, prim, objs);
        Field[] components = desc.recordFields();
        Object[] args = new Object[components.length];
        for (int i = 0; i < components.length; i++) {
            args[i] = desc.recordValue(components[i], prim, objs);
        }
        return desc.newRecord(args);
    }

    private void readExternalData(Externalizable obj, ObjectStreamClass desc) throws IOException {
        Object savedObj = curObj;
        ObjectStreamClass savedDesc = curDesc;
        boolean savedHook = inHook;
        curObj = null;
        curDesc = null;
        inHook = false;
        try {
            boolean blocked = desc.hasBlockExternalData();
            if (blocked) {
                setBlockDataMode(true);
            }
            if (obj != null) {
                try {
                    obj.readExternal(this);
                } catch (ClassNotFoundException e) {
                    if (missingClass == null) {
                        missingClass = e;
                    }
                }
            }
            if (blocked) {
                skipCustomData();
            }
        } finally {
            curObj = savedObj;
            curDesc = savedDesc;
            inHook = savedHook;
        }
    }

    private void readSerialData(Object obj, ObjectStreamClass desc) throws IOException {
        ObjectStreamClass.ClassDataSlot[] slots = desc.getClassDataLayout();
        for (int i = 0; i < slots.length; i++) {
            ObjectStreamClass slotDesc = slots[i].desc;
            if (slots[i].hasData) {
                if (obj == null) {
                    readFieldValues(slotDesc, null);
                } else if (slotDesc.hasReadObjectMethod()) {
                    Object savedObj = curObj;
                    ObjectStreamClass savedDesc = curDesc;
                    boolean savedHook = inHook;
                    curObj = obj;
                    curDesc = slotDesc;
                    inHook = true;
                    try {
                        setBlockDataMode(true);
                        slotDesc.invokeReadObject(obj, this);
                    } catch (ClassNotFoundException e) {
                        if (missingClass == null) {
                            missingClass = e;
                        }
                    } finally {
                        curObj = savedObj;
                        curDesc = savedDesc;
                        inHook = savedHook;
                    }
                    defaultDataEnd = false;
                } else {
                    readFieldValues(slotDesc, obj);
                }
                if (slotDesc.hasWriteObjectData()) {
                    skipCustomData();
                } else {
                    setBlockDataMode(false);
                }
            } else if (obj != null && slotDesc.hasReadObjectNoDataMethod()) {
                slotDesc.invokeReadObjectNoData(obj);
            }
        }
    }

    /** Reads one class's field values and sets them on obj (when not null). */
    private void readFieldValues(ObjectStreamClass desc, Object obj) throws IOException {
        byte[] prim = new byte[desc.primDataSize()];
        Object[] objs = new Object[desc.numObjFields()];
        readFieldValues(desc, prim, objs);
        if (obj != null) {
            desc.setPrimFieldValues(obj, prim);
            desc.setObjFieldValues(obj, objs);
        }
    }

    private void readFieldValues(ObjectStreamClass desc, byte[] prim, Object[] objs) throws IOException {
        readFully(prim, 0, prim.length);
        int objHandle = passHandle;
        ObjectStreamField[] fields = desc.fields();
        int firstObj = fields.length - objs.length;
        for (int i = 0; i < objs.length; i++) {
            objs[i] = readObject0(fields[firstObj + i].isUnshared());
        }
        passHandle = objHandle;
    }

    /** Inside readObject: reads the class's serializable fields as default reading would. */
    public void defaultReadObject() throws IOException, ClassNotFoundException {
        if (!inHook || curDesc == null) {
            throw new NotActiveException("not in call to readObject");
        }
        setBlockDataMode(false);
        readFieldValues(curDesc, curObj);
        setBlockDataMode(true);
        if (!curDesc.hasWriteObjectData()) {
            defaultDataEnd = true;
        }
    }

    /** Inside readObject: the class's serializable fields read by name. */
    public GetField readFields() throws IOException, ClassNotFoundException {
        if (!inHook || curDesc == null) {
            throw new NotActiveException("not in call to readObject");
        }
        setBlockDataMode(false);
        GetFieldImpl fields = new GetFieldImpl(curDesc);
        readFieldValues(curDesc, fields.primVals, fields.objVals);
        setBlockDataMode(true);
        if (!curDesc.hasWriteObjectData()) {
            defaultDataEnd = true;
        }
        return fields;
    }

    /** Runs obj.validateObject() once the whole graph is read; higher priorities first. */
    public void registerValidation(ObjectInputValidation obj, int prio) throws NotActiveException, InvalidObjectException {
        if (depth == 0) {
            throw new NotActiveException("stream inactive");
        }
        if (obj == null) {
            throw new InvalidObjectException("null callback");
        }
        if (validations == null) {
            validations = new ArrayList<Object[]>();
        }
        int at = 0;
        while (at < validations.size() && ((Integer) validations.get(at)[1]).intValue() >= prio) {
            at++;
        }
        validations.add(at, new Object[] {obj, Integer.valueOf(prio)});
    }

    private void runValidations() throws InvalidObjectException {
        ArrayList<Object[]> list = validations;
        validations = null;
        if (list != null) {
            for (int i = 0; i < list.size(); i++) {
                ((ObjectInputValidation) list.get(i)[0]).validateObject();
            }
        }
    }

    /** Field values a readObject hook reads by name. */
    public abstract static class GetField {

        public GetField() {
        }

        public abstract ObjectStreamClass getObjectStreamClass();

        public abstract boolean defaulted(String name) throws IOException;

        public abstract boolean get(String name, boolean val) throws IOException;

        public abstract byte get(String name, byte val) throws IOException;

        public abstract char get(String name, char val) throws IOException;

        public abstract short get(String name, short val) throws IOException;

        public abstract int get(String name, int val) throws IOException;

        public abstract long get(String name, long val) throws IOException;

        public abstract float get(String name, float val) throws IOException;

        public abstract double get(String name, double val) throws IOException;

        public abstract Object get(String name, Object val) throws IOException, ClassNotFoundException;
    }

    private static final class GetFieldImpl extends GetField {
        private final ObjectStreamClass desc;
        final byte[] primVals;
        final Object[] objVals;

        GetFieldImpl(ObjectStreamClass desc) {
            this.desc = desc;
            primVals = new byte[desc.primDataSize()];
            objVals = new Object[desc.numObjFields()];
        }

        public ObjectStreamClass getObjectStreamClass() {
            return desc;
        }

        /** The field's offset, or -1 when only the local class has it (its value is the default). */
        private int offset(String name, Class<?> type) {
            ObjectStreamField field = desc.getField(name, type);
            if (field != null) {
                return field.getOffset();
            }
            ObjectStreamClass local = desc.getLocalDesc();
            if (local != null && local.getField(name, type) != null) {
                return -1;
            }
            throw new IllegalArgumentException("no such field " + name + " with type " + type);
        }

        public boolean defaulted(String name) {
            return offset(name, null) < 0;
        }

        public boolean get(String name, boolean val) {
            int off = offset(name, Boolean.TYPE);
            return off >= 0 ? primVals[off] != 0 : val;
        }

        public byte get(String name, byte val) {
            int off = offset(name, Byte.TYPE);
            return off >= 0 ? primVals[off] : val;
        }

        public char get(String name, char val) {
            int off = offset(name, Character.TYPE);
            return off >= 0 ? (char) ObjectStreamClass.getShort(primVals, off) : val;
        }

        public short get(String name, short val) {
            int off = offset(name, Short.TYPE);
            return off >= 0 ? ObjectStreamClass.getShort(primVals, off) : val;
        }

        public int get(String name, int val) {
            int off = offset(name, Integer.TYPE);
            return off >= 0 ? ObjectStreamClass.getInt(primVals, off) : val;
        }

        public float get(String name, float val) {
            int off = offset(name, Float.TYPE);
            return off >= 0 ? Float.intBitsToFloat(ObjectStreamClass.getInt(primVals, off)) : val;
        }

        public long get(String name, long val) {
            int off = offset(name, Long.TYPE);
            return off >= 0 ? ObjectStreamClass.getLong(primVals, off) : val;
        }

        public double get(String name, double val) {
            int off = offset(name, Double.TYPE);
            return off >= 0 ? Double.longBitsToDouble(ObjectStreamClass.getLong(primVals, off)) : val;
        }

        public Object get(String name, Object val) {
            int off = offset(name, Object.class);
            return off >= 0 ? objVals[off] : val;
        }
    }
}
