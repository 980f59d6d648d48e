// Reading a class file: the constant pool walk, the body, the fields, the
// methods and the class attributes. Every count, index and length is checked
// against the class length and the constant count before it is used, so a
// malformed file ends in java/lang/ClassFormatError instead of a wild read.
#include <new>
#include <string>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_parse.h"
#include "classload/load_errors.h"

namespace kiv {
namespace {

constexpr uint32_t CLASS_FILE_MAGIC = 0xCAFEBABE;
// Class files up to Java 21. Older versions are all read (the VM never
// checked the version of its first class files).
constexpr uint16_t MAX_CLASS_FILE_MAJOR = 65;
// Access bits kept from the file; the others would collide with our own marks.
constexpr uint16_t CLASS_ACCESS_BITS = 0x7FFF;
constexpr uint16_t FIELD_ACCESS_BITS = 0x00DF;
constexpr uint16_t METHOD_ACCESS_BITS = 0x1FFF;

bool isUtf8(const RuntimeClass* cls, uint16_t index) { return constantTagOf(cls, index) == CONSTANT_Utf8; }
bool isClass(const RuntimeClass* cls, uint16_t index) { return constantTagOf(cls, index) == CONSTANT_Class; }

// A MethodHandle's reference kind (1..9) must name a constant of the right
// kind: fields for the getters and putters, methods for the invocations.
bool methodHandleTargetOk(uint8_t kind, uint8_t targetTag) {
    switch (kind) {
    case 1: case 2: case 3: case 4: return targetTag == CONSTANT_Fieldref;
    case 5: case 8: return targetTag == CONSTANT_Methodref;
    case 6: case 7: return targetTag == CONSTANT_Methodref || targetTag == CONSTANT_InterfaceMethodref;
    case 9: return targetTag == CONSTANT_InterfaceMethodref;
    default: return false;
    }
}

// Checks that the indexes inside each constant lead to constants of the right kind.
const char* checkConstantLinks(const RuntimeClass* cls) {
    for (uint32_t i = 1; i < cls->constantCount; ++i) {
        uint16_t index = static_cast<uint16_t>(i);
        uint8_t tag = constantTagOf(cls, index);
        uint32_t offset = cls->constantOffsets[i - 1];
        // + 1 steps over the tag byte.
        const uint8_t* body = cls->bytes + offset + 1;
        switch (tag) {
        case CONSTANT_Class:
        case CONSTANT_String:
            if (!isUtf8(cls, readU16(body))) return "constant refers to a non-Utf8 text";
            break;
        case CONSTANT_Fieldref:
        case CONSTANT_Methodref:
        case CONSTANT_InterfaceMethodref:
            if (!isClass(cls, readU16(body)) || constantTagOf(cls, readU16(body + 2)) != CONSTANT_NameAndType)
                return "bad member reference";
            break;
        case CONSTANT_NameAndType:
            if (!isUtf8(cls, readU16(body)) || !isUtf8(cls, readU16(body + 2))) return "bad NameAndType";
            break;
        case TAG_METHOD_HANDLE:
            // body[0] is the reference kind, and the target index follows it at + 1.
            if (!methodHandleTargetOk(body[0], constantTagOf(cls, readU16(body + 1)))) return "bad MethodHandle";
            break;
        case TAG_METHOD_TYPE:
            if (!isUtf8(cls, readU16(body))) return "bad MethodType";
            break;
        case TAG_DYNAMIC:
        case TAG_INVOKE_DYNAMIC:
            // The bootstrap index is checked once the BootstrapMethods attribute is read.
            if (constantTagOf(cls, readU16(body + 2)) != CONSTANT_NameAndType) return "bad dynamic constant";
            break;
        case TAG_MODULE:
        case TAG_PACKAGE:
            return "module constant outside module-info";
        default:
            break;
        }
    }
    return nullptr;
}

void raiseNewerVersionError(std::string_view className, uint16_t major, uint16_t minor) {
    std::string dotted(className);
    // For example, "a/b/C" is reported as "a.b.C".
    for (char& ch : dotted)
        if (ch == '/') ch = '.';
    raiseLoadError("java/lang/UnsupportedClassVersionError",
                   dotted + " has been compiled by a more recent version of the Java Runtime (class file version " +
                       std::to_string(major) + "." + std::to_string(minor) +
                       "), this version of the Java Runtime only recognizes class file versions up to " +
                       std::to_string(MAX_CLASS_FILE_MAJOR) + ".0");
}

// Modified UTF-8 as class files store text: no zero byte and no byte from
// 0xF0 up, and every lead byte followed by as many continuation bytes
// (10xxxxxx) as it announces. Four-byte forms do not exist in it (characters
// outside the BMP are stored as two three-byte surrogates).
bool isModifiedUtf8(const uint8_t* text, size_t length) {
    // Two-byte forms such as C0 80, which Modified UTF-8 uses for a zero character, pass. For C3
    // A9, the lead C3 announces one continuation byte, and A9 & 0xC0 == 0x80.
    for (size_t i = 0; i < length;) {
        uint8_t b = text[i];
        size_t extra;
        if (b == 0 || b >= 0xF0) return false;
        if (b < 0x80) extra = 0;
        else if (b < 0xC0) return false;   // a continuation byte without a lead
        else if (b < 0xE0) extra = 1;
        else extra = 2;
        // The lead byte's last continuation byte must still be inside the text. For example, E0 at
        // position 0 of a 2-byte text needs position 2 and fails.
        if (i + extra >= length) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((text[i + k] & 0xC0) != 0x80) return false;
        i += 1 + extra;
    }
    return true;
}

bool fail(std::string_view className, std::string_view reason) {
    raiseClassFormatError(className, reason);
    return false;
}

// Reads one attribute header and steps over its body; the body goes to `body`.
bool nextAttribute(ByteCursor& c, const RuntimeClass* cls, std::string_view* name, const uint8_t** body,
                   uint32_t* length) {
    // The header is read and the body taken before the name is checked, so a truncated header is
    // refused before any constant is looked up.
    uint16_t nameIndex = c.u16();
    *length = c.u32();
    *body = c.take(*length);
    if (!c.ok() || !isUtf8(cls, nameIndex)) return false;
    *name = utf8Constant(cls, nameIndex);
    return true;
}

// MethodExtras is created on first need and shared by Code, LineNumberTable and Exceptions. It
// stays null if the allocation fails.
MethodExtras* extrasOf(RuntimeClass* cls, RuntimeMethod* m) {
    if (!m->extras) {
        void* p = allocateForClass(cls, sizeof(MethodExtras));
        if (p) m->extras = new (p) MethodExtras();
    }
    return m->extras;
}

// Code attribute body: max_stack, max_locals, code_length, code, the
// exception table (converted into host-order entries) and its own
// attributes, of which LineNumberTable is kept.
bool readCode(RuntimeClass* cls, RuntimeMethod* m, const uint8_t* body, uint32_t length, std::string_view className) {
    ByteCursor c(body, length);
    c.skip(4);   // max_stack, max_locals
    uint32_t codeLength = c.u32();
    c.take(codeLength);
    uint16_t handlers = c.u16();
    // 8 bytes per handler entry. The size_t product cannot overflow.
    const uint8_t* table = c.take(size_t{8} * handlers);
    if (!c.ok()) return fail(className, "truncated Code attribute");
    if (codeLength == 0) return fail(className, "empty Code attribute");
    m->flags |= METHOD_HAS_CODE;
    // code points at the start of the Code body (max_stack), not at the first instruction.
    m->code = body;
    if (handlers) {
        MethodExtras* extras = extrasOf(cls, m);
        auto* entries = allocateArrayForClass<ExceptionTableEntry>(cls, handlers);
        if (!extras || !entries) return false;
        for (uint16_t i = 0; i < handlers; ++i) {
            const uint8_t* e = table + 8 * i;
            ExceptionTableEntry& out = entries[i];
            out = {readU16(e), readU16(e + 2), readU16(e + 4), readU16(e + 6)};
            // Requires start < end ≤ codeLength, a handler inside the code, and a catch type of
            // either 0 (catch any) or a Class constant. For example, with codeLength 10, [0, 10)
            // with handler 9 passes, but an end of 11 fails.
            if (out.startPc >= out.endPc || out.endPc > codeLength || out.handlerPc >= codeLength ||
                out.catchType >= cls->constantCount || (out.catchType && !isClass(cls, out.catchType))) {
                return fail(className, "bad exception table");
            }
        }
        extras->exceptionTableLength = handlers;
        extras->exceptionTable = entries;
    }
    // The attributes are read from the cursor position just past the exception table.
    uint16_t attributes = c.u16();
    for (uint16_t i = 0; i < attributes; ++i) {
        std::string_view name;
        const uint8_t* attribute;
        uint32_t attributeLength;
        if (!nextAttribute(c, cls, &name, &attribute, &attributeLength)) return fail(className, "truncated Code attribute");
        if (name == "LineNumberTable") {
            // u2 count, then 4 bytes per entry; for example, a count of 3 needs at least 14 bytes.
            // Extra trailing bytes are allowed.
            if (attributeLength < 2 || 2 + size_t{4} * readU16(attribute) > attributeLength)
                return fail(className, "bad LineNumberTable");
            MethodExtras* extras = extrasOf(cls, m);
            if (!extras) return false;
            extras->lineNumbers = attribute;
        }
    }
    if (!c.ok()) return fail(className, "truncated Code attribute");
    return true;
}

bool readFields(RuntimeClass* cls, ByteCursor& c, std::string_view className) {
    uint16_t count = c.u16();
    if (!c.ok()) return fail(className, "truncated fields");
    cls->fields = allocateArrayForClass<RuntimeField>(cls, count);
    if (!cls->fields) return false;
    cls->fieldCount = count;
    for (uint16_t i = 0; i < count; ++i) {
        RuntimeField& f = cls->fields[i];
        // Bits outside FIELD_ACCESS_BITS are dropped before the field's own marks can be set.
        f.flags = c.u16() & FIELD_ACCESS_BITS;
        f.nameIndex = c.u16();
        f.descriptorIndex = c.u16();
        uint16_t attributes = c.u16();
        if (!c.ok()) return fail(className, "truncated fields");
        if (!isUtf8(cls, f.nameIndex) || !isUtf8(cls, f.descriptorIndex)) return fail(className, "bad field name or type");
        if (!isFieldDescriptor(utf8Constant(cls, f.descriptorIndex)))
            return fail(className, "Field \"" + std::string(utf8Constant(cls, f.nameIndex)) + "\" has illegal signature \"" +
                                       std::string(utf8Constant(cls, f.descriptorIndex)) + "\"");
        for (uint16_t a = 0; a < attributes; ++a) {
            std::string_view name;
            const uint8_t* body;
            uint32_t length;
            if (!nextAttribute(c, cls, &name, &body, &length)) return fail(className, "truncated field attribute");
            // A ConstantValue on a non-static field, or one with a length other than 2, is skipped
            // without an error. The index is bounded here, but its tag is not checked.
            if (name == "ConstantValue" && (f.flags & ACC_STATIC) && length == 2) {
                f.constantIndex = readU16(body);
                if (f.constantIndex == 0 || f.constantIndex >= cls->constantCount)
                    return fail(className, "bad ConstantValue index");
            }
        }
        // fieldsCounted names the fields read completely so far, so a failure partway through
        // still tells how many entries are filled in.
        cls->fieldsCounted = static_cast<uint16_t>(i + 1);
    }
    return true;
}

bool readMethods(RuntimeClass* cls, ByteCursor& c, std::string_view className) {
    uint16_t count = c.u16();
    if (!c.ok()) return fail(className, "truncated methods");
    cls->methods = allocateArrayForClass<RuntimeMethod>(cls, count);
    if (!cls->methods) return false;
    cls->methodCount = count;
    for (uint16_t i = 0; i < count; ++i) {
        RuntimeMethod& m = cls->methods[i];
        m.owner = cls;
        m.flags = c.u16() & METHOD_ACCESS_BITS;
        m.nameIndex = c.u16();
        m.descriptorIndex = c.u16();
        uint16_t attributes = c.u16();
        if (!c.ok()) return fail(className, "truncated methods");
        if (!isUtf8(cls, m.nameIndex) || !isUtf8(cls, m.descriptorIndex)) return fail(className, "bad method name or type");
        for (uint16_t a = 0; a < attributes; ++a) {
            std::string_view name;
            const uint8_t* body;
            uint32_t length;
            if (!nextAttribute(c, cls, &name, &body, &length)) return fail(className, "truncated method attribute");
            if (name == "Code") {
                // checkMethodAttribute returns true for every name except MethodParameters, so the
                // Exceptions branch is still reached.
                if (!readCode(cls, &m, body, length, className)) return false;
            } else if (!checkMethodAttribute(cls, name, body, length, className)) {
                return false;
            } else if (name == "Exceptions") {
                // u2 count, then a u2 class index per exception; for example, a count of 2 needs
                // at least 6 bytes.
                if (length < 2 || 2 + size_t{2} * readU16(body) > length) return fail(className, "bad Exceptions attribute");
                MethodExtras* extras = extrasOf(cls, &m);
                if (!extras) return false;
                extras->exceptions = body;
            }
        }
        if (!describeMethod(cls, &m)) return false;
    }
    return true;
}

}  // namespace

// Reads the magic, version and constant pool, records each constant's offset, checks the links
// between constants, then reads the class header up to the interfaces. *position is left at the
// field count, for readPlainMembers.
bool readPlainHeader(RuntimeClass* cls, std::string_view className, size_t* position) {
    ByteCursor c(cls->bytes, cls->byteLength);
    uint32_t magic = c.u32();
    uint16_t minor = c.u16();
    uint16_t major = c.u16();
    uint16_t count = c.u16();
    if (!c.ok() || magic != CLASS_FILE_MAGIC) return fail(className, "not a class file");
    if (major > MAX_CLASS_FILE_MAJOR) {
        raiseNewerVersionError(className, major, minor);
        return false;
    }
    // Constants are numbered from 1 to count - 1, so a count of 0 is impossible.
    if (count == 0) return fail(className, "bad constant pool count");
    // Every entry takes at least three bytes (a long or double nine for its
    // two indexes): a count the bytes cannot hold is refused before its
    // offset table is allocated.
    if (size_t{3} * (count - 1u) > c.remaining()) return fail(className, "truncated constant pool");
    // Constant i has its offset at [i - 1], measured to its tag byte.
    cls->constantOffsets = allocateArrayForClass<uint32_t>(cls, count - 1u);
    if (!cls->constantOffsets) return false;
    for (uint32_t i = 1; i < count; ++i) {
        size_t at = c.position();
        uint8_t tag = c.u8();
        // A size of 0 marks an unknown tag. For Utf8, the size is not used, since the text length
        // is read from the entry.
        uint32_t size = constantBodySize(tag);
        if (!c.ok()) return fail(className, "truncated constant pool");
        if (size == 0) return fail(className, "bad constant tag");
        cls->constantOffsets[i - 1] = static_cast<uint32_t>(at);
        if (tag == CONSTANT_Utf8) {
            uint16_t length = c.u16();
            const uint8_t* text = c.take(length);
            if (c.ok() && !isModifiedUtf8(text, length))
                return fail(className, "Illegal UTF8 string in constant pool");
        } else {
            c.skip(size);
        }
        if (!c.ok()) return fail(className, "truncated constant pool");
        if (tag == CONSTANT_Long || tag == CONSTANT_Double) {
            // The next index is unusable; its offset stays 0.
            if (++i >= count) return fail(className, "long constant at the end of the pool");
        }
    }
    // Set before the link check, because checkConstantLinks walks up to constantCount.
    cls->constantCount = count;
    if (const char* reason = checkConstantLinks(cls)) return fail(className, reason);

    // body points at access_flags.
    cls->body = c.here();
    cls->flags = c.u16() & CLASS_ACCESS_BITS;
    cls->thisClassIndex = c.u16();
    cls->superClassIndex = c.u16();
    cls->interfaceCount = c.u16();
    // The interface indexes stay as big-endian pairs in the class bytes and are read where needed.
    cls->interfaceIndexes = c.take(size_t{2} * cls->interfaceCount);
    if (!c.ok()) return fail(className, "truncated class body");
    if (!isClass(cls, cls->thisClassIndex)) return fail(className, "bad this_class constant");
    if (cls->superClassIndex && !isClass(cls, cls->superClassIndex)) return fail(className, "bad superclass constant");
    for (uint16_t i = 0; i < cls->interfaceCount; ++i) {
        if (!isClass(cls, readU16(cls->interfaceIndexes + 2 * i))) return fail(className, "bad interface constant");
    }
    *position = c.position();
    return true;
}

bool readPlainMembers(RuntimeClass* cls, std::string_view className, size_t position) {
    ByteCursor c(cls->bytes, cls->byteLength, position);
    // The order matters: the layout and reference map need the fields, and the static constants
    // need the layout. Methods come after fields in the bytes, so they are read next.
    if (!readFields(cls, c, className) || !layoutFields(cls, className) || !buildReferenceMap(cls)) return false;
    storeStaticConstants(cls);
    if (!readMethods(cls, c, className) || !buildMethodTable(cls, className)) return false;
    // attributes points at the attribute count, from where the attributes can be walked again
    // later.
    cls->attributes = c.here();
    uint16_t attributes = c.u16();
    for (uint16_t i = 0; i < attributes; ++i) {
        std::string_view name;
        const uint8_t* body;
        uint32_t length;
        if (!nextAttribute(c, cls, &name, &body, &length)) return fail(className, "truncated class attributes");
        if (!checkClassAttribute(cls, name, body, length, className)) return false;
    }
    if (!c.ok()) return fail(className, "truncated class attributes");
    // Runs last because BootstrapMethods may appear anywhere among the class attributes.
    return checkBootstrapIndexes(cls, className);
}

}  // namespace kiv
