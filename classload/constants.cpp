// Constants of loaded classes: names, texts, numbers and resolveConstant.
#include <algorithm>
#include <unordered_map>

#include "classload/class_bytes.h"
#include "classload/class_lookup.h"
#include "classload/class_constants.h"
#include "classpath/class_pool.h"
#include "memory/objects.h"

namespace kiv {
namespace {

// Where one constant's bytes are: its tag and the bytes after the tag, whose
// full extent (constantBodySize, plus the text for Utf8) lies inside the class.
struct Entry {
    // A tag of 0 means no usable constant. Every accessor turns it into its empty or zero result.
    uint8_t tag = 0;
    const uint8_t* body = nullptr;
    // Prepared text entries have no bytes of their own: the UtfPool string.
    bool preparedText = false;
    uint16_t poolString = 0;
};

bool isPrepared(const RuntimeClass* cls) { return cls->flags & CLASS_PREPARED; }

uint16_t preparedWord(const RuntimeClass* cls, uint16_t index) {
    // constantRefs holds one little-endian u16 per constant index, read at byte offset 2 × index.
    return readU16LE(reinterpret_cast<const uint8_t*>(cls->constantRefs) + 2u * index);
}

// Checks that `tag` with its body fits in [start, end) of `base`.
bool bodyFits(uint8_t tag, const uint8_t* base, uint64_t tagPos, uint64_t end) {
    // Unknown tags have body size 0 and are refused here, so entryOf reports them as tag 0.
    uint32_t size = constantBodySize(tag);
    if (size == 0) return false;
    if (tagPos + 1 + size > end) return false;
    // A Utf8 entry needs its tag, two length bytes and the text inside the range. Example: tag at
    // 10 with length 5 needs end ≥ 18.
    if (tag == CONSTANT_Utf8) return tagPos + 3 + readU16(base + tagPos + 1) <= end;
    return true;
}

Entry entryOf(const RuntimeClass* cls, uint16_t index) {
    Entry e;
    // Index 0 and any index at or past constantCount yield an empty entry.
    if (!cls || index == 0 || index >= cls->constantCount) return e;
    if (isPrepared(cls)) {
        uint16_t word = preparedWord(cls, index);
        uint16_t low = word & 0x3FFF;
        // The top two bits of the word give the kind. For a text entry, the low 14 bits are the
        // UtfPool string number.
        if (word >> 14 == PREPARED_KIND_TEXT) {
            e.tag = CONSTANT_Utf8;
            e.preparedText = true;
            e.poolString = low;
            return e;
        }
        if (low == 0) return e;
        // Other entries store a tag position of 2 × low − 1 in constantData, so tags sit at odd
        // offsets. Example: low 3 puts the tag at byte 5 and the body at 6. A low of 0 marks no
        // entry.
        uint64_t tagPos = 2u * low - 1u;
        if (tagPos >= cls->constantDataLength) return e;
        uint8_t tag = cls->constantData[tagPos];
        // Utf8 bytes in constantData are refused, because prepared texts are reached only through
        // the UtfPool.
        if (tag == CONSTANT_Utf8 || !bodyFits(tag, cls->constantData, tagPos, cls->constantDataLength)) return e;
        e.tag = tag;
        e.body = cls->constantData + tagPos + 1;
        return e;
    }
    // constantOffsets is indexed from 0 for constant 1 and gives the tag's byte offset in the
    // class bytes.
    uint32_t offset = cls->constantOffsets[index - 1];
    if (offset & 0x80000000u || offset >= cls->byteLength) return e;   // rewritten by the interpreter
    uint8_t tag = cls->bytes[offset];
    if (!bodyFits(tag, cls->bytes, offset, cls->byteLength)) return e;
    e.tag = tag;
    e.body = cls->bytes + offset + 1;
    return e;
}

std::string_view preparedText(const RuntimeClass* cls, uint16_t poolString, bool* ok) {
    // A pool string number that the UtfPool does not contain clears *ok and yields empty text.
    auto text = UtfPoolView{cls->utfPool, cls->utfPoolLength}.string(poolString);
    if (text) return *text;
    if (ok) *ok = false;
    return {};
}

// The NameAndType entry a member reference, a (Invoke)Dynamic constant or a
// NameAndType index leads to (all keep it in their second u16).
Entry nameAndTypeOf(const RuntimeClass* cls, uint16_t index) {
    Entry e = entryOf(cls, index);
    // These constant kinds keep the NameAndType index in their second u16. Exactly one hop is
    // taken, and a NameAndType index itself passes through unchanged.
    if (e.tag == CONSTANT_Fieldref || e.tag == CONSTANT_Methodref || e.tag == CONSTANT_InterfaceMethodref ||
        e.tag == TAG_DYNAMIC || e.tag == TAG_INVOKE_DYNAMIC) {
        e = entryOf(cls, readU16(e.body + 2));
    }
    return e.tag == CONSTANT_NameAndType ? e : Entry{};
}

// Resolved constants by (class id, index); see resolveConstant.
std::unordered_map<uint64_t, Slot>& resolvedCache() {
    // A function-local static, created on the first use.
    static std::unordered_map<uint64_t, Slot> cache;
    return cache;
}
// The index fills the low 16 bits, so distinct (id, index) pairs give distinct keys. Example: id
// 3, index 7 gives 0x30007.
uint64_t cacheKey(const RuntimeClass* cls, uint16_t index) { return uint64_t{cls->id} << 16 | index; }

ObjectHandle internText(std::string_view text) {
    return internUtf8(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

uint32_t constantBodySize(uint8_t tag) {
    switch (tag) {
    // The Utf8 body counted here is only its length word; bodyFits adds the text.
    case CONSTANT_Utf8: return 2;
    case CONSTANT_Integer: case CONSTANT_Float: return 4;
    case CONSTANT_Long: case CONSTANT_Double: return 8;
    case CONSTANT_Class: case CONSTANT_String: case TAG_METHOD_TYPE:
    case TAG_MODULE: case TAG_PACKAGE: return 2;
    case CONSTANT_Fieldref: case CONSTANT_Methodref: case CONSTANT_InterfaceMethodref:
    case CONSTANT_NameAndType: case TAG_DYNAMIC: case TAG_INVOKE_DYNAMIC: return 4;
    case TAG_METHOD_HANDLE: return 3;
    default: return 0;
    }
}

uint8_t constantTagOf(const RuntimeClass* cls, uint16_t index) { return entryOf(cls, index).tag; }

const uint8_t* constantBodyOf(const RuntimeClass* cls, uint16_t index) {
    Entry e = entryOf(cls, index);
    // Prepared texts have no bytes in the class, so callers get nullptr rather than a pointer into
    // the pool.
    return e.preparedText ? nullptr : e.body;
}

std::string_view utf8Constant(const RuntimeClass* cls, uint16_t index, bool* ok) {
    Entry e = entryOf(cls, index);
    if (e.preparedText) return preparedText(cls, e.poolString, ok);
    if (e.tag == CONSTANT_Utf8) return textAt(e.body + 2, readU16(e.body));
    if (ok) *ok = false;
    return {};
}

std::string_view classConstantName(const RuntimeClass* cls, uint16_t index, bool* ok) {
    Entry e = entryOf(cls, index);
    // In a prepared class, a class constant is a text entry holding the name itself. A plain class
    // goes from the Class entry to its Utf8.
    if (e.preparedText) return preparedText(cls, e.poolString, ok);
    if (e.tag == CONSTANT_Class) return utf8Constant(cls, readU16(e.body), ok);
    if (ok) *ok = false;
    return {};
}

std::string_view constantName(uint16_t index, const RuntimeClass* cls) {
    Entry e = entryOf(cls, index);
    // With no ok flag, a missing pool string simply gives empty text.
    if (e.preparedText) return preparedText(cls, e.poolString, nullptr);
    switch (e.tag) {
    case CONSTANT_Utf8: return textAt(e.body + 2, readU16(e.body));
    case CONSTANT_Class: case CONSTANT_String: return utf8Constant(cls, readU16(e.body));
    case CONSTANT_Fieldref: case CONSTANT_Methodref: case CONSTANT_InterfaceMethodref:
    // Member references and NameAndType entries give the member's name, through nameAndTypeOf.
    case CONSTANT_NameAndType: return memberName(index, cls);
    default: return {};
    }
}

std::string_view memberName(uint16_t index, const RuntimeClass* cls) {
    Entry nat = nameAndTypeOf(cls, index);
    // The first u16 of a NameAndType body is the name index and the second is the descriptor
    // index.
    return nat.body ? utf8Constant(cls, readU16(nat.body)) : std::string_view{};
}

std::string_view memberDescriptor(uint16_t index, const RuntimeClass* cls) {
    Entry nat = nameAndTypeOf(cls, index);
    return nat.body ? utf8Constant(cls, readU16(nat.body + 2)) : std::string_view{};
}

uint16_t memberClassIndexOf(const RuntimeClass* cls, uint16_t index) {
    Entry e = entryOf(cls, index);
    if (e.tag == CONSTANT_Fieldref || e.tag == CONSTANT_Methodref || e.tag == CONSTANT_InterfaceMethodref) {
        // The first u16 of a member reference body is its class index. 0 is returned for other
        // tags, because 0 is never a valid index.
        return readU16(e.body);
    }
    return 0;
}

uint64_t wideConstantOf(const RuntimeClass* cls, uint16_t index) {
    Entry e = entryOf(cls, index);
    if (e.tag != CONSTANT_Long && e.tag != CONSTANT_Double) return 0;
    // The first four bytes form the high word. A non-wide tag also returns 0, which callers cannot
    // tell from a stored zero.
    return uint64_t{readU32(e.body)} << 32 | readU32(e.body + 4);
}

// Built-in array methods keep the name length in their info word.
size_t builtinNameLength(const RuntimeMethod* m) {
    return static_cast<size_t>((m->info & INFO_NAME_LENGTH_MASK) >> INFO_NAME_LENGTH_SHIFT);
}

std::string_view methodName(const RuntimeMethod* m) {
    // Built-in array methods have no owner. Their builtinText holds the name directly followed by
    // the descriptor, and the split point is the name length in info. Example: text
    // "clone()Ljava/lang/Object;" with length 5 gives "clone" and "()Ljava/lang/Object;". The min
    // keeps an oversized length inside the text.
    if (!m->owner) {
        std::string_view text = m->builtinText ? m->builtinText : "";
        return text.substr(0, std::min(text.size(), builtinNameLength(m)));
    }
    return utf8Constant(m->owner, m->nameIndex);
}

std::string_view methodDescriptor(const RuntimeMethod* m) {
    if (!m->owner) {
        std::string_view text = m->builtinText ? m->builtinText : "";
        return text.substr(std::min(text.size(), builtinNameLength(m)));
    }
    return utf8Constant(m->owner, m->descriptorIndex);
}

std::string_view fieldName(const RuntimeField* f, const RuntimeClass* cls) { return utf8Constant(cls, f->nameIndex); }
std::string_view fieldDescriptor(const RuntimeField* f, const RuntimeClass* cls) {
    return utf8Constant(cls, f->descriptorIndex);
}

Slot resolveConstant(RuntimeClass* cls, uint16_t index) {
    auto& cache = resolvedCache();
    auto hit = cache.find(cacheKey(cls, index));
    // A stored 0 would not count as a hit, but 0 is never stored. So constants that resolve to 0,
    // such as Integer 0 or any unsupported tag, are worked out again on each call.
    if (hit != cache.end() && hit->second != 0) return hit->second;

    Slot value = 0;
    Entry e = entryOf(cls, index);
    // Prepared text entries and String constants both become interned strings. Integer and Float
    // give their raw 32 bits. Every other tag gives 0.
    if (e.preparedText) {
        bool ok = true;
        std::string_view text = preparedText(cls, e.poolString, &ok);
        if (ok) value = internText(text);
    } else if (e.tag == CONSTANT_Integer || e.tag == CONSTANT_Float) {
        value = readU32(e.body);
    } else if (e.tag == CONSTANT_String) {
        bool ok = true;
        std::string_view text = utf8Constant(cls, readU16(e.body), &ok);
        if (ok) value = internText(text);
    }
    if (value != 0) cache[cacheKey(cls, index)] = value;
    return value;
}

void forgetResolvedConstants(const RuntimeClass* cls) {
    auto& cache = resolvedCache();
    // Each index from 1 to constantCount − 1 is erased under the class's current id, so this must
    // run while cls->id is still the id the entries were cached under.
    for (uint32_t index = 1; index < cls->constantCount; ++index) cache.erase(cacheKey(cls, static_cast<uint16_t>(index)));
}

}  // namespace kiv
