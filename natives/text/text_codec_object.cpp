// Native of kiv/io/TextCodecObject: converts a char[] range to bytes appended
// to a kiv/util/ByteArray, or a byte[] range to chars appended to a
// kiv/util/CharArray, keeping the converter state in the object's fields.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/text/array_ranges.h"
#include "natives/text/stream_codecs.h"

namespace kiv::natives {

namespace {

// Appends `count` elements of `size` bytes to the holder's `data`/`length`,
// growing `data` as the library's arrays grow (by size + 1, at most 100000,
// or to what is needed).
bool appendToHolder(ObjectHandle holder, uint32_t type, const void* elements, size_t count, size_t size) {
    // A null handle, an array, or an object lacking either field raises NullPointerException
    // before any field is read.
    if (!holder || !storageOf(holder) || isArray(holder) || !fieldSlot(holder, "data") || !fieldSlot(holder, "length")) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    ObjectHandle data = readField(holder, "data");
    auto length = static_cast<int32_t>(readField(holder, "length"));
    int64_t capacity = 0;
    if (data) {
        // The used part must fit inside `data`: rangeElements fails when `data` is shorter than
        // `length` or holds another element type, and a negative `length` fails too.
        if (!text::rangeElements(data, type, 0, std::max(length, 0)) || length < 0) {
            throwException("java/lang/ArrayIndexOutOfBoundsException");
            return false;
        }
        capacity = arrayLength(data);
    } else if (length != 0) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    }
    int64_t need = int64_t{length} + static_cast<int64_t>(count);
    // Checked before any allocation, so an append that would pass the array size limit changes
    // neither field.
    if (need > 0x7FFFFFF0) {
        throwException("java/lang/OutOfMemoryError");
        return false;
    }
    if (need > capacity) {
        // Growth adds capacity + 1 elements, at most 100000, or reaches `need` when that is more.
        // Example: capacity 10, length 10, count 3 gives need 13, and the new size is max(13, 10 +
        // 11) = 21.
        int64_t grown = std::max(need, capacity + std::min<int64_t>(capacity + 1, 100000));
        grown = std::min<int64_t>(grown, 0x7FFFFFF0);
        ObjectHandle bigger = newArray(static_cast<int32_t>(grown), type);
        // When allocation fails, the holder keeps its old `data` and `length`.
        if (!bigger) return false;
        // Only the first `length` elements are copied; the rest of the new array stays as newArray
        // made it.
        if (data && length > 0) std::memcpy(arrayElements(bigger), arrayElements(data), static_cast<size_t>(length) * size);
        writeField(holder, "data", bigger);
        data = bigger;
    }
    if (count > 0) std::memcpy(arrayElements(data) + static_cast<size_t>(length) * size, elements, count * size);
    // `length` is written only after the copy, so the holder never counts elements that are not
    // yet stored.
    writeField(holder, "length", static_cast<Slot>(need));
    return true;
}

}  // namespace

// this.encodeDecode(codec, encode, source, offset, length, end, dest, flags)
Slot textCodecEncodeDecode(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    int32_t codec = argInt(args, 1);
    bool encode = argBool(args, 2);
    ObjectHandle source = argObject(args, 3), dest = argObject(args, 7);
    int32_t offset = argInt(args, 4), length = argInt(args, 5), flags = argInt(args, 8);
    bool end = argBool(args, 6);
    // The codec number is checked before the source range is looked at.
    if (codec < text::UTF8_CODEC || codec > text::UTF16_CODEC) {
        throwException("java/io/IOException", "Unknown encoding!");
        return 0;
    }
    uint8_t* elements = nullptr;
    // A zero length skips the range check, so a null source is accepted; the codec still runs on
    // empty input, so a call with `end` set can still finish or reject pending state.
    if (length != 0) {
        elements = text::checkedRange(source, encode ? ELEM_CHAR : ELEM_BYTE, offset, length);
        if (!elements) return 0;
    }
    // Encoding and decoding keep separate state pairs, so one object can convert in both
    // directions.
    const char* oneField = encode ? "encodeByteOne" : "byteOne";
    const char* twoField = encode ? "encodeByteTwo" : "byteTwo";
    if (!self || !fieldSlot(self, oneField) || !fieldSlot(self, twoField)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    text::CodecState state{static_cast<int32_t>(readField(self, oneField)), static_cast<int32_t>(readField(self, twoField))};
    bool ok;
    if (encode) {
        std::u16string chars;
        if (elements) chars.assign(reinterpret_cast<const char16_t*>(elements) + offset, static_cast<size_t>(length));
        std::string bytes;
        text::encodeText(codec, flags, chars.data(), chars.size(), state, bytes);
        ok = appendToHolder(dest, ELEM_BYTE, bytes.data(), bytes.size(), 1);
    } else {
        std::vector<uint8_t> bytes;
        if (elements) bytes.assign(elements + offset, elements + offset + length);
        std::u16string chars;
        // On failure the state is unspecified, so the method returns before the write-back and the
        // object's fields keep their previous values.
        if (!text::decodeText(codec, flags, bytes.data(), bytes.size(), end, state, chars)) {
            throwException("java/io/IOException", "Bad Encoded data.");
            return 0;
        }
        ok = appendToHolder(dest, ELEM_CHAR, chars.data(), chars.size(), 2);
    }
    // The state is written back only after the append succeeded, so a failed append leaves the
    // object in its state from before the call.
    if (!ok) return 0;
    writeField(self, oneField, static_cast<Slot>(state.one));
    writeField(self, twoField, static_cast<Slot>(state.two));
    // The result is always 0; the output goes only through `dest` and the state fields.
    return 0;
}

}  // namespace kiv::natives
