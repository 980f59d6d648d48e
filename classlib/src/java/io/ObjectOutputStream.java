package java.io;

import java.util.IdentityHashMap;

/**
 * Writes objects and primitive values in Java's object stream format.
 * Primitive values written outside an object's fields travel in block data
 * records of at most 1024 bytes; an object seen before is written as a
 * back-reference to the handle it was given.
 */
public class ObjectOutputStream extends OutputStream implements ObjectOutput, ObjectStreamConstants {

    private static final int MAX_BLOCK_SIZE = 1024;

    private final OutputStream out;
    private final byte[] block = new byte[MAX_BLOCK_SIZE];
    private int blockPos;
    private boolean blockMode;

    /** Handles of the objects, strings, arrays and descriptors written so far. */
    private final IdentityHashMap<Object, Integer> handles = new IdentityHashMap<Object, Integer>();
    /** Objects that writeReplace replaced, with their replacement. */
    private final IdentityHashMap<Object, Object> replaced = new IdentityHashMap<Object, Object>();
    private int depth;

    /** The object and class whose writeObject hook runs, or null. */
    private Object curObj;
    private ObjectStreamClass curDesc;
    private PutFieldImpl curPut;

    public ObjectOutputStream(OutputStream out) throws IOException {
        if (out == null) {
            throw new NullPointerException();
        }
        this.out = out;
        writeStreamHeader();
        setBlockDataMode(true);
    }

    protected ObjectOutputStream() throws IOException {
        this.out = null;
    }

    protected void writeStreamHeader() throws IOException {
        writeRawShort(STREAM_MAGIC);
        writeRawShort(STREAM_VERSION);
    }

    public void useProtocolVersion(int version) throws IOException {
        if (version != PROTOCOL_VERSION_2) {
            throw new IllegalArgumentException("unknown version: " + version);
        }
    }

    // ---- The byte layer: raw bytes, or block data records in block mode

    /** Switches block mode, ending the pending block first; the previous mode. */
    private boolean setBlockDataMode(boolean mode) throws IOException {
        if (blockMode == mode) {
            return mode;
        }
        drain();
        blockMode = mode;
        return !mode;
    }

    private void drain() throws IOException {
        if (blockPos == 0) {
            return;
        }
        if (blockMode) {
            if (blockPos <= 0xFF) {
                out.write(TC_BLOCKDATA);
                out.write(blockPos);
            } else {
                out.write(TC_BLOCKDATALONG);
                out.write(blockPos >>> 24);
                out.write(blockPos >>> 16);
                out.write(blockPos >>> 8);
                out.write(blockPos);
            }
        }
        out.write(block, 0, blockPos);
        blockPos = 0;
    }

    private void put(int b) throws IOException {
        if (blockPos >= MAX_BLOCK_SIZE) {
            drain();
        }
        block[blockPos++] = (byte) b;
    }

    private void put(byte[] b, int off, int len) throws IOException {
        while (len > 0) {
            if (blockPos >= MAX_BLOCK_SIZE) {
                drain();
            }
            int n = Math.min(len, MAX_BLOCK_SIZE - blockPos);
            System.arraycopy(b, off, block, blockPos, n);
            blockPos += n;
            off += n;
            len -= n;
        }
    }

    private void writeRawShort(int v) throws IOException {
        put(v >>> 8);
        put(v);
    }

    // ---- DataOutput

    public void write(int b) throws IOException {
        put(b);
    }

