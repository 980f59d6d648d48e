// The attributes that class files from Java 7 on carry: BootstrapMethods for
// invokedynamic, the nest and record attributes, InnerClasses and
// MethodParameters. The VM reads BootstrapMethods when it links a call site
// and InnerClasses for a record's simple name; the others are only checked,
// so that no later reader can be led outside the class bytes.
#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_parse.h"
#include "classload/load_errors.h"

namespace kiv {
namespace {

// Raises the error and returns false, so callers can write "return fail(...)".
bool fail(std::string_view className, std::string_view reason) {
    raiseClassFormatError(className, reason);
    return false;
}

// Prepared records name classes by plain texts, so there a text entry stands
// for a class constant as well.
bool isPreparedText(const RuntimeClass* cls, uint16_t index) {
    return (cls->flags & CLASS_PREPARED) && constantTagOf(cls, index) == CONSTANT_Utf8;
}

// Index 0 passes only where the attribute allows it to mean "none", for example an InnerClasses
// outer class.
bool isClassOrZero(const RuntimeClass* cls, uint16_t index, bool zeroAllowed) {
    if (index == 0) return zeroAllowed;
    return constantTagOf(cls, index) == CONSTANT_Class || isPreparedText(cls, index);
}

bool isUtf8OrZero(const RuntimeClass* cls, uint16_t index, bool zeroAllowed) {
    if (index == 0) return zeroAllowed;
    return constantTagOf(cls, index) == CONSTANT_Utf8;
}

// These are the constant kinds a bootstrap method argument may name.
bool isLoadableConstant(uint8_t tag) {
    switch (tag) {
    case CONSTANT_Integer: case CONSTANT_Float: case CONSTANT_Long: case CONSTANT_Double:
    case CONSTANT_Class: case CONSTANT_String: case TAG_METHOD_HANDLE: case TAG_METHOD_TYPE: case TAG_DYNAMIC:
        return true;
    default:
        return false;
    }
}

// Layout: u2 count, then for each method a u2 handle index, a u2 argument count and that many u2
// argument indexes. Tag checks are skipped once the cursor has run past the end, and that case is
// reported once, below.
bool readBootstrapMethods(RuntimeClass* cls, const uint8_t* body, uint32_t length, std::string_view className) {
    ByteCursor c(body, length);
    uint16_t count = c.u16();
    for (uint16_t i = 0; i < count && c.ok(); ++i) {
        uint16_t handle = c.u16();
        uint16_t arguments = c.u16();
        if (c.ok() && constantTagOf(cls, handle) != TAG_METHOD_HANDLE) return fail(className, "bad bootstrap method");
        for (uint16_t a = 0; a < arguments && c.ok(); ++a) {
            uint16_t argument = c.u16();
            if (c.ok() && !isLoadableConstant(constantTagOf(cls, argument)) && !isPreparedText(cls, argument))
                return fail(className, "bad bootstrap argument");
        }
    }
    // Trailing bytes after the last entry are refused, just as truncation is.
    if (!c.ok() || c.remaining() != 0) return fail(className, "bad BootstrapMethods attribute");
    // Only a pointer to the first entry (just past the count) and the count are kept. The entries
    // stay in the attribute bytes for the call-site linker.
    cls->bootstrapMethods = body + 2;
    cls->bootstrapMethodCount = count;
    return true;
}

// u2 count, then count class indexes (NestMembers, PermittedSubclasses).
bool checkClassList(const RuntimeClass* cls, const uint8_t* body, uint32_t length) {
    // The length must be exactly 2 + 2 × count; for example, a count of 3 needs 8 bytes. The
    // size_t arithmetic cannot overflow.
    if (length < 2 || length != 2 + size_t{2} * readU16(body)) return false;
    for (uint16_t i = 0; i < readU16(body); ++i)
        if (!isClassOrZero(cls, readU16(body + 2 + 2 * i), false)) return false;
    return true;
}

bool checkInnerClasses(const RuntimeClass* cls, const uint8_t* body, uint32_t length) {
    if (length < 2 || length != 2 + size_t{8} * readU16(body)) return false;
    for (uint16_t i = 0; i < readU16(body); ++i) {
        // Each 8-byte entry holds the inner class, the outer class (0 allowed), the inner name (0
        // allowed) and flags, which are not checked.
        const uint8_t* e = body + 2 + 8 * i;
        if (!isClassOrZero(cls, readU16(e), false) || !isClassOrZero(cls, readU16(e + 2), true) ||
            !isUtf8OrZero(cls, readU16(e + 4), true))
            return false;
    }
    return true;
}

// Each component holds u2 name, u2 descriptor and u2 attribute count. Its attributes are only
// stepped over by their u4 lengths, and the whole body must be used up exactly.
bool checkRecord(const RuntimeClass* cls, const uint8_t* body, uint32_t length) {
    ByteCursor c(body, length);
    uint16_t components = c.u16();
    for (uint16_t i = 0; i < components && c.ok(); ++i) {
        uint16_t name = c.u16();
        uint16_t descriptor = c.u16();
        if (c.ok() && (!isUtf8OrZero(cls, name, false) || !isUtf8OrZero(cls, descriptor, false))) return false;
        uint16_t attributes = c.u16();
        for (uint16_t a = 0; a < attributes && c.ok(); ++a) {
            c.u16();
            c.skip(c.u32());
        }
    }
    return c.ok() && c.remaining() == 0;
}

}  // namespace

// Attribute names not tested here are accepted unchecked. Only BootstrapMethods stores anything in
// the class.
bool checkClassAttribute(RuntimeClass* cls, std::string_view name, const uint8_t* body, uint32_t length,
                         std::string_view className) {
    if (name == "BootstrapMethods") return readBootstrapMethods(cls, body, length, className);
    if (name == "NestHost") {
        if (length != 2 || !isClassOrZero(cls, readU16(body), false)) return fail(className, "bad NestHost attribute");
    } else if (name == "NestMembers" || name == "PermittedSubclasses") {
        if (!checkClassList(cls, body, length)) return fail(className, std::string(name) + " attribute is malformed");
    } else if (name == "InnerClasses") {
        if (!checkInnerClasses(cls, body, length)) return fail(className, "bad InnerClasses attribute");
    } else if (name == "Record") {
        if (!checkRecord(cls, body, length)) return fail(className, "bad Record attribute");
    }
    return true;
}

bool checkMethodAttribute(const RuntimeClass* cls, std::string_view name, const uint8_t* body, uint32_t length,
                          std::string_view className) {
    if (name != "MethodParameters") return true;
    // u1 count, then 4 bytes per parameter: a u2 name index (0 allowed) and u2 flags. For example,
    // a count of 2 needs exactly 9 bytes.
    if (length < 1 || length != 1 + size_t{4} * body[0]) return fail(className, "bad MethodParameters attribute");
    for (uint8_t i = 0; i < body[0]; ++i)
        if (!isUtf8OrZero(cls, readU16(body + 1 + 4 * i), true)) return fail(className, "bad MethodParameters attribute");
    return true;
}

// Must run after BootstrapMethods has been read, since until then the count is 0 and any dynamic
// constant would fail. The first u2 of a dynamic constant's body is its bootstrap method index.
bool checkBootstrapIndexes(const RuntimeClass* cls, std::string_view className) {
    for (uint32_t i = 1; i < cls->constantCount; ++i) {
        uint16_t index = static_cast<uint16_t>(i);
        uint8_t tag = constantTagOf(cls, index);
        if (tag != TAG_DYNAMIC && tag != TAG_INVOKE_DYNAMIC) continue;
        const uint8_t* body = constantBodyOf(cls, index);
        if (!body || readU16(body) >= cls->bootstrapMethodCount) return fail(className, "bootstrap method index out of range");
    }
    return true;
}

}  // namespace kiv
