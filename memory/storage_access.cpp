// From handles to storage, and reading the header words of objects and arrays.
#include "classload/class_lookup.h"
#include "memory/array_layout.h"
#include "memory/object_heap.h"
#include "memory/objects.h"

namespace kiv {

// A header word of 3 or less marks an array: only the two low flag bits can be set, with no class
// id above them.
bool isArray(ObjectHandle handle) {
    uint8_t* s = storageOf(handle);
    return s && headerWord(s) <= 3;
}

RuntimeClass* classOf(ObjectHandle handle) {
    uint8_t* s = storageOf(handle);
    if (!s || headerWord(s) <= 3) return nullptr;
    // Objects keep their class's registry id above the two low bits. For example, header 22 gives
    // id 5, with flag bits 2.
    return classByRegistryId(headerWord(s) >> 2);
}

uint32_t arrayLength(ObjectHandle array) {
    uint8_t* s = storageOf(array);
    // This accessor and the ones below return 0, nullptr or an empty view for a handle without
    // storage or of the wrong kind, instead of reading another layout's words.
    return s && headerWord(s) <= 3 ? arrayWord(s, ARRAY_LENGTH_WORD) : 0;
}

uint32_t arrayElementType(ObjectHandle array) {
    uint8_t* s = storageOf(array);
    return s && headerWord(s) <= 3 ? arrayWord(s, ARRAY_TYPE_WORD) : 0;
}

uint8_t* arrayElements(ObjectHandle array) {
    uint8_t* s = storageOf(array);
    return s && headerWord(s) <= 3 ? s + ARRAY_HEADER_BYTES : nullptr;
}

RuntimeClass* arrayElementClass(ObjectHandle array) {
    uint8_t* s = storageOf(array);
    if (!s || headerWord(s) > 3 || arrayWord(s, ARRAY_TYPE_WORD) != ELEM_OBJECT) return nullptr;
    uint32_t id = arrayWord(s, ARRAY_ELEMENT_WORD);
    // An element word of 0 names no class and gives nullptr.
    return id ? classByRegistryId(id) : nullptr;
}

std::string_view arrayElementDescriptor(ObjectHandle array) {
    uint8_t* s = storageOf(array);
    // Only arrays whose elements are themselves arrays keep a descriptor id in the element word.
    if (!s || headerWord(s) > 3 || arrayWord(s, ARRAY_TYPE_WORD) != ELEM_ARRAY) return {};
    return descriptorById(arrayWord(s, ARRAY_ELEMENT_WORD));
}

}  // namespace kiv