    public void write(byte[] b) throws IOException {
        write(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        put(b, off, len);
    }

    public void writeBoolean(boolean v) throws IOException {
        put(v ? 1 : 0);
    }

    public void writeByte(int v) throws IOException {
        put(v);
    }

    public void writeShort(int v) throws IOException {
        put(v >>> 8);
        put(v);
    }

    public void writeChar(int v) throws IOException {
        writeShort(v);
    }

    public void writeInt(int v) throws IOException {
        put(v >>> 24);
        put(v >>> 16);
        put(v >>> 8);
        put(v);
    }

    public void writeLong(long v) throws IOException {
        writeInt((int) (v >>> 32));
        writeInt((int) v);
    }

    public void writeFloat(float v) throws IOException {
        writeInt(Float.floatToIntBits(v));
    }

    public void writeDouble(double v) throws IOException {
        writeLong(Double.doubleToLongBits(v));
    }

    public void writeBytes(String s) throws IOException {
        for (int i = 0; i < s.length(); i++) {
            put(s.charAt(i));
        }
    }

    public void writeChars(String s) throws IOException {
        for (int i = 0; i < s.length(); i++) {
            writeShort(s.charAt(i));
        }
    }

    public void writeUTF(String s) throws IOException {
        long len = utfLength(s);
        if (len > 0xFFFF) {
            throw new UTFDataFormatException();
        }
        writeShort((int) len);
        writeUtfBody(s);
    }

    static long utfLength(String s) {
        long len = 0;
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            len += c >= 0x0001 && c <= 0x007F ? 1 : c > 0x07FF ? 3 : 2;
        }
        return len;
    }

