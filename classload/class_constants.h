// Access to the constants of a loaded class, in both forms: plain class files
// (entries found through the offsets table) and PreparedClass records
// (entries found through the constant reference table, texts in the UtfPool).
//
// Prepared entries: the top two bits of a reference word give its kind: 00 a
// text (Utf8 or Class constant: the low 14 bits are the UtfPool string of the
// text or class name); 01 Float; 10 Integer; 11 an entry whose tag byte and
// class-file bytes lie in the constant data block at 2k - 1 (String, and, in
// the images our writer makes, Long, Double, member references and
// NameAndType, whose indexes name other constants of the same class).
//
// These work for both forms; engine/constant_pool.h has the engine's raw
// class-file reads. Every accessor checks indexes and lengths and answers 0 or an empty text for
// anything out of range, so a malformed class can never make it read outside
// its bytes.
#pragma once
#include <cstdint>
#include <string_view>

#include "classload/runtime_class.h"
#include "engine/constant_pool.h"

namespace kiv {

// Tags of newer class files that the engine never executes but that may
// stand in a constant pool (the basic tags are in engine/constant_pool.h).
enum : uint8_t {
    TAG_METHOD_HANDLE = 15,
    TAG_METHOD_TYPE = 16,
    TAG_DYNAMIC = 17,
    TAG_INVOKE_DYNAMIC = 18,
    TAG_MODULE = 19,
    TAG_PACKAGE = 20,
};

// Kinds in the top two bits of a prepared constant reference word.
enum : uint16_t {
    PREPARED_KIND_TEXT = 0,
    PREPARED_KIND_FLOAT = 1,
    PREPARED_KIND_INTEGER = 2,
    PREPARED_KIND_DATA = 3,
};

// Bytes that follow the tag of each kind of entry; 0 for unknown tags (Utf8:
// the two length bytes only).
uint32_t constantBodySize(uint8_t tag);

// The tag of constant `index`, 0 when it is out of range, unknown or (plain
// classes) its word was rewritten by the interpreter. Prepared text entries
// answer CONSTANT_Utf8 (a text may also stand for a class name).
uint8_t constantTagOf(const RuntimeClass* cls, uint16_t index);

// The text of a Utf8 constant (prepared: of a text entry); `ok` is cleared
// when the index does not name one.
std::string_view utf8Constant(const RuntimeClass* cls, uint16_t index, bool* ok = nullptr);
// The bytes after the tag of constant `index` (class files: in the class
// bytes; prepared records: in the constant data block), checked to lie
// inside them; nullptr for texts and out-of-range or unknown entries.
const uint8_t* constantBodyOf(const RuntimeClass* cls, uint16_t index);

// The name of a Class constant; `ok` cleared when the index does not name one.
std::string_view classConstantName(const RuntimeClass* cls, uint16_t index, bool* ok = nullptr);

// A member reference's class constant index (Fieldref, Methodref,
// InterfaceMethodref); 0 when the index names none.
uint16_t memberClassIndexOf(const RuntimeClass* cls, uint16_t index);

// The 64-bit value of a Long or Double constant (a double's bits); 0 when the
// index names neither.
uint64_t wideConstantOf(const RuntimeClass* cls, uint16_t index);

// Forgets the cached results of resolveConstant for a class being unloaded.
void forgetResolvedConstants(const RuntimeClass* cls);

}  // namespace kiv
