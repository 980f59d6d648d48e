// Public interface of object memory: handles to storage, allocation of
// objects, arrays and strings, the NativeRootStack and the class tests.
// Everything here runs with the VM lock held. Storage addresses are valid only
// until the next call that may allocate; keep handles, not addresses.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/slot.h"
#include "memory/object_handle.h"
#include "memory/object_heap.h"

namespace kiv {

struct RuntimeClass;

// Element type codes of arrays (4..11 are the JVM's newarray codes).
enum ElementType : uint32_t {
    ELEM_OBJECT = 1,
    ELEM_ARRAY = 2,
    ELEM_BOOLEAN = 4,
    ELEM_CHAR = 5,
    ELEM_FLOAT = 6,
    ELEM_DOUBLE = 7,
    ELEM_BYTE = 8,
    ELEM_SHORT = 9,
    ELEM_INT = 10,
    ELEM_LONG = 11,
};
uint32_t elementSize(uint32_t type);           // 0 for unknown codes
char elementDescriptorLetter(uint32_t type);   // 'L', '[', 'Z', 'C', ...

// Header word flag bits (low two bits of word 0).
constexpr uint32_t FINALIZE_SEEN = 1;
constexpr uint32_t WEAKLY_REFERENCED = 2;

// Array storage: word 0 header, word 1 element type, word 2 length, word 3
// element class id (ELEM_OBJECT) or descriptor id (ELEM_ARRAY), then elements.
constexpr size_t ARRAY_HEADER_BYTES = 16;

// Inline: every field and array access of the interpreter goes through
// these two. A value below FIRST_HANDLE (0 included) wraps to a large index.
inline bool isHandle(uint32_t value) { return value - FIRST_HANDLE < theObjectHeap.entryCount; }
// nullptr for 0, a value that is not a handle or a free entry.
inline uint8_t* storageOf(ObjectHandle handle) {
    if (!isHandle(handle)) return nullptr;
    uint32_t word = handleEntry(theObjectHeap, entryIndexOf(handle))->storage;
    return word ? storageAddress(theObjectHeap, word) : nullptr;
}

// Object and array inspection.
bool isArray(ObjectHandle handle);
RuntimeClass* classOf(ObjectHandle handle);         // nullptr for arrays
uint32_t arrayLength(ObjectHandle array);
uint32_t arrayElementType(ObjectHandle array);
uint8_t* arrayElements(ObjectHandle array);          // address of element 0
RuntimeClass* arrayElementClass(ObjectHandle array); // ELEM_OBJECT arrays, may be nullptr
std::string_view arrayElementDescriptor(ObjectHandle array);  // ELEM_ARRAY arrays: e.g. "[I"
inline Slot* objectSlots(uint8_t* storage) { return reinterpret_cast<Slot*>(storage + 4); }

// Allocation; each returns 0 after raising an exception (or, for sizes below 1, without one).
ObjectHandle allocateStorage(int64_t size, bool forOutOfMemoryError);
ObjectHandle newObject(RuntimeClass* cls);
ObjectHandle newArray(int32_t length, uint32_t type);
ObjectHandle newObjectArray(RuntimeClass* elementClass, int32_t length);
// `descriptor` is the element descriptor ("[I" for new int[2][3]); an "L"
// element class is looked up on behalf of `requester` (its class loader)
// when given.
ObjectHandle newMultiArray(int dimensions, std::string_view descriptor, const int32_t* counts,
                           const RuntimeClass* requester = nullptr);

// Descriptor ids: ELEM_ARRAY arrays record their element descriptor by id.
uint32_t descriptorId(std::string_view descriptor);
std::string_view descriptorById(uint32_t id);

// NativeRootStack: handles natives keep alive across allocations.
int pushRoot(uint32_t value);   // 0, or -1 after raising VirtualMachineError
uint32_t popRoot();             // the value, or (uint32_t)-1 after raising
// Pops and pushes in one scope.
class RootScope {
public:
    explicit RootScope(ObjectHandle h) { ok_ = pushRoot(h) == 0; }
    ~RootScope() { if (ok_) popRoot(); }
    RootScope(const RootScope&) = delete;
    RootScope& operator=(const RootScope&) = delete;
    bool ok() const { return ok_; }
private:
    bool ok_;
};

// Strings (java/lang/String: slot 0 `chars` [C, slot 1 `interned` Z).
ObjectHandle newString(int32_t count, const uint16_t* chars);
ObjectHandle newStringUtf8(const uint8_t* bytes, size_t count);
inline ObjectHandle newStringUtf8(std::string_view s) {
    return newStringUtf8(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}
ObjectHandle newStringLatin1(const uint8_t* bytes, size_t count);
uint32_t stringLength(ObjectHandle string);
const uint16_t* stringChars(ObjectHandle string);   // valid until the next allocation
std::string stringToUtf8(ObjectHandle string);      // modified UTF-8 (char 0 as C0 80)
std::string stringToLatin1(ObjectHandle string);    // each char truncated to its low byte
ObjectHandle internString(ObjectHandle string);
ObjectHandle internUtf8(const uint8_t* bytes, size_t count);
uint32_t stringHashUtf8(const uint8_t* bytes, size_t count);
uint32_t stringHashChars(const uint16_t* chars, size_t count);

// Class tests.
bool isAssignable(RuntimeClass* from, RuntimeClass* to);
bool canStoreElement(ObjectHandle array, ObjectHandle object);

}  // namespace kiv
