package java.io;

import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;
import java.util.HashSet;

import kiv.nativeaccess.NativeAccess;
import kiv.reflect.Reflect;
import kiv.sys.Wrapper;

/**
 * The serialization descriptor of a class: its name, serialVersionUID,
 * flags and serializable fields, either made from a local class or read
 * from a stream (then bound to the local class of the same name, whose
 * fields, hooks and constructor it uses).
 */
public class ObjectStreamClass implements Serializable {

    private static final long serialVersionUID = -6120832682080437368L;

    public static final ObjectStreamField[] NO_FIELDS = new ObjectStreamField[0];

    private static final HashMap<Class<?>, ObjectStreamClass> LOCAL = new HashMap<Class<?>, ObjectStreamClass>();

    private Class<?> cl;
    private String name;
    private long suid;
    private boolean suidKnown;
    private boolean isProxy;
    private boolean isEnum;
    private boolean isRecord;
    private boolean serializable;
    private boolean externalizable;
    private boolean hasWriteObjectData;
    private boolean hasBlockExternalData;
    private ObjectStreamField[] fields = NO_FIELDS;
    private int primDataSize;
    private int numObjFields;
    private ObjectStreamClass superDesc;
    private ObjectStreamClass localDesc;

    /** Why objects of this class cannot be read (class name, reason), or null. */
    private String[] deserializeEx;
    /** Why objects of this class cannot be written by default field writing, or null. */
    private String[] defaultSerializeEx;
    private ClassNotFoundException resolveEx;

    private Method writeObjectMethod;
    private Method readObjectMethod;
    private Method readObjectNoDataMethod;
    private Method writeReplaceMethod;
    private Method readResolveMethod;
    /** Externalizable: the public no-argument constructor. Records: the canonical constructor. */
    private Constructor<?> cons;
    /** Serializable: the no-argument constructor of the first non-serializable superclass. */
    private kiv.reflect.Method superInit;
    private boolean instantiable;

    ObjectStreamClass() {
    }

    /** The descriptor of a Serializable class, or null for other classes. */
    public static ObjectStreamClass lookup(Class<?> cl) {
        return lookup(cl, false);
    }

    /** The descriptor of any class. */
    public static ObjectStreamClass lookupAny(Class<?> cl) {
        return lookup(cl, true);
    }

    static ObjectStreamClass lookup(Class<?> cl, boolean all) {
        if (!(all || Serializable.class.isAssignableFrom(cl))) {
            return null;
        }
        synchronized (LOCAL) {
            ObjectStreamClass d = LOCAL.get(cl);
            if (d == null) {
                d = new ObjectStreamClass();
                LOCAL.put(cl, d);
                try {
                    d.initLocal(cl);
                } catch (RuntimeException e) {
                    LOCAL.remove(cl);
                    throw e;
                } catch (Error e) {
                    LOCAL.remove(cl);
                    throw e;
                }
            }
            return d;
        }
    }

    // ---- Descriptors of local classes

    private void initLocal(Class<?> c) {
        cl = c;
        name = c.getName();
        localDesc = this;
        isProxy = java.lang.reflect.Proxy.isProxyClass(c);
        isEnum = Enum.class.isAssignableFrom(c);
        isRecord = isRecordClass(c);
        serializable = Serializable.class.isAssignableFrom(c);
        Class<?> superCl = c.getSuperclass();
        superDesc = superCl != null && !isEnum && !c.isArray() ? lookup(superCl, false) : null;
        if (isEnum) {
            // An enum constant with a body is described by its enum class.
            superDesc = c == Enum.class ? null : lookup(superCl, true);
            suid = 0L;
            suidKnown = true;
            fields = NO_FIELDS;
        } else if (serializable && isProxy) {
            // A proxy class has no fields of its own: its state is the handler, a field of Proxy.
            suid = 0L;
            suidKnown = true;
            fields = NO_FIELDS;
            findSuperInit(c);
            writeReplaceMethod = inheritableMethod(c, "writeReplace");
            readResolveMethod = inheritableMethod(c, "readResolve");
            instantiable = superInit != null || initIsObject;
        } else if (serializable && !c.isArray()) {
            externalizable = Externalizable.class.isAssignableFrom(c) && !isProxy;
            Long declared = declaredSuid(c);
            if (declared != null) {
                suid = declared.longValue();
                suidKnown = true;
            } else if (isRecord) {
                suid = 0L;
                suidKnown = true;
            }
            if (c == String.class) {
                // Strings have a stream form of their own and no fields in their descriptor.
                fields = NO_FIELDS;
            } else if (externalizable) {
                fields = NO_FIELDS;
                cons = externalizableConstructor(c);
            } else {
                fields = serialFields(c);
                if (isRecord) {
                    cons = canonicalConstructor(c);
                } else {
                    findSuperInit(c);
                    writeObjectMethod = privateMethod(c, "writeObject", ObjectOutputStream.class);
                    readObjectMethod = privateMethod(c, "readObject", ObjectInputStream.class);
                    readObjectNoDataMethod = privateMethod(c, "readObjectNoData", null);
                    hasWriteObjectData = writeObjectMethod != null;
                }
            }
            writeReplaceMethod = inheritableMethod(c, "writeReplace");
            readResolveMethod = inheritableMethod(c, "readResolve");
            instantiable = externalizable || isRecord ? cons != null : superInit != null || initIsObject;
            if (!instantiable) {
                deserializeEx = new String[] {name, "no valid constructor"};
            }
            for (int i = 0; i < fields.length; i++) {
                if (fields[i].field == null) {
                    defaultSerializeEx = new String[] {name, "unmatched serializable field(s) declared"};
                }
            }
        } else if (c.isArray()) {
            fields = NO_FIELDS;
        }
        computeFieldOffsets();
        if (!serializable) {
            deserializeEx = new String[] {name, "class invalid for deserialization"};
        }
    }

