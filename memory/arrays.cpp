// Array element types and array allocation.
#include "classload/class_lookup.h"
#include "memory/array_layout.h"
#include "memory/objects.h"

namespace kiv {

namespace {

struct ElementInfo {
    uint32_t size;
    char letter;
};

// Indexed by type code; codes without an entry have size 0 and no letter.
constexpr ElementInfo ELEMENT_INFO[] = {
    {0, 0},   {4, 'L'}, {4, '['}, {0, 0},   {1, 'Z'}, {2, 'C'},
    {4, 'F'}, {8, 'D'}, {1, 'B'}, {2, 'S'}, {4, 'I'}, {8, 'J'},
};
// Twelve type codes have entries; elementSize and elementDescriptorLetter answer 0 for any code at
// or above this count instead of reading past the table.
constexpr uint32_t ELEMENT_CODES = sizeof ELEMENT_INFO / sizeof ELEMENT_INFO[0];

}  // namespace

uint32_t elementSize(uint32_t type) { return type < ELEMENT_CODES ? ELEMENT_INFO[type].size : 0; }
char elementDescriptorLetter(uint32_t type) { return type < ELEMENT_CODES ? ELEMENT_INFO[type].letter : 0; }

// Scans the codes in ascending order and returns the first whose letter matches, e.g. 'I' gives 10
// and 'J' gives 11.
uint32_t elementTypeForLetter(char letter) {
    for (uint32_t type = 1; type < ELEMENT_CODES; ++type)
        if (ELEMENT_INFO[type].letter == letter) return type;
    return 0;
}

// Only the type and length words are written here; word 3 is filled by newObjectArray or
// newMultiArray. For 3 chars (size 2), the storage is (6 + 19) & ~3 = 24 bytes.
ObjectHandle newArray(int32_t length, uint32_t type) {
    if (length < 0) return NULL_HANDLE;   // the caller raises NegativeArraySizeException
    ObjectHandle array = allocateStorage(arrayStorageSize(length, type), false);
    if (array == NULL_HANDLE) return NULL_HANDLE;
    uint8_t* s = storageOf(array);
    setArrayWord(s, ARRAY_TYPE_WORD, type);
    setArrayWord(s, ARRAY_LENGTH_WORD, static_cast<uint32_t>(length));
    return array;
}

ObjectHandle newObjectArray(RuntimeClass* elementClass, int32_t length) {
    if (!elementClass) return NULL_HANDLE;
    ObjectHandle array = newArray(length, ELEM_OBJECT);
    if (array != NULL_HANDLE) setArrayWord(storageOf(array), ARRAY_ELEMENT_WORD, elementClass->id);
    return array;
}

ObjectHandle newMultiArray(int dimensions, std::string_view descriptor, const int32_t* counts,
                           const RuntimeClass* requester) {
    if (dimensions < 1 || descriptor.empty() || !counts) return NULL_HANDLE;
    const uint32_t type = elementTypeForLetter(descriptor[0]);
    if (type == ELEM_OBJECT) {
        size_t end = descriptor.find(';');
        // For "Ljava/lang/String;" the ';' is at 17, so the name is the 16 characters after 'L'. A
        // class element ends the dimensions, so only counts[0] is used.
        std::string_view name = descriptor.substr(1, end == std::string_view::npos ? end : end - 1);
        return newObjectArray(findClassOrThrowFor(name, requester), counts[0]);
    }
    if (type == 0) return NULL_HANDLE;
    ObjectHandle array = newArray(counts[0], type);
    // A primitive letter is the innermost level. With dimensions 2 and "[I", the outer array gets
    // ELEM_ARRAY and the id of "[I", and each row is newMultiArray(1, "I", counts + 1).
    if (array == NULL_HANDLE || type != ELEM_ARRAY) return array;
    setArrayWord(storageOf(array), ARRAY_ELEMENT_WORD, descriptorId(descriptor));
    if (dimensions == 1) return array;

    // The rows are made while the outer array holds only some of them, so it
    // stays on the NativeRootStack until every row is stored.
    if (pushRoot(array) != 0) return NULL_HANDLE;
    for (int32_t i = 0; i < counts[0]; ++i) {
        ObjectHandle row = newMultiArray(dimensions - 1, descriptor.substr(1), counts + 1, requester);
        if (row == NULL_HANDLE) {
            popRoot();
            return NULL_HANDLE;
        }
        // Storage is fetched again for each row because making the row may collect and move the
        // outer array, while its handle stays the same.
        Slot* elements = reinterpret_cast<Slot*>(storageOf(array) + ARRAY_HEADER_BYTES);
        elements[i] = row;
    }
    popRoot();
    return array;
}

}  // namespace kiv
