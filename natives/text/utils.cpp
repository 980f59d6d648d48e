// Natives of kiv/util/Utils, kiv/util/IntArray and kiv/io/TextReader: string
// hashes, modified UTF-8 sizes and conversions, and searches and fills over
// array ranges. Every range is checked, also where callers are trusted to
// pass good ones, so a bad argument raises instead of reading outside the array.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/modified_utf8.h"
#include "memory/objects.h"
#include "natives/text/array_ranges.h"

namespace kiv::natives {

using text::checkedRange;

namespace {

// The byte count is ORed into the low bits under the sum shifted by 6. Example: bytes {1, 2} give
// 2 | (3 << 6) = 194. Counts of 64 or more overlap the sum bits.
uint32_t hashOfBytes(const uint8_t* bytes, size_t count) {
    uint32_t sum = 0;
    for (size_t i = 0; i < count; ++i) sum += bytes[i];
    return static_cast<uint32_t>(count) | (sum << 6);
}

// Modified UTF-8 size: char 0 takes two bytes, and each surrogate is counted alone as three bytes.
// Example: 'A', U+00E9, U+4E2D give 1 + 2 + 3 = 6.
size_t utf8Size(const uint16_t* chars, int32_t length) {
    size_t n = 0;
    for (int32_t i = 0; i < length; ++i) n += chars[i] == 0 ? 2 : chars[i] < 0x80 ? 1 : chars[i] < 0x800 ? 2 : 3;
    return n;
}

}  // namespace

// A null array yields 0 without an exception; a range rejected by checkedRange also yields 0.
Slot utilsMakeHashCodeBytes(Slot* args) {
    ObjectHandle array = argObject(args, 0);
    if (!array) return 0;
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* elements = checkedRange(array, ELEM_BYTE, offset, length);
    return elements ? hashOfBytes(elements + offset, static_cast<size_t>(length)) : 0;
}

// The chars' bytes in memory order, low byte first.
Slot utilsMakeHashCodeChars(Slot* args) {
    ObjectHandle array = argObject(args, 0);
    if (!array) return 0;
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* elements = checkedRange(array, ELEM_CHAR, offset, length);
    if (!elements) return 0;
    const uint16_t* chars = text::charsAt(elements, offset);
    uint32_t sum = 0;
    for (int32_t i = 0; i < length; ++i) sum += (chars[i] & 0xFFu) + (chars[i] >> 8);
    return (2 * static_cast<uint32_t>(length)) | (sum << 6);
}

// The result is the char count that countModifiedUtf8Chars reports for the byte range, not a byte
// size.
Slot utilsSizeofUtf8Bytes(Slot* args) {
    ObjectHandle array = argObject(args, 0);
    if (!array) return 0;
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* elements = checkedRange(array, ELEM_BYTE, offset, length);
    return elements ? static_cast<Slot>(countModifiedUtf8Chars(elements + offset, static_cast<size_t>(length))) : 0;
}

// A null array goes to checkedRange here, where the other hashes and sizes return 0 for it first.
Slot utilsSizeofUtf8Chars(Slot* args) {
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* elements = checkedRange(argObject(args, 0), ELEM_CHAR, offset, length);
    return elements ? static_cast<Slot>(utf8Size(text::charsAt(elements, offset), length)) : 0;
}

// encodeJavaUtf8String(chars, offset, length, dest, destOffset): the byte count.
Slot utilsEncodeUtf8(Slot* args) {
    ObjectHandle chars = argObject(args, 0), dest = argObject(args, 3);
    int32_t offset = argInt(args, 1), length = argInt(args, 2), destOffset = argInt(args, 4);
    if (!chars || !dest) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    // The destination range is checked only after encoding, against the encoded size, so a
    // destination that is too short gets nothing written.
    uint8_t* source = checkedRange(chars, ELEM_CHAR, offset, length);
    if (!source) return 0;
    std::string bytes = encodeModifiedUtf8(text::charsAt(source, offset), static_cast<size_t>(length));
    uint8_t* out = checkedRange(dest, ELEM_BYTE, destOffset, static_cast<int32_t>(bytes.size()));
    if (!out) return 0;
    std::memcpy(out + destOffset, bytes.data(), bytes.size());
    return static_cast<Slot>(bytes.size());
}

// decodeJavaUtf8String(bytes, offset, length, dest, destOffset): dest, or a
// new char[] of destOffset + count chars when dest is null or too short.
Slot utilsDecodeUtf8(Slot* args) {
    ObjectHandle bytes = argObject(args, 0), dest = argObject(args, 3);
    int32_t offset = argInt(args, 1), length = argInt(args, 2), destOffset = argInt(args, 4);
    // A null byte array returns null without an exception.
    if (!bytes) return 0;
    uint8_t* source = checkedRange(bytes, ELEM_BYTE, offset, length);
    if (!source) return 0;
    // Rejected here because the fallback below allocates a new array and writes at destOffset,
    // which a failed range check on dest would not catch.
    if (destOffset < 0) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    std::vector<uint8_t> copy(source + offset, source + offset + length);
    size_t count = countModifiedUtf8Chars(copy.data(), copy.size());
    int64_t need = int64_t{destOffset} + static_cast<int64_t>(count);
    if (need > 0x7FFFFFFF) {
        throwException("java/lang/OutOfMemoryError");
        return 0;
    }
    // A null, too short or non-char dest is replaced by a fresh array of destOffset + count chars,
    // whose first destOffset chars stay zero and whose old contents are not copied. Example:
    // destOffset 3 and 5 decoded chars give a char[8] filled at 3..7.
    if (!text::rangeElements(dest, ELEM_CHAR, destOffset, static_cast<int32_t>(count))) {
        dest = newArray(static_cast<int32_t>(need), ELEM_CHAR);
        if (!dest) return 0;
    }
    auto* out = reinterpret_cast<uint16_t*>(arrayElements(dest)) + destOffset;
    decodeModifiedUtf8Text(copy.data(), copy.size(), out);
    return dest;
}

// readInt(bytes, offset, length): big-endian value of the bytes.
Slot utilsReadInt(Slot* args) {
    ObjectHandle bytes = argObject(args, 0);
    if (!bytes) return 0;
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* elements = checkedRange(bytes, ELEM_BYTE, offset, length);
    if (!elements) return 0;
    uint32_t v = 0;
    // Example: bytes {1, 2, 3} give 0x010203. With more than four bytes, only the last four remain
    // because earlier ones are shifted out.
    for (int32_t i = 0; i < length; ++i) v = (v << 8) | elements[offset + i];
    return v;
}

// indexOf(array, value, start, end, backwards) over any primitive array.
Slot utilsIndexOf(Slot* args) {
    ObjectHandle array = argObject(args, 0);
    auto value = static_cast<uint64_t>(argLong(args, 1));
    int32_t start = argInt(args, 3), end = argInt(args, 4);
    bool backwards = argBool(args, 5);
    if (!array || !storageOf(array)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (!isArray(array)) {
        throwException("java/lang/IllegalArgumentException");
        return 0;
    }
    uint32_t type = arrayElementType(array);
    // Reference arrays never match.
    if (type == ELEM_OBJECT || type == ELEM_ARRAY) return static_cast<Slot>(-1);
    // `end` is clamped to the array length here; the forward loop clamps `start` to 0.
    end = static_cast<int32_t>(std::min<int64_t>(end, arrayLength(array)));
    const uint8_t* e = arrayElements(array);
    double asDouble;
    // For double and float arrays the long argument carries the double's bits. The float case
    // compares against that double converted to float.
    std::memcpy(&asDouble, &value, sizeof asDouble);
    // Elements of long and double arrays are only 4-byte aligned in the heap:
    // every element is read with memcpy.
    auto element = [e](auto zero, int32_t i) {
        decltype(zero) v;
        std::memcpy(&v, e + static_cast<size_t>(i) * sizeof v, sizeof v);
        return v;
    };
    auto matches = [&](int32_t i) {
        switch (type) {
        case ELEM_CHAR:
        case ELEM_SHORT: return element(uint16_t{}, i) == static_cast<uint16_t>(value);
        case ELEM_INT: return element(uint32_t{}, i) == static_cast<uint32_t>(value);
        case ELEM_LONG: return element(uint64_t{}, i) == value;
        case ELEM_BYTE: return e[i] == static_cast<uint8_t>(value);
        // Any non-zero low byte of the value matches any non-zero element.
        case ELEM_BOOLEAN: return (e[i] != 0) == ((value & 0xFF) != 0);
        case ELEM_DOUBLE: return element(double{}, i) == asDouble;
        case ELEM_FLOAT: return element(float{}, i) == static_cast<float>(asDouble);
        default: return false;
        }
    };
    if (!backwards) {
        for (int32_t i = std::max(start, 0); i < end; ++i)
            if (matches(i)) return static_cast<Slot>(i);
    } else {
        // The backward search scans end - 1 down to start inclusive; a start at or past end checks
        // only the last element, and a negative start searches nothing. Example: start 2, end 5
        // checks 4, 3, 2.
        if (start >= end) start = end - 1;
        for (int32_t i = end - 1; i >= start && start >= 0; --i)
            if (matches(i)) return static_cast<Slot>(i);
    }
    return static_cast<Slot>(-1);
}

// nativeZero(array, offset, length): zero-fills elements of any array.
Slot utilsNativeZero(Slot* args) {
    ObjectHandle array = argObject(args, 0);
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    if (!array || !storageOf(array)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (!isArray(array)) {
        throwException("java/lang/IllegalArgumentException");
        return 0;
    }
    uint32_t type = arrayElementType(array);
    uint8_t* e = checkedRange(array, type, offset, length);
    if (!e) return 0;
    // Reference elements are cleared as handles, so the fill covers whole handle slots.
    size_t size = type == ELEM_OBJECT || type == ELEM_ARRAY ? sizeof(ObjectHandle) : elementSize(type);
    std::memset(e + size * static_cast<size_t>(offset), 0, size * static_cast<size_t>(length));
    return 0;
}

Slot utilsReverse(Slot* args) {
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* e = checkedRange(argObject(args, 0), ELEM_INT, offset, length);
    // Reverses the ints of the range in place; any other element type is rejected by checkedRange.
    if (e) std::reverse(reinterpret_cast<int32_t*>(e) + offset, reinterpret_cast<int32_t*>(e) + offset + length);
    return 0;
}

// getIntSequence(dest, offset, start, step, count): start, start+step, ...
Slot utilsGetIntSequence(Slot* args) {
    int32_t offset = argInt(args, 1), start = argInt(args, 2), step = argInt(args, 3), count = argInt(args, 4);
    uint8_t* e = checkedRange(argObject(args, 0), ELEM_INT, offset, count);
    if (!e) return 0;
    auto* out = reinterpret_cast<uint32_t*>(e) + offset;
    // Unsigned arithmetic makes overflow wrap: start 0x7FFFFFFF, step 1 gives 0x80000000 as the
    // second value.
    for (int32_t i = 0; i < count; ++i) out[i] = static_cast<uint32_t>(start) + static_cast<uint32_t>(step) * static_cast<uint32_t>(i);
    return 0;
}

// convertToBytes(ints, offset, length, bytes, destOffset): four big-endian bytes per int.
Slot utilsConvertToBytes(Slot* args) {
    int32_t offset = argInt(args, 1), length = argInt(args, 2), destOffset = argInt(args, 4);
    uint8_t* source = checkedRange(argObject(args, 0), ELEM_INT, offset, length);
    if (!source) return 0;
    // Checked before length * 4 is used as the destination count, where it would overflow int32.
    if (int64_t{length} * 4 > 0x7FFFFFFF) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    uint8_t* dest = checkedRange(argObject(args, 3), ELEM_BYTE, destOffset, length * 4);
    if (!dest) return 0;
    const auto* ints = reinterpret_cast<const uint32_t*>(source) + offset;
    for (int32_t i = 0; i < length; ++i)
        for (int k = 0; k < 4; ++k) dest[destOffset + 4 * i + k] = static_cast<uint8_t>(ints[i] >> (24 - 8 * k));
    return 0;
}

// convertToInts(bytes, offset, length, ints, destOffset): one big-endian int per four bytes.
Slot utilsConvertToInts(Slot* args) {
    int32_t offset = argInt(args, 1), length = argInt(args, 2), destOffset = argInt(args, 4);
    uint8_t* source = checkedRange(argObject(args, 0), ELEM_BYTE, offset, length);
    if (!source) return 0;
    // Only whole groups of four bytes are converted: length 10 gives 2 ints, and bytes 8 and 9 are
    // ignored.
    uint8_t* dest = checkedRange(argObject(args, 3), ELEM_INT, destOffset, length / 4);
    if (!dest) return 0;
    auto* ints = reinterpret_cast<uint32_t*>(dest) + destOffset;
    for (int32_t i = 0; i < length / 4; ++i) {
        const uint8_t* b = source + offset + 4 * i;
        ints[i] = uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
    }
    return 0;
}

// IntArray.nativeIndexOf(value): the first index below length holding value.
Slot intArrayNativeIndexOf(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    auto value = static_cast<uint32_t>(args[1]);
    ObjectHandle data = readField(self, "data");
    auto length = static_cast<int32_t>(readField(self, "length"));
    // A zero-length range check only confirms that `data` is an int array; a null or other array
    // gives -1. The loop limit is then `length` clamped to 0..arrayLength.
    uint8_t* e = text::rangeElements(data, ELEM_INT, 0, 0);
    if (!e) return static_cast<Slot>(-1);
    length = static_cast<int32_t>(std::min<int64_t>(std::max(length, 0), arrayLength(data)));
    const auto* ints = reinterpret_cast<const uint32_t*>(e);
    for (int32_t i = 0; i < length; ++i)
        if (ints[i] == value) return static_cast<Slot>(i);
    return static_cast<Slot>(-1);
}

// TextReader.nativeLocateEOL(chars, offset, length): index of the first CR or LF, or -1.
Slot textReaderLocateEol(Slot* args) {
    int32_t offset = argInt(args, 1), length = argInt(args, 2);
    uint8_t* e = checkedRange(argObject(args, 0), ELEM_CHAR, offset, length);
    if (!e) return 0;
    const uint16_t* chars = text::charsAt(e, 0);
    // The index returned is absolute in the array, not relative to `offset`.
    for (int32_t i = offset; i < offset + length; ++i)
        if (chars[i] == 13 || chars[i] == 10) return static_cast<Slot>(i);
    return static_cast<Slot>(-1);
}

}  // namespace kiv::natives
