// Making Strings and reading their text. A String is an ordinary object of
// the library class; its text lives in its own char[] in slot 0.
#include "memory/strings.h"

#include <cstring>
#include <vector>

#include "classload/class_lookup.h"
#include "memory/array_layout.h"
#include "memory/modified_utf8.h"
#include "memory/object_heap.h"
#include "memory/objects.h"

namespace kiv {

namespace {

// This is set once java/lang/String is found with room for its chars and interned slots. It stays
// nullptr until then.
RuntimeClass* cachedStringClass = nullptr;
// This flag guards against re-entry. Strings made while String itself loads get nullptr here
// instead of starting a second lookup.
bool lookingUpStringClass = false;

// Bytes handed in from the heap itself (a byte[]'s elements) would move if
// the allocation below collected; they are copied out first.
const uint8_t* stableBytes(const uint8_t* bytes, size_t count, std::vector<uint8_t>& copy) {
    // A null pointer, or bytes outside the heap, are returned as they are. The copy lives in the
    // caller's vector, so that vector must outlive every use of the result.
    if (!bytes || !pointsIntoHeap(bytes)) return bytes;
    copy.assign(bytes, bytes + count);
    return copy.data();
}

// The char[] first, parked on the NativeRootStack while the String object is
// made, then stored in the String's chars slot.
ObjectHandle makeString(int32_t count, uint16_t** chars) {
    RuntimeClass* cls = stringClass();
    if (!cls) return NULL_HANDLE;
    // A negative count gives an empty char[]. The array is rooted so that the String's allocation,
    // which may collect, cannot free it.
    ObjectHandle array = newArray(count < 0 ? 0 : count, ELEM_CHAR);
    if (array == NULL_HANDLE || pushRoot(array) != 0) return NULL_HANDLE;
    ObjectHandle string = newObject(cls);
    // The root is popped before the store. Nothing allocates in between, so the chars slot is
    // filled before the array could be collected.
    popRoot();
    if (string == NULL_HANDLE) return NULL_HANDLE;
    objectSlots(storageOf(string))[STRING_CHARS_SLOT] = array;
    // The address is taken after both allocations because a collection moves storage. It is valid
    // only until the next allocation.
    if (chars) *chars = reinterpret_cast<uint16_t*>(arrayElements(array));
    return string;
}

}  // namespace

RuntimeClass* stringClass() {
    if (!cachedStringClass && !lookingUpStringClass) {
        // Loading String may itself make strings; those find no class yet.
        lookingUpStringClass = true;
        RuntimeClass* cls = findClass("java/lang/String");
        lookingUpStringClass = false;
        // A class with fewer than two instance slots has no room for the chars and interned slots.
        // It is not cached, and the next call looks it up again.
        if (cls && cls->instanceSlots >= 2) cachedStringClass = cls;
    }
    return cachedStringClass;
}

void setStringClass(RuntimeClass* cls) { cachedStringClass = cls && cls->instanceSlots >= 2 ? cls : nullptr; }

ObjectHandle newStringForFilling(int32_t count, uint16_t** chars) { return makeString(count, chars); }

ObjectHandle newString(int32_t count, const uint16_t* chars) {
    if (count < 0) count = 0;
    std::vector<uint16_t> copy;
    // Chars that live in the heap are copied out first, because makeString may collect and move
    // them.
    if (chars && pointsIntoHeap(chars)) {
        copy.assign(chars, chars + count);
        chars = copy.data();
    }
    uint16_t* dest = nullptr;
    ObjectHandle string = makeString(count, &dest);
    // With null chars or a zero count, the String keeps its zero-filled chars.
    if (string != NULL_HANDLE && chars && count) std::memcpy(dest, chars, sizeof(uint16_t) * count);
    return string;
}

ObjectHandle newStringUtf8(const uint8_t* bytes, size_t count) {
    std::vector<uint8_t> copy;
    bytes = stableBytes(bytes, count, copy);
    if (!bytes) count = 0;
    // Counting first sizes the char[] exactly. A text of more than INT32_MAX chars cannot become a
    // String.
    size_t chars = countModifiedUtf8Chars(bytes, count);
    if (chars > INT32_MAX) return NULL_HANDLE;
    uint16_t* dest = nullptr;
    ObjectHandle string = makeString(static_cast<int32_t>(chars), &dest);
    if (string != NULL_HANDLE) decodeModifiedUtf8Text(bytes, count, dest);
    return string;
}

ObjectHandle newStringLatin1(const uint8_t* bytes, size_t count) {
    std::vector<uint8_t> copy;
    bytes = stableBytes(bytes, count, copy);
    // A null pointer, or more than INT32_MAX bytes, gives an empty String rather than 0.
    if (!bytes || count > INT32_MAX) count = 0;
    uint16_t* dest = nullptr;
    ObjectHandle string = makeString(static_cast<int32_t>(count), &dest);
    if (string != NULL_HANDLE)
        for (size_t i = 0; i < count; ++i) dest[i] = bytes[i];
    return string;
}

ObjectHandle newStringLatin1(const char* text) {
    return newStringLatin1(reinterpret_cast<const uint8_t*>(text), text ? std::strlen(text) : 0);
}

ObjectHandle stringCharsArray(ObjectHandle string) {
    uint8_t* s = storageOf(string);
    // Array handles are refused here. For any other object, slot 0 is accepted only when it holds
    // a char[].
    if (!s || headerWord(s) <= 3) return NULL_HANDLE;
    ObjectHandle array = objectSlots(s)[STRING_CHARS_SLOT];
    return arrayElementType(array) == ELEM_CHAR ? array : NULL_HANDLE;
}

// The result is 0 when there is no chars array, because arrayLength returns 0 for it.
uint32_t stringLength(ObjectHandle string) { return arrayLength(stringCharsArray(string)); }

const uint16_t* stringChars(ObjectHandle string) {
    ObjectHandle array = stringCharsArray(string);
    return array ? reinterpret_cast<const uint16_t*>(arrayElements(array)) : nullptr;
}

ObjectHandle copyString(ObjectHandle string) {
    if (stringCharsArray(string) == NULL_HANDLE) return NULL_HANDLE;
    uint32_t length = stringLength(string);
    // The source is rooted so that allocating the copy cannot free it.
    if (pushRoot(string) != 0) return NULL_HANDLE;
    uint16_t* dest = nullptr;
    ObjectHandle copy = makeString(static_cast<int32_t>(length), &dest);
    popRoot();
    // The source is looked up again: the allocations may have moved it.
    if (copy != NULL_HANDLE && length) std::memcpy(dest, stringChars(string), sizeof(uint16_t) * length);
    return copy;
}

std::string stringToUtf8(ObjectHandle string) {
    return encodeModifiedUtf8(stringChars(string), stringLength(string));
}

std::string stringToLatin1(ObjectHandle string) {
    const uint16_t* chars = stringChars(string);
    std::string out(stringLength(string), '\0');
    // Only the low byte of each char is kept; for example, U+20AC becomes 0xAC. A String without
    // chars has length 0, so the loop never reads through the null pointer.
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(chars[i] & 0xFF);
    return out;
}

void dotClassName(ObjectHandle string) {
    uint16_t* chars = const_cast<uint16_t*>(stringChars(string));
    uint32_t length = stringLength(string);
    // This writes into the String's own char[] in place, so "java/lang/Object" becomes
    // "java.lang.Object" for every holder of that String.
    for (uint32_t i = 0; i < length; ++i)
        if (chars[i] == '/') chars[i] = '.';
}

ObjectHandle newStringArray(const char* const* texts, size_t count) {
    if (count > INT32_MAX) return NULL_HANDLE;
    ObjectHandle array = newObjectArray(stringClass(), static_cast<int32_t>(count));
    // The array stays rooted for the whole loop, because each newStringUtf8 call may collect.
    if (array == NULL_HANDLE || pushRoot(array) != 0) return NULL_HANDLE;
    for (size_t i = 0; i < count && texts[i]; ++i) {
        ObjectHandle string = newStringUtf8(std::string_view(texts[i]));
        if (string == NULL_HANDLE) break;
        // The elements' address is fetched again on every pass, because the string's allocation
        // may have moved the array.
        reinterpret_cast<Slot*>(arrayElements(array))[i] = string;
    }
    popRoot();
    return array;
}

}  // namespace kiv