    private void writeUtfBody(String s) throws IOException {
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c >= 0x0001 && c <= 0x007F) {
                put(c);
            } else if (c > 0x07FF) {
                put(0xE0 | ((c >> 12) & 0x0F));
                put(0x80 | ((c >> 6) & 0x3F));
                put(0x80 | (c & 0x3F));
            } else {
                put(0xC0 | ((c >> 6) & 0x1F));
                put(0x80 | (c & 0x3F));
            }
        }
    }

    public void flush() throws IOException {
        drain();
        out.flush();
    }

    public void close() throws IOException {
        flush();
        handles.clear();
        replaced.clear();
        out.close();
    }

    /** Forgets every object written so far; later writes of them write them anew. */
    public void reset() throws IOException {
        if (depth != 0) {
            throw new IOException("stream active");
        }
        boolean oldMode = setBlockDataMode(false);
        put(TC_RESET);
        handles.clear();
        replaced.clear();
        countUnshared = 0;
        setBlockDataMode(oldMode);
    }

    protected void annotateClass(Class<?> cl) throws IOException {
    }

    protected Object replaceObject(Object obj) throws IOException {
        return obj;
    }

    private boolean enableReplace;

    /** Lets replaceObject substitute each object before it is written; the previous setting. */
    protected boolean enableReplaceObject(boolean enable) {
        boolean old = enableReplace;
        enableReplace = enable;
        return old;
    }

    // ---- Objects

    public final void writeObject(Object obj) throws IOException {
        writeObject0(obj, false);
    }

    public void writeUnshared(Object obj) throws IOException {
        writeObject0(obj, true);
    }

    private void assign(Object obj) {
        handles.put(obj, Integer.valueOf(handles.size() + countUnshared));
    }

    /** Unshared objects take a handle number that nothing refers back to. */
    private int countUnshared;

    private void assignHandle(Object obj, boolean unshared) {
        if (unshared) {
            countUnshared++;
        } else {
            assign(obj);
        }
    }

    private boolean writeKnown(Object obj, boolean unshared) throws IOException {
        if (obj == null) {
            put(TC_NULL);
            return true;
        }
        Integer h = unshared ? null : handles.get(obj);
        if (h != null) {
            put(TC_REFERENCE);
            writeInt(baseWireHandle + h.intValue());
            return true;
        }
        if (obj instanceof Class) {
            writeClass((Class<?>) obj, unshared);
            return true;
        }
        if (obj instanceof ObjectStreamClass) {
            writeClassDesc((ObjectStreamClass) obj, unshared);
            return true;
        }
        return false;
    }

    private void writeObject0(Object obj, boolean unshared) throws IOException {
        boolean oldMode = setBlockDataMode(false);
        depth++;
        try {
            if (obj != null && replaced.containsKey(obj)) {
                obj = replaced.get(obj);
            }
            if (writeKnown(obj, unshared)) {
                return;
            }
            Object orig = obj;
            Class<?> cl = obj.getClass();
            ObjectStreamClass desc;
            for (;;) {
                desc = ObjectStreamClass.lookup(cl, true);
                Object rep;
                if (!desc.hasWriteReplaceMethod() || (rep = desc.invokeWriteReplace(obj)) == null) {
                    if (desc.hasWriteReplaceMethod()) {
                        obj = null;
                    }
                    break;
                }
                obj = rep;
                if (rep.getClass() == cl) {
                    break;
                }
                cl = rep.getClass();
            }
            if (enableReplace && obj != null) {
                Object rep = replaceObject(obj);
                if (rep != obj && rep != null) {
                    cl = rep.getClass();
                    desc = ObjectStreamClass.lookup(cl, true);
                }
                obj = rep;
            }
            if (obj != orig) {
                replaced.put(orig, obj);
                if (writeKnown(obj, unshared)) {
                    return;
                }
            }
            if (obj instanceof String) {
                writeString((String) obj, unshared);
            } else if (cl.isArray()) {
                writeArray(obj, desc, unshared);
            } else if (obj instanceof Enum) {
                writeEnum((Enum<?>) obj, desc, unshared);
            } else if (obj instanceof Serializable) {
                writeOrdinaryObject(obj, desc, unshared);
            } else {
                throw new NotSerializableException(cl.getName());
            }
        } finally {
            depth--;
            setBlockDataMode(oldMode);
        }
    }

    private void writeClass(Class<?> cl, boolean unshared) throws IOException {
        put(TC_CLASS);
        writeClassDesc(ObjectStreamClass.lookup(cl, true), false);
        assignHandle(cl, unshared);
    }

    private void writeClassDesc(ObjectStreamClass desc, boolean unshared) throws IOException {
        if (desc == null) {
            put(TC_NULL);
            return;
        }
        Integer h = unshared ? null : handles.get(desc);
        if (h != null) {
            put(TC_REFERENCE);
            writeInt(baseWireHandle + h.intValue());
            return;
        }
        if (desc.isProxy()) {
            writeProxyDesc(desc, unshared);
            return;
        }
        put(TC_CLASSDESC);
        assignHandle(desc, unshared);
        writeClassDescriptor(desc);
        setBlockDataMode(true);
        if (desc.forClass() != null) {
            annotateClass(desc.forClass());
        }
        setBlockDataMode(false);
        put(TC_ENDBLOCKDATA);
        writeClassDesc(desc.getSuperDesc(), false);
    }

    /** A proxy class: the names of its interfaces, the annotation, then Proxy's descriptor. */
    private void writeProxyDesc(ObjectStreamClass desc, boolean unshared) throws IOException {
        put(TC_PROXYCLASSDESC);
        assignHandle(desc, unshared);
        Class<?> cl = desc.forClass();
        Class<?>[] interfaces = cl.getInterfaces();
        writeInt(interfaces.length);
        for (int i = 0; i < interfaces.length; i++) {
            writeUTF(interfaces[i].getName());
        }
        setBlockDataMode(true);
        annotateProxyClass(cl);
        setBlockDataMode(false);
        put(TC_ENDBLOCKDATA);
        writeClassDesc(desc.getSuperDesc(), false);
    }

    protected void annotateProxyClass(Class<?> cl) throws IOException {
    }

    protected void writeClassDescriptor(ObjectStreamClass desc) throws IOException {
        desc.writeNonProxy(this);
    }

    /** A field's type name: shared through handles like any string. */
    void writeTypeString(String s) throws IOException {
        if (!writeKnown(s, false)) {
            writeString(s, false);
        }
    }

    private void writeString(String s, boolean unshared) throws IOException {
        assignHandle(s, unshared);
        long len = utfLength(s);
        if (len <= 0xFFFF) {
            put(TC_STRING);
            writeShort((int) len);
        } else {
            put(TC_LONGSTRING);
            writeLong(len);
        }
        writeUtfBody(s);
    }

    private void writeArray(Object array, ObjectStreamClass desc, boolean unshared) throws IOException {
        put(TC_ARRAY);
        writeClassDesc(desc, false);
        assignHandle(array, unshared);
        Class<?> ccl = array.getClass().getComponentType();
        if (ccl == Integer.TYPE) {
            int[] a = (int[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) writeInt(a[i]);
        } else if (ccl == Byte.TYPE) {
            byte[] a = (byte[]) array;
            writeInt(a.length);
            put(a, 0, a.length);
        } else if (ccl == Long.TYPE) {
            long[] a = (long[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) writeLong(a[i]);
        } else if (ccl == Float.TYPE) {
            float[] a = (float[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) writeFloat(a[i]);
        } else if (ccl == Double.TYPE) {
            double[] a = (double[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) writeDouble(a[i]);
        } else if (ccl == Short.TYPE) {
            short[] a = (short[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) writeShort(a[i]);
        } else if (ccl == Character.TYPE) {
            char[] a = (char[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) writeShort(a[i]);
        } else if (ccl == Boolean.TYPE) {
            boolean[] a = (boolean[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) put(a[i] ? 1 : 0);
        } else {
            Object[] a = (Object[]) array;
            writeInt(a.length);
            for (int i = 0; i < a.length; i++) {
                writeObject0(a[i], false);
            }
        }
    }

    private void writeEnum(Enum<?> en, ObjectStreamClass desc, boolean unshared) throws IOException {
        put(TC_ENUM);
        ObjectStreamClass sdesc = desc.getSuperDesc();
        writeClassDesc(sdesc != null && sdesc.forClass() == Enum.class ? desc : sdesc, false);
        assignHandle(en, unshared);
        writeString(en.name(), false);
    }

    private void writeOrdinaryObject(Object obj, ObjectStreamClass desc, boolean unshared) throws IOException {
        put(TC_OBJECT);
        writeClassDesc(desc, false);
        assignHandle(obj, unshared);
        if (desc.isRecord()) {
            defaultWriteFields(obj, desc);
        } else if (desc.isExternalizable()) {
            Object savedObj = curObj;
            ObjectStreamClass savedDesc = curDesc;
            PutFieldImpl savedPut = curPut;
            curObj = null;
            curDesc = null;
            curPut = null;
            try {
                setBlockDataMode(true);
                ((Externalizable) obj).writeExternal(this);
                setBlockDataMode(false);
                put(TC_ENDBLOCKDATA);
            } finally {
                curObj = savedObj;
                curDesc = savedDesc;
                curPut = savedPut;
            }
        } else {
            writeSerialData(obj, desc);
        }
    }

    /** The data of each serializable class of the object, superclass first. */
    private void writeSerialData(Object obj, ObjectStreamClass desc) throws IOException {
        ObjectStreamClass.ClassDataSlot[] slots = desc.getClassDataLayout();
        for (int i = 0; i < slots.length; i++) {
            ObjectStreamClass slotDesc = slots[i].desc;
            if (slotDesc.hasWriteObjectMethod()) {
                Object savedObj = curObj;
                ObjectStreamClass savedDesc = curDesc;
                PutFieldImpl savedPut = curPut;
                curObj = obj;
                curDesc = slotDesc;
                curPut = null;
                try {
                    setBlockDataMode(true);
                    slotDesc.invokeWriteObject(obj, this);
                    setBlockDataMode(false);
                    put(TC_ENDBLOCKDATA);
                } finally {
                    curObj = savedObj;
                    curDesc = savedDesc;
                    curPut = savedPut;
                }
            } else {
                defaultWriteFields(obj, slotDesc);
            }
        }
    }

    private void defaultWriteFields(Object obj, ObjectStreamClass desc) throws IOException {
        desc.checkDefaultSerialize();
        byte[] prim = new byte[desc.primDataSize()];
        desc.getPrimFieldValues(obj, prim);
        put(prim, 0, prim.length);
        Object[] objs = new Object[desc.numObjFields()];
        desc.getObjFieldValues(obj, objs);
        ObjectStreamField[] fields = desc.fields();
        int firstObj = fields.length - objs.length;
        for (int i = 0; i < objs.length; i++) {
            writeObject0(objs[i], fields[firstObj + i].isUnshared());
        }
    }

    /** Inside writeObject: writes the class's serializable fields as default writing would. */
    public void defaultWriteObject() throws IOException {
        if (curObj == null || curDesc == null) {
            throw new NotActiveException("not in call to writeObject");
        }
        setBlockDataMode(false);
        defaultWriteFields(curObj, curDesc);
        setBlockDataMode(true);
    }

    /** Inside writeObject: the fields to fill and write with writeFields. */
    public PutField putFields() throws IOException {
        if (curPut == null) {
            if (curObj == null || curDesc == null) {
                throw new NotActiveException("not in call to writeObject");
            }
            curPut = new PutFieldImpl(curDesc);
        }
        return curPut;
    }

    public void writeFields() throws IOException {
        if (curPut == null) {
            throw new NotActiveException("no current PutField object");
        }
        setBlockDataMode(false);
        curPut.writeFields();
        setBlockDataMode(true);
    }

    /** Values of the serializable fields a writeObject hook gives by name. */
    public abstract static class PutField {

        public PutField() {
        }

        public abstract void put(String name, boolean val);

        public abstract void put(String name, byte val);

        public abstract void put(String name, char val);

        public abstract void put(String name, short val);

        public abstract void put(String name, int val);

        public abstract void put(String name, long val);

        public abstract void put(String name, float val);

        public abstract void put(String name, double val);

        public abstract void put(String name, Object val);

        /** Writes the values to the stream (not inside a hook: use writeFields). */
        @Deprecated
        public abstract void write(ObjectOutput out) throws IOException;
    }

    private final class PutFieldImpl extends PutField {
        private final ObjectStreamClass desc;
        private final byte[] primVals;
        private final Object[] objVals;

        PutFieldImpl(ObjectStreamClass desc) {
            this.desc = desc;
            primVals = new byte[desc.primDataSize()];
            objVals = new Object[desc.numObjFields()];
        }

        private int offset(String name, Class<?> type) {
            ObjectStreamField field = desc.getField(name, type);
            if (field == null) {
                throw new IllegalArgumentException("no such field " + name + " with type " + type);
            }
            return field.getOffset();
        }

        public void put(String name, boolean val) {
            primVals[offset(name, Boolean.TYPE)] = (byte) (val ? 1 : 0);
        }

        public void put(String name, byte val) {
            primVals[offset(name, Byte.TYPE)] = val;
        }

        public void put(String name, char val) {
            ObjectStreamClass.putShort(primVals, offset(name, Character.TYPE), val);
        }

        public void put(String name, short val) {
            ObjectStreamClass.putShort(primVals, offset(name, Short.TYPE), val);
        }

        public void put(String name, int val) {
            ObjectStreamClass.putInt(primVals, offset(name, Integer.TYPE), val);
        }

        public void put(String name, float val) {
            ObjectStreamClass.putInt(primVals, offset(name, Float.TYPE), Float.floatToIntBits(val));
        }

        public void put(String name, long val) {
            ObjectStreamClass.putLong(primVals, offset(name, Long.TYPE), val);
        }

        public void put(String name, double val) {
            ObjectStreamClass.putLong(primVals, offset(name, Double.TYPE), Double.doubleToLongBits(val));
        }

        public void put(String name, Object val) {
            objVals[offset(name, Object.class)] = val;
        }

        public void write(ObjectOutput out) throws IOException {
            if (out != ObjectOutputStream.this) {
                throw new IllegalArgumentException("wrong stream");
            }
            out.write(primVals, 0, primVals.length);
            ObjectStreamField[] fields = desc.fields();
            int firstObj = fields.length - objVals.length;
            for (int i = 0; i < objVals.length; i++) {
                if (fields[firstObj + i].isUnshared()) {
                    throw new IOException("cannot write unshared object");
                }
                out.writeObject(objVals[i]);
            }
        }

        void writeFields() throws IOException {
            ObjectOutputStream.this.put(primVals, 0, primVals.length);
            ObjectStreamField[] fields = desc.fields();
            int firstObj = fields.length - objVals.length;
            for (int i = 0; i < objVals.length; i++) {
                writeObject0(objVals[i], fields[firstObj + i].isUnshared());
            }
        }
    }
}