    static boolean isRecordClass(Class<?> c) {
        return c.isRecord();
    }

    private static Long declaredSuid(Class<?> c) {
        try {
            Field f = c.getDeclaredField("serialVersionUID");
            int mod = f.getModifiers();
            if (Modifier.isStatic(mod) && Modifier.isFinal(mod) && f.getType() == Long.TYPE) {
                f.setAccessible(true);
                return Long.valueOf(f.getLong(null));
            }
        } catch (NoSuchFieldException e) {
            // none declared: computed from the class
        } catch (IllegalAccessException e) {
            // unreadable: computed from the class
        }
        return null;
    }

    /** serialPersistentFields when declared, else the non-static, non-transient fields; sorted. */
    private static ObjectStreamField[] serialFields(Class<?> c) {
        ObjectStreamField[] list = isRecordClass(c) ? null : persistentFields(c);
        if (list == null) {
            Field[] declared = c.getDeclaredFields();
            ArrayList<ObjectStreamField> kept = new ArrayList<ObjectStreamField>();
            for (int i = 0; i < declared.length; i++) {
                int mod = declared[i].getModifiers();
                if ((mod & (Modifier.STATIC | Modifier.TRANSIENT)) == 0) {
                    declared[i].setAccessible(true);
                    kept.add(new ObjectStreamField(declared[i], false));
                }
            }
            list = kept.toArray(new ObjectStreamField[kept.size()]);
        }
        Arrays.sort(list);
        return list;
    }

    private static ObjectStreamField[] persistentFields(Class<?> c) {
        ObjectStreamField[] declared;
        try {
            Field f = c.getDeclaredField("serialPersistentFields");
            int mask = Modifier.PRIVATE | Modifier.STATIC | Modifier.FINAL;
            if ((f.getModifiers() & mask) != mask) {
                return null;
            }
            f.setAccessible(true);
            declared = (ObjectStreamField[]) f.get(null);
        } catch (Exception e) {
            return null;
        }
        if (declared == null) {
            return null;
        }
        ObjectStreamField[] list = new ObjectStreamField[declared.length];
        HashSet<String> names = new HashSet<String>();
        for (int i = 0; i < declared.length; i++) {
            ObjectStreamField spf = declared[i];
            if (!names.add(spf.getName())) {
                throw new IllegalStateException(new InvalidClassException(c.getName(),
                        "multiple serializable fields named " + spf.getName()));
            }
            ObjectStreamField osf = new ObjectStreamField(spf.getName(), spf.getType(), spf.isUnshared());
            try {
                Field f = c.getDeclaredField(spf.getName());
                if (f.getType() == spf.getType() && !Modifier.isStatic(f.getModifiers())) {
                    f.setAccessible(true);
                    osf.field = f;
                }
            } catch (NoSuchFieldException e) {
                // a field only the stream form has
            }
            list[i] = osf;
        }
        return list;
    }

    private boolean initIsObject;

    /**
     * The no-argument constructor of the first superclass that is not
     * Serializable, which runs on the new object before its fields are read.
     */
    private void findSuperInit(Class<?> c) {
        Class<?> initCl = c;
        while (initCl != null && Serializable.class.isAssignableFrom(initCl)) {
            initCl = initCl.getSuperclass();
        }
        if (initCl == null) {
            return;
        }
        Constructor<?> ctor;
        try {
            ctor = initCl.getDeclaredConstructor();
        } catch (NoSuchMethodException e) {
            return;
        }
        int mod = ctor.getModifiers();
        if (Modifier.isPrivate(mod)
                || ((mod & (Modifier.PUBLIC | Modifier.PROTECTED)) == 0 && !samePackage(c, initCl))) {
            return;
        }
        if (initCl == Object.class) {
            initIsObject = true;
            return;
        }
        Reflect r = new Reflect();
        r.nativeSetup(initCl);
        kiv.reflect.Method m = new kiv.reflect.Method();
        if (r.nativeGetMethodConstructor("<init>", "()V", Reflect.DECLARED | Reflect.CONSTRUCTOR_AS_METHOD, m, false)) {
            superInit = m;
        }
    }

    private static Constructor<?> externalizableConstructor(Class<?> c) {
        try {
            Constructor<?> ctor = c.getDeclaredConstructor();
            if (!Modifier.isPublic(ctor.getModifiers())) {
                return null;
            }
            ctor.setAccessible(true);
            return ctor;
        } catch (NoSuchMethodException e) {
            return null;
        }
    }

