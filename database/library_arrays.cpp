/*
 * Copies between library array objects (a holder with data and length fields, plus growSize for
 * ints) and C++ vectors. dataOf checks a holder and its data array and raises the Java exception
 * when a check fails. The load functions copy out of the holder, and storeIntArray writes an
 * IntList back. appendToByteArray grows the byte data by the rule IntList::grow applies when
 * growSize is not positive, then appends the chunks.
 */
#include "database/library_arrays.h"

#include <algorithm>
#include <cstring>

#include "engine/exceptions.h"
#include "engine/object_fields.h"
#include "memory/objects.h"

namespace kiv::database {

namespace {

// The data array of a library array object when it has the element type
// and holds at least `length` elements; 0 (and false) otherwise.
bool dataOf(ObjectHandle holder, uint32_t type, ObjectHandle* data, int32_t* length) {
    // A missing holder, or an array passed where the holder object belongs, counts as null.
    if (!storageOf(holder) || isArray(holder)) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    *data = readField(holder, "data");
    *length = static_cast<int32_t>(readField(holder, "length"));
    // A null data array is accepted only with length 0; otherwise the array must have the element
    // type and at least length elements.
    bool fits = *length >= 0 && (*data == 0 ? *length == 0
                                            : storageOf(*data) && isArray(*data) &&
                                                  arrayElementType(*data) == type &&
                                                  static_cast<uint32_t>(*length) <= arrayLength(*data));
    if (!fits) throwException("java/lang/ArrayIndexOutOfBoundsException");
    return fits;
}

}  // namespace

bool loadIntArray(ObjectHandle intArray, IntList& list) {
    ObjectHandle data = 0;
    int32_t length = 0;
    if (!dataOf(intArray, ELEM_INT, &data, &length)) return false;
    list.length = length;
    list.growSize = static_cast<int32_t>(readField(intArray, "growSize"));
    // The whole data array is copied, not just length ints, so grow sees the real capacity and
    // storeIntArray can keep the same array.
    list.data.assign(data ? arrayLength(data) : 0, 0);
    if (data && !list.data.empty())
        std::memcpy(list.data.data(), arrayElements(data), list.data.size() * sizeof(int32_t));
    return true;
}

bool storeIntArray(ObjectHandle intArray, const IntList& list) {
    RootScope keep(intArray);
    ObjectHandle data = readField(intArray, "data");
    uint32_t have = data && storageOf(data) ? arrayLength(data) : 0;
    // A new array is made only when the size differs, as after a grow that reallocated; otherwise
    // the ints are written into the existing array.
    if (!data || have != list.data.size()) {
        data = newArray(static_cast<int32_t>(list.data.size()), ELEM_INT);
        if (!data) {
            if (!PendingException) throwException("java/lang/OutOfMemoryError");
            return false;
        }
        if (!writeField(intArray, "data", data)) return false;
    }
    if (!list.data.empty())
        std::memcpy(arrayElements(data), list.data.data(), list.data.size() * sizeof(int32_t));
    return writeField(intArray, "length", static_cast<Slot>(list.length));
}

bool loadByteArray(ObjectHandle byteArray, std::vector<uint8_t>& bytes) {
    ObjectHandle data = 0;
    int32_t length = 0;
    if (!dataOf(byteArray, ELEM_BYTE, &data, &length)) return false;
    // Only the first length bytes are copied, unlike loadIntArray.
    bytes.assign(static_cast<size_t>(length), 0);
    if (length > 0) std::memcpy(bytes.data(), arrayElements(data), bytes.size());
    return true;
}

bool appendToByteArray(ObjectHandle byteArray, const std::vector<std::vector<uint8_t>>& chunks) {
    ObjectHandle data = 0;
    int32_t length = 0;
    if (!dataOf(byteArray, ELEM_BYTE, &data, &length)) return false;
    int64_t capacity = data ? arrayLength(data) : 0;
    int64_t n = length;
    for (const std::vector<uint8_t>& chunk : chunks) {
        auto k = static_cast<int64_t>(chunk.size());
        // Replays the growth chunk by chunk. Length 10 in a 10-byte array with chunks of 5 and 3
        // grows to 10 + max(5, 11) = 21 on the first chunk, and the second chunk fits, so a single
        // array of 21 bytes is allocated.
        if (capacity < n + k) capacity = n + std::max(k, std::min(n + 1, int64_t{100000}));
        n += k;
    }
    if (capacity > INT32_MAX) {
        throwException("java/lang/OutOfMemoryError");
        return false;
    }
    RootScope keep(byteArray);
    if (!data || capacity != arrayLength(data)) {
        ObjectHandle bigger = newArray(static_cast<int32_t>(capacity), ELEM_BYTE);
        if (!bigger) {
            if (!PendingException) throwException("java/lang/OutOfMemoryError");
            return false;
        }
        data = readField(byteArray, "data");
        if (data && length > 0) std::memcpy(arrayElements(bigger), arrayElements(data), static_cast<size_t>(length));
        if (!writeField(byteArray, "data", bigger)) return false;
        data = bigger;
    }
    // The chunks go after the existing length bytes, in order, and length becomes the total n.
    uint8_t* out = arrayElements(data) + length;
    for (const std::vector<uint8_t>& chunk : chunks) {
        if (!chunk.empty()) std::memcpy(out, chunk.data(), chunk.size());
        out += chunk.size();
    }
    return writeField(byteArray, "length", static_cast<Slot>(n));
}

}  // namespace kiv::database