    /** The record's constructor whose parameters are its fields in declaration order. */
    private static Constructor<?> canonicalConstructor(Class<?> c) {
        Field[] declared = c.getDeclaredFields();
        ArrayList<Class<?>> types = new ArrayList<Class<?>>();
        for (int i = 0; i < declared.length; i++) {
            if (!Modifier.isStatic(declared[i].getModifiers())) {
                types.add(declared[i].getType());
            }
        }
        try {
            Constructor<?> ctor = c.getDeclaredConstructor(types.toArray(new Class<?>[types.size()]));
            ctor.setAccessible(true);
            return ctor;
        } catch (NoSuchMethodException e) {
            return null;
        }
    }

    private static Method privateMethod(Class<?> c, String methodName, Class<?> parameter) {
        try {
            Method m = parameter == null ? c.getDeclaredMethod(methodName) : c.getDeclaredMethod(methodName, parameter);
            int mod = m.getModifiers();
            if (m.getReturnType() == Void.TYPE && Modifier.isPrivate(mod) && !Modifier.isStatic(mod)) {
                m.setAccessible(true);
                return m;
            }
        } catch (NoSuchMethodException e) {
            // not declared
        }
        return null;
    }

    /** writeReplace or readResolve: declared here or inherited where Java's access rules let it apply. */
    private static Method inheritableMethod(Class<?> c, String methodName) {
        for (Class<?> d = c; d != null; d = d.getSuperclass()) {
            Method m;
            try {
                m = d.getDeclaredMethod(methodName);
            } catch (NoSuchMethodException e) {
                continue;
            }
            int mod = m.getModifiers();
            if (m.getReturnType() != Object.class || (mod & (Modifier.STATIC | Modifier.ABSTRACT)) != 0) {
                return null;
            }
            if ((mod & (Modifier.PUBLIC | Modifier.PROTECTED)) != 0
                    || (Modifier.isPrivate(mod) ? d == c : samePackage(c, d))) {
                m.setAccessible(true);
                return m;
            }
            return null;
        }
        return null;
    }

    private static boolean samePackage(Class<?> a, Class<?> b) {
        return a.getClassLoader() == b.getClassLoader() && a.getPackageName().equals(b.getPackageName());
    }

    private void computeFieldOffsets() {
        primDataSize = 0;
        numObjFields = 0;
        int firstObj = -1;
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            if (f.isPrimitive()) {
                f.setOffset(primDataSize);
                primDataSize += f.primitiveSize();
            } else {
                f.setOffset(numObjFields++);
                if (firstObj == -1) {
                    firstObj = i;
                }
            }
        }
    }

    // ---- The default serialVersionUID

    public long getSerialVersionUID() {
        if (!suidKnown) {
            suid = computeDefaultSuid(cl);
            suidKnown = true;
        }
        return suid;
    }

    /**
     * The hash Java defines over the class's name, modifiers, interfaces and
     * non-private members, each group sorted, as the first 8 bytes of its
     * SHA-1 digest read little-endian.
     */
    private static long computeDefaultSuid(Class<?> c) {
        if (!Serializable.class.isAssignableFrom(c) || java.lang.reflect.Proxy.isProxyClass(c)) {
            return 0L;
        }
        try {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            DataOutputStream out = new DataOutputStream(bytes);
            out.writeUTF(c.getName());
            Method[] methods = c.isArray() ? new Method[0] : c.getDeclaredMethods();
            int classMods = classModifiers(c) & (Modifier.PUBLIC | Modifier.FINAL | Modifier.INTERFACE | Modifier.ABSTRACT);
            if ((classMods & Modifier.INTERFACE) != 0) {
                classMods = methods.length > 0 ? classMods | Modifier.ABSTRACT : classMods & ~Modifier.ABSTRACT;
            }
            out.writeInt(classMods);
            if (!c.isArray()) {
                Class<?>[] interfaces = c.getInterfaces();
                String[] names = new String[interfaces.length];
                for (int i = 0; i < interfaces.length; i++) {
                    names[i] = interfaces[i].getName();
                }
                Arrays.sort(names);
                for (int i = 0; i < names.length; i++) {
                    out.writeUTF(names[i]);
                }
            }
            Field[] declaredFields = c.isArray() ? new Field[0] : c.getDeclaredFields();
            String[][] fieldSigs = new String[declaredFields.length][];
            int[] fieldMods = new int[declaredFields.length];
            for (int i = 0; i < declaredFields.length; i++) {
                fieldSigs[i] = new String[] {declaredFields[i].getName(),
                        ObjectStreamField.signatureOf(declaredFields[i].getType())};
                fieldMods[i] = declaredFields[i].getModifiers();
            }
            Integer[] order = sortedOrder(fieldSigs, false);
            for (int k = 0; k < order.length; k++) {
                int i = order[k].intValue();
                int mods = fieldMods[i] & (Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED | Modifier.STATIC
                        | Modifier.FINAL | Modifier.VOLATILE | Modifier.TRANSIENT);
                if ((mods & Modifier.PRIVATE) == 0 || (mods & (Modifier.STATIC | Modifier.TRANSIENT)) == 0) {
                    out.writeUTF(fieldSigs[i][0]);
                    out.writeInt(mods);
                    out.writeUTF(fieldSigs[i][1]);
                }
            }
            if (!c.isArray() && hasStaticInitializer(c)) {
                out.writeUTF("<clinit>");
                out.writeInt(Modifier.STATIC);
                out.writeUTF("()V");
            }
            int memberMask = Modifier.PUBLIC | Modifier.PRIVATE | Modifier.PROTECTED | Modifier.STATIC
                    | Modifier.FINAL | Modifier.SYNCHRONIZED | Modifier.NATIVE | Modifier.ABSTRACT | Modifier.STRICT;
            Constructor<?>[] ctors = c.isArray() ? new Constructor<?>[0] : c.getDeclaredConstructors();
            String[][] ctorSigs = new String[ctors.length][];
            for (int i = 0; i < ctors.length; i++) {
                ctorSigs[i] = new String[] {"<init>", methodSignature(ctors[i].getParameterTypes(), Void.TYPE)};
            }
            order = sortedOrder(ctorSigs, true);
            for (int k = 0; k < order.length; k++) {
                int i = order[k].intValue();
                int mods = ctors[i].getModifiers() & memberMask;
                if ((mods & Modifier.PRIVATE) == 0) {
                    out.writeUTF("<init>");
                    out.writeInt(mods);
                    out.writeUTF(ctorSigs[i][1].replace('/', '.'));
                }
            }
            String[][] methodSigs = new String[methods.length][];
            for (int i = 0; i < methods.length; i++) {
                methodSigs[i] = new String[] {methods[i].getName(),
                        methodSignature(methods[i].getParameterTypes(), methods[i].getReturnType())};
            }
            order = sortedOrder(methodSigs, false);
            for (int k = 0; k < order.length; k++) {
                int i = order[k].intValue();
                int mods = methods[i].getModifiers() & memberMask;
                if ((mods & Modifier.PRIVATE) == 0) {
                    out.writeUTF(methodSigs[i][0]);
                    out.writeInt(mods);
                    out.writeUTF(methodSigs[i][1].replace('/', '.'));
                }
            }
            out.flush();
            byte[] hash = Sha1.digest(bytes.toByteArray());
            long h = 0;
            for (int i = Math.min(hash.length, 8) - 1; i >= 0; i--) {
                h = (h << 8) | (hash[i] & 0xFF);
            }
            return h;
        } catch (IOException e) {
            throw new InternalError(e.toString());
        }
    }

    /** Class modifiers as Java reports them, with arrays public when their element type is. */
    private static int classModifiers(Class<?> c) {
        if (!c.isArray()) {
            return c.getModifiers();
        }
        Class<?> e = c;
        while (e.isArray()) {
            e = e.getComponentType();
        }
        int publicBit = e.isPrimitive() ? Modifier.PUBLIC : e.getModifiers() & Modifier.PUBLIC;
        return publicBit | Modifier.FINAL | Modifier.ABSTRACT;
    }

    /** Indexes of the (name, signature) pairs sorted by name, then (when asked) by signature. */
    private static Integer[] sortedOrder(final String[][] sigs, final boolean bySignatureOnly) {
        Integer[] order = new Integer[sigs.length];
        for (int i = 0; i < order.length; i++) {
            order[i] = Integer.valueOf(i);
        }
        Arrays.sort(order, new Comparator<Integer>() {
            public int compare(Integer a, Integer b) {
                String[] x = sigs[a.intValue()];
                String[] y = sigs[b.intValue()];
                int c = bySignatureOnly ? 0 : x[0].compareTo(y[0]);
                return c != 0 ? c : x[1].compareTo(y[1]);
            }
        });
        return order;
    }

    private static boolean hasStaticInitializer(Class<?> c) {
        Reflect r = new Reflect();
        r.nativeSetup(c);
        return r.nativeGetMethodConstructor("<clinit>", "()V", Reflect.DECLARED, new kiv.reflect.Constructor(), true);
    }

    private static String methodSignature(Class<?>[] parameters, Class<?> result) {
        StringBuilder sb = new StringBuilder("(");
        for (int i = 0; i < parameters.length; i++) {
            sb.append(ObjectStreamField.signatureOf(parameters[i]));
        }
        return sb.append(')').append(ObjectStreamField.signatureOf(result)).toString();
    }

    // ---- Public queries

    public String getName() {
        return name;
    }

    public Class<?> forClass() {
        return cl;
    }

    public ObjectStreamField[] getFields() {
        return fields.length == 0 ? NO_FIELDS : (ObjectStreamField[]) fields.clone();
    }

    public ObjectStreamField getField(String fieldName) {
        return getField(fieldName, null);
    }

    /** The field of that name whose type fits (Object.class matches any reference type). */
    ObjectStreamField getField(String fieldName, Class<?> type) {
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            if (!f.getName().equals(fieldName)) {
                continue;
            }
            if (type == null || (type == Object.class && !f.isPrimitive())) {
                return f;
            }
            Class<?> ftype = f.getType();
            if (ftype != null && type.isAssignableFrom(ftype)) {
                return f;
            }
        }
        return null;
    }

    public String toString() {
        return name + ": static final long serialVersionUID = " + getSerialVersionUID() + "L;";
    }

    // ---- Package-private state for the streams

    ObjectStreamField[] fields() {
        return fields;
    }

    int primDataSize() {
        return primDataSize;
    }

    int numObjFields() {
        return numObjFields;
    }

    ObjectStreamClass getSuperDesc() {
        return superDesc;
    }

    ObjectStreamClass getLocalDesc() {
        return localDesc;
    }

    boolean isEnum() {
        return isEnum;
    }

    boolean isRecord() {
        return isRecord;
    }

    boolean isProxy() {
        return isProxy;
    }

    boolean isExternalizable() {
        return externalizable;
    }

    boolean isSerializable() {
        return serializable;
    }

    boolean hasWriteObjectData() {
        return hasWriteObjectData;
    }

    boolean hasBlockExternalData() {
        return hasBlockExternalData;
    }

    boolean hasWriteObjectMethod() {
        return writeObjectMethod != null;
    }

    boolean hasReadObjectMethod() {
        return readObjectMethod != null;
    }

    boolean hasReadObjectNoDataMethod() {
        return readObjectNoDataMethod != null;
    }

    boolean hasWriteReplaceMethod() {
        return writeReplaceMethod != null;
    }

    boolean hasReadResolveMethod() {
        return readResolveMethod != null;
    }

    ClassNotFoundException getResolveException() {
        return resolveEx;
    }

    void checkDeserialize() throws InvalidClassException {
        if (deserializeEx != null) {
            throw new InvalidClassException(deserializeEx[0], deserializeEx[1]);
        }
    }

    void checkDefaultSerialize() throws InvalidClassException {
        if (defaultSerializeEx != null) {
            throw new InvalidClassException(defaultSerializeEx[0], defaultSerializeEx[1]);
        }
    }

    /** flags byte of the stream form. */
    byte flags() {
        byte flags = 0;
        if (externalizable) {
            flags |= ObjectStreamConstants.SC_EXTERNALIZABLE | ObjectStreamConstants.SC_BLOCK_DATA;
        } else if (serializable) {
            flags |= ObjectStreamConstants.SC_SERIALIZABLE;
        }
        if (hasWriteObjectData) {
            flags |= ObjectStreamConstants.SC_WRITE_METHOD;
        }
        if (isEnum) {
            flags |= ObjectStreamConstants.SC_ENUM;
        }
        return flags;
    }

    // ---- Descriptors read from a stream

    /** Reads name, serialVersionUID, flags and fields of a descriptor. */
    void readNonProxy(ObjectInputStream in) throws IOException, ClassNotFoundException {
        name = in.readUTF();
        suid = in.readLong();
        suidKnown = true;
        isProxy = false;
        byte flags = in.readByte();
        hasWriteObjectData = (flags & ObjectStreamConstants.SC_WRITE_METHOD) != 0;
        hasBlockExternalData = (flags & ObjectStreamConstants.SC_BLOCK_DATA) != 0;
        externalizable = (flags & ObjectStreamConstants.SC_EXTERNALIZABLE) != 0;
        boolean sflag = (flags & ObjectStreamConstants.SC_SERIALIZABLE) != 0;
        if (externalizable && sflag) {
            throw new InvalidClassException(name, "serializable and externalizable flags conflict");
        }
        serializable = externalizable || sflag;
        isEnum = (flags & ObjectStreamConstants.SC_ENUM) != 0;
        if (isEnum && suid != 0L) {
            throw new InvalidClassException(name, "enum descriptor has non-zero serialVersionUID: " + suid);
        }
        int numFields = in.readShort();
        if (isEnum && numFields != 0) {
            throw new InvalidClassException(name, "enum descriptor has non-zero field count: " + numFields);
        }
        if (numFields < 0) {
            throw new StreamCorruptedException("negative field count: " + numFields);
        }
        fields = numFields > 0 ? new ObjectStreamField[numFields] : NO_FIELDS;
        for (int i = 0; i < numFields; i++) {
            char tcode = (char) in.readByte();
            String fname = in.readUTF();
            String signature = tcode == 'L' || tcode == '[' ? in.readTypeString() : String.valueOf(tcode);
            try {
                fields[i] = new ObjectStreamField(fname, signature, false);
            } catch (RuntimeException e) {
                throw new InvalidClassException(name, "invalid descriptor for field " + fname, e);
            }
        }
        computeFieldOffsets();
    }

    /** Writes name, serialVersionUID, flags and fields of this descriptor. */
    void writeNonProxy(ObjectOutputStream out) throws IOException {
        out.writeUTF(name);
        out.writeLong(getSerialVersionUID());
        out.writeByte(flags());
        out.writeShort(fields.length);
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            out.writeByte(f.getTypeCode());
            out.writeUTF(f.getName());
            if (!f.isPrimitive()) {
                out.writeTypeString(f.getSignature());
            }
        }
    }

    /**
     * Makes this the descriptor of a proxy class read from a stream: the
     * class made locally for the same interfaces (null when it could not be).
     */
    void initProxy(Class<?> c, ClassNotFoundException resolveException, ObjectStreamClass superDescriptor)
            throws InvalidClassException {
        ObjectStreamClass osc = null;
        if (c != null) {
            osc = lookup(c, true);
            if (!osc.isProxy) {
                throw new InvalidClassException("cannot bind proxy descriptor to a non-proxy class");
            }
        }
        cl = c;
        resolveEx = resolveException;
        superDesc = superDescriptor;
        isProxy = true;
        serializable = true;
        suid = 0L;
        suidKnown = true;
        fields = NO_FIELDS;
        primDataSize = 0;
        numObjFields = 0;
        if (osc != null) {
            localDesc = osc;
            name = osc.name;
            writeReplaceMethod = osc.writeReplaceMethod;
            readResolveMethod = osc.readResolveMethod;
            superInit = osc.superInit;
            initIsObject = osc.initIsObject;
            instantiable = osc.instantiable;
            deserializeEx = osc.deserializeEx;
        } else {
            localDesc = this;
        }
    }

    /**
     * Binds a descriptor read from a stream to the local class (null when it
     * could not be found), checking that the two agree.
     */
    void initNonProxy(ObjectStreamClass model, Class<?> c, ClassNotFoundException resolveException,
            ObjectStreamClass superDescriptor) throws InvalidClassException {
        long streamSuid = model.getSerialVersionUID();
        ObjectStreamClass osc = null;
        if (c != null) {
            osc = lookup(c, true);
            if (osc.isProxy) {
                throw new InvalidClassException("cannot bind non-proxy descriptor to a proxy class");
            }
            if (model.isEnum != osc.isEnum) {
                throw new InvalidClassException(model.isEnum ? "cannot bind enum descriptor to a non-enum class"
                        : "cannot bind non-enum descriptor to an enum class");
            }
            if (model.serializable == osc.serializable && !c.isArray() && !osc.isRecord
                    && streamSuid != osc.getSerialVersionUID()) {
                throw new InvalidClassException(osc.name,
                        "local class incompatible: stream classdesc serialVersionUID = " + streamSuid
                                + ", local class serialVersionUID = " + osc.getSerialVersionUID());
            }
            if (!model.name.equals(osc.name)) {
                throw new InvalidClassException(osc.name,
                        "local class name incompatible with stream class name \"" + model.name + "\"");
            }
            if (!model.isEnum) {
                if (model.serializable == osc.serializable && model.externalizable != osc.externalizable) {
                    throw new InvalidClassException(osc.name, "Serializable incompatible with Externalizable");
                }
                if (model.serializable != osc.serializable || model.externalizable != osc.externalizable
                        || !(model.serializable || model.externalizable)) {
                    deserializeEx = new String[] {osc.name, "class invalid for deserialization"};
                }
            }
        }
        cl = c;
        resolveEx = resolveException;
        superDesc = superDescriptor;
        name = model.name;
        suid = streamSuid;
        suidKnown = true;
        isProxy = false;
        isEnum = model.isEnum;
        serializable = model.serializable;
        externalizable = model.externalizable;
        hasBlockExternalData = model.hasBlockExternalData;
        hasWriteObjectData = model.hasWriteObjectData;
        fields = model.fields;
        primDataSize = model.primDataSize;
        numObjFields = model.numObjFields;
        if (osc != null) {
            localDesc = osc;
            isRecord = osc.isRecord;
            writeObjectMethod = osc.writeObjectMethod;
            readObjectMethod = osc.readObjectMethod;
            readObjectNoDataMethod = osc.readObjectNoDataMethod;
            writeReplaceMethod = osc.writeReplaceMethod;
            readResolveMethod = osc.readResolveMethod;
            cons = osc.cons;
            superInit = osc.superInit;
            initIsObject = osc.initIsObject;
            instantiable = osc.instantiable;
            if (deserializeEx == null) {
                deserializeEx = osc.deserializeEx;
            }
            matchFields(osc);
        } else {
            localDesc = this;
        }
    }

    /** Gives each stream field the local field of the same name, refusing a changed type. */
    private void matchFields(ObjectStreamClass local) throws InvalidClassException {
        ObjectStreamField[] localFields = local.fields;
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            f.field = null;
            for (int j = 0; j < localFields.length; j++) {
                ObjectStreamField lf = localFields[j];
                if (!f.getName().equals(lf.getName())) {
                    continue;
                }
                boolean bothObjects = !f.isPrimitive() && !lf.isPrimitive();
                if (!bothObjects && f.getTypeCode() != lf.getTypeCode()) {
                    throw new InvalidClassException(local.name, "incompatible types for field " + f.getName());
                }
                f.field = lf.field;
            }
        }
    }

    // ---- Objects of the class

    boolean isInstantiable() {
        return instantiable;
    }

    /** A new object as reading begins: no constructor of a Serializable class runs. */
    Object newInstance() throws IOException {
        if (externalizable) {
            try {
                return cons.newInstance();
            } catch (InvocationTargetException e) {
                throw rethrow(e.getCause());
            } catch (Exception e) {
                throw new InvalidClassException(name, "unable to create instance", e);
            }
        }
        Object obj;
        try {
            obj = NativeAccess.createNewObject(cl, false);
        } catch (Exception e) {
            // The native raises InstantiationException for classes that cannot have instances.
            throw new InvalidClassException(name, "unable to create instance", e);
        }
        if (superInit != null) {
            superInit.nativeInvoke(obj, new Wrapper[0], new Wrapper());
        }
        return obj;
    }

    /** A record made by its canonical constructor from the field values read. */
    Object newRecord(Object[] values) throws IOException {
        if (cons == null) {
            throw new InvalidClassException(name, "record canonical constructor not found");
        }
        try {
            return cons.newInstance(values);
        } catch (InvocationTargetException e) {
            Throwable cause = e.getCause();
            InvalidObjectException refused = new InvalidObjectException(cause.getMessage());
            refused.initCause(cause);
            throw refused;
        } catch (Exception e) {
            throw new InvalidClassException(name, "unable to create instance", e);
        }
    }

    private static IOException rethrow(Throwable t) throws IOException {
        if (t instanceof IOException) {
            throw (IOException) t;
        }
        if (t instanceof RuntimeException) {
            throw (RuntimeException) t;
        }
        if (t instanceof Error) {
            throw (Error) t;
        }
        throw new IOException(t);
    }

    private static Object call(Method m, Object obj, Object arg) throws IOException, ClassNotFoundException {
        try {
            return arg == null ? m.invoke(obj) : m.invoke(obj, arg);
        } catch (InvocationTargetException e) {
            Throwable t = e.getCause();
            if (t instanceof ClassNotFoundException) {
                throw (ClassNotFoundException) t;
            }
            throw rethrow(t);
        } catch (IllegalAccessException e) {
            throw new InternalError(e.toString());
        }
    }

    void invokeWriteObject(Object obj, ObjectOutputStream out) throws IOException {
        try {
            call(writeObjectMethod, obj, out);
        } catch (ClassNotFoundException e) {
            throw new IOException(e);
        }
    }

    void invokeReadObject(Object obj, ObjectInputStream in) throws IOException, ClassNotFoundException {
        call(readObjectMethod, obj, in);
    }

    void invokeReadObjectNoData(Object obj) throws IOException {
        try {
            call(readObjectNoDataMethod, obj, null);
        } catch (ClassNotFoundException e) {
            throw new IOException(e);
        }
    }

    Object invokeWriteReplace(Object obj) throws IOException {
        try {
            return call(writeReplaceMethod, obj, null);
        } catch (ClassNotFoundException e) {
            throw new IOException(e);
        }
    }

    Object invokeReadResolve(Object obj) throws IOException {
        try {
            return call(readResolveMethod, obj, null);
        } catch (ClassNotFoundException e) {
            throw new IOException(e);
        }
    }

    // ---- Field values

    /** The object's primitive field values in stream order and encoding. */
    void getPrimFieldValues(Object obj, byte[] buf) {
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            if (!f.isPrimitive()) {
                continue;
            }
            Field field = f.field;
            int off = f.getOffset();
            try {
                switch (f.getTypeCode()) {
                    case 'Z': buf[off] = (byte) (field.getBoolean(obj) ? 1 : 0); break;
                    case 'B': buf[off] = field.getByte(obj); break;
                    case 'C': putShort(buf, off, field.getChar(obj)); break;
                    case 'S': putShort(buf, off, field.getShort(obj)); break;
                    case 'I': putInt(buf, off, field.getInt(obj)); break;
                    case 'F': putInt(buf, off, Float.floatToIntBits(field.getFloat(obj))); break;
                    case 'J': putLong(buf, off, field.getLong(obj)); break;
                    case 'D': putLong(buf, off, Double.doubleToLongBits(field.getDouble(obj))); break;
                    default: break;
                }
            } catch (IllegalAccessException e) {
                throw new InternalError(e.toString());
            }
        }
    }

    /** Sets the primitive fields that the local class has from the stream's values. */
    void setPrimFieldValues(Object obj, byte[] buf) {
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            Field field = f.field;
            if (!f.isPrimitive() || field == null) {
                continue;
            }
            int off = f.getOffset();
            try {
                switch (f.getTypeCode()) {
                    case 'Z': field.setBoolean(obj, buf[off] != 0); break;
                    case 'B': field.setByte(obj, buf[off]); break;
                    case 'C': field.setChar(obj, (char) getShort(buf, off)); break;
                    case 'S': field.setShort(obj, getShort(buf, off)); break;
                    case 'I': field.setInt(obj, getInt(buf, off)); break;
                    case 'F': field.setFloat(obj, Float.intBitsToFloat(getInt(buf, off))); break;
                    case 'J': field.setLong(obj, getLong(buf, off)); break;
                    case 'D': field.setDouble(obj, Double.longBitsToDouble(getLong(buf, off))); break;
                    default: break;
                }
            } catch (IllegalAccessException e) {
                throw new InternalError(e.toString());
            }
        }
    }

    void getObjFieldValues(Object obj, Object[] vals) {
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            if (!f.isPrimitive()) {
                try {
                    vals[f.getOffset()] = f.field.get(obj);
                } catch (IllegalAccessException e) {
                    throw new InternalError(e.toString());
                }
            }
        }
    }

    /** Sets the object fields the local class has; a value of the wrong type gives ClassCastException. */
    void setObjFieldValues(Object obj, Object[] vals) {
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            Field field = f.field;
            if (f.isPrimitive() || field == null) {
                continue;
            }
            Object v = vals[f.getOffset()];
            if (v != null && !field.getType().isInstance(v)) {
                throw new ClassCastException("cannot assign instance of " + v.getClass().getName() + " to field "
                        + field.getDeclaringClass().getName() + "." + field.getName() + " of type "
                        + field.getType().getName() + " in instance of " + obj.getClass().getName());
            }
            try {
                field.set(obj, v);
            } catch (IllegalAccessException e) {
                throw new InternalError(e.toString());
            }
        }
    }

    /** The value of a field from the stream data, boxed, or the type's default when absent. */
    Object recordValue(Field field, byte[] prim, Object[] objs) {
        for (int i = 0; i < fields.length; i++) {
            ObjectStreamField f = fields[i];
            if (!f.getName().equals(field.getName())) {
                continue;
            }
            Class<?> t = field.getType();
            if (f.isPrimitive() != t.isPrimitive() || (t.isPrimitive() && f.getType() != t)) {
                break;
            }
            int off = f.getOffset();
            switch (f.getTypeCode()) {
                case 'Z': return Boolean.valueOf(prim[off] != 0);
                case 'B': return Byte.valueOf(prim[off]);
                case 'C': return Character.valueOf((char) getShort(prim, off));
                case 'S': return Short.valueOf(getShort(prim, off));
                case 'I': return Integer.valueOf(getInt(prim, off));
                case 'F': return Float.valueOf(Float.intBitsToFloat(getInt(prim, off)));
                case 'J': return Long.valueOf(getLong(prim, off));
                case 'D': return Double.valueOf(Double.longBitsToDouble(getLong(prim, off)));
                default:
                    Object v = objs[off];
                    return v == null || t.isInstance(v) ? v : null;
            }
        }
        return defaultValue(field.getType());
    }

    static Object defaultValue(Class<?> t) {
        if (!t.isPrimitive()) return null;
        if (t == Boolean.TYPE) return Boolean.FALSE;
        if (t == Byte.TYPE) return Byte.valueOf((byte) 0);
        if (t == Character.TYPE) return Character.valueOf((char) 0);
        if (t == Short.TYPE) return Short.valueOf((short) 0);
        if (t == Integer.TYPE) return Integer.valueOf(0);
        if (t == Long.TYPE) return Long.valueOf(0L);
        if (t == Float.TYPE) return Float.valueOf(0f);
        return Double.valueOf(0d);
    }

    /** The record's component fields in declaration order. */
    Field[] recordFields() {
        Field[] declared = cl.getDeclaredFields();
        ArrayList<Field> kept = new ArrayList<Field>();
        for (int i = 0; i < declared.length; i++) {
            if (!Modifier.isStatic(declared[i].getModifiers())) {
                kept.add(declared[i]);
            }
        }
        return kept.toArray(new Field[kept.size()]);
    }

    static void putShort(byte[] b, int off, int v) {
        b[off] = (byte) (v >>> 8);
        b[off + 1] = (byte) v;
    }

    static void putInt(byte[] b, int off, int v) {
        b[off] = (byte) (v >>> 24);
        b[off + 1] = (byte) (v >>> 16);
        b[off + 2] = (byte) (v >>> 8);
        b[off + 3] = (byte) v;
    }

    static void putLong(byte[] b, int off, long v) {
        putInt(b, off, (int) (v >>> 32));
        putInt(b, off + 4, (int) v);
    }

    static short getShort(byte[] b, int off) {
        return (short) ((b[off] & 0xFF) << 8 | (b[off + 1] & 0xFF));
    }

    static int getInt(byte[] b, int off) {
        return (b[off] & 0xFF) << 24 | (b[off + 1] & 0xFF) << 16 | (b[off + 2] & 0xFF) << 8 | (b[off + 3] & 0xFF);
    }

    static long getLong(byte[] b, int off) {
        return ((long) getInt(b, off) << 32) | (getInt(b, off + 4) & 0xFFFFFFFFL);
    }

    // ---- The class data layout of an object

    /** One serializable class of an object's hierarchy, superclass first, and whether the stream has its data. */
    static final class ClassDataSlot {
        final ObjectStreamClass desc;
        final boolean hasData;

        ClassDataSlot(ObjectStreamClass desc, boolean hasData) {
            this.desc = desc;
            this.hasData = hasData;
        }
    }

    private ClassDataSlot[] layout;

    /**
     * Pairs the stream's descriptors with the local class hierarchy: classes
     * only the stream knows are read and dropped, serializable local classes
     * the stream lacks get readObjectNoData.
     */
    ClassDataSlot[] getClassDataLayout() throws InvalidClassException {
        if (layout != null) {
            return layout;
        }
        ArrayList<ClassDataSlot> slots = new ArrayList<ClassDataSlot>();
        Class<?> start = cl;
        Class<?> end = cl;
        while (end != null && Serializable.class.isAssignableFrom(end)) {
            end = end.getSuperclass();
        }
        HashSet<String> seen = new HashSet<String>();
        for (ObjectStreamClass d = this; d != null; d = d.superDesc) {
            if (!seen.add(d.name)) {
                throw new InvalidClassException("Circular reference.");
            }
            String searchName = d.cl != null ? d.cl.getName() : d.name;
            Class<?> match = null;
            for (Class<?> c = start; c != end; c = c.getSuperclass()) {
                if (searchName.equals(c.getName())) {
                    match = c;
                    break;
                }
            }
            if (match != null) {
                for (Class<?> c = start; c != match; c = c.getSuperclass()) {
                    slots.add(new ClassDataSlot(lookup(c, true), false));
                }
                start = match.getSuperclass();
            }
            slots.add(new ClassDataSlot(d, true));
        }
        for (Class<?> c = start; c != end; c = c.getSuperclass()) {
            slots.add(new ClassDataSlot(lookup(c, true), false));
        }
        ClassDataSlot[] result = new ClassDataSlot[slots.size()];
        for (int i = 0; i < result.length; i++) {
            result[i] = slots.get(result.length - 1 - i);
        }
        layout = result;
        return result;
    }
}
