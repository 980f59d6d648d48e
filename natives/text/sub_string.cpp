// Natives of kiv/util/SubString and kiv/util/SimpleCollator: equality,
// ordering and searches over char array ranges, optionally ignoring case.
#include <unicode/uchar.h>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/text/array_ranges.h"

namespace kiv::natives {

namespace {

uint16_t asciiUpper(uint16_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint16_t>(c - 32) : c; }

// The platform's simple upper-casing of one char; a char whose upper case
// lies outside the BMP stays as it is.
uint16_t platformUpper(uint16_t c) {
    UChar32 u = u_toupper(c);
    return u <= 0xFFFF ? static_cast<uint16_t>(u) : c;
}

}  // namespace

// SubString.equals(a, aOffset, aLength, b, bOffset, bLength, options): option 2
// lets b be a prefix of a, option 1 folds a-z to A-Z.
Slot subStringEquals(Slot* args) {
    int32_t aOffset = argInt(args, 1), aLength = argInt(args, 2);
    int32_t bOffset = argInt(args, 4), bLength = argInt(args, 5), options = argInt(args, 6);
    uint8_t* a = text::rangeElements(argObject(args, 0), ELEM_CHAR, aOffset, aLength);
    uint8_t* b = text::rangeElements(argObject(args, 3), ELEM_CHAR, bOffset, bLength);
    if (!a || !b || aLength < bLength) return 0;
    if (!(options & 2) && aLength != bLength) return 0;
    const uint16_t* x = text::charsAt(a, aOffset);
    const uint16_t* y = text::charsAt(b, bOffset);
    for (int32_t i = 0; i < bLength; ++i) {
        uint16_t c = x[i], d = y[i];
        if (options & 1) {
            c = asciiUpper(c);
            d = asciiUpper(d);
        }
        if (c != d) return 0;
    }
    return 1;
}

// SubString.compare: -1, 0 or 1 by unsigned chars, a prefix before the longer.
Slot subStringCompare(Slot* args) {
    ObjectHandle first = argObject(args, 0), second = argObject(args, 3);
    int32_t aOffset = argInt(args, 1), aLength = argInt(args, 2), bOffset = argInt(args, 4), bLength = argInt(args, 5);
    if (first == second) return 0;
    if (!first) return static_cast<Slot>(-1);
    if (!second) return 1;
    uint8_t* a = text::checkedRange(first, ELEM_CHAR, aOffset, aLength);
    uint8_t* b = a ? text::checkedRange(second, ELEM_CHAR, bOffset, bLength) : nullptr;
    if (!b) return 0;
    const uint16_t* x = text::charsAt(a, aOffset);
    const uint16_t* y = text::charsAt(b, bOffset);
    for (int32_t i = 0; i < aLength && i < bLength; ++i)
        if (x[i] != y[i]) return x[i] < y[i] ? static_cast<Slot>(-1) : 1;
    if (aLength == bLength) return 0;
    return aLength < bLength ? static_cast<Slot>(-1) : 1;
}

// SubString.indexOf(c, chars, offset, length, start, options): option 4 searches backwards.
Slot subStringIndexOf(Slot* args) {
    auto c = static_cast<uint16_t>(args[0]);
    int32_t offset = argInt(args, 2), length = argInt(args, 3), start = argInt(args, 4), options = argInt(args, 5);
    if (offset < 0 || length <= 0 || start < offset || int64_t{start} >= int64_t{offset} + length)
        return static_cast<Slot>(-1);
    uint8_t* e = text::rangeElements(argObject(args, 1), ELEM_CHAR, offset, length);
    if (!e) return static_cast<Slot>(-1);
    const uint16_t* chars = text::charsAt(e, 0);
    if (options & 4) {
        for (int32_t i = start; i >= offset; --i)
            if (chars[i] == c) return static_cast<Slot>(i);
    } else {
        for (int32_t i = start; i < offset + length; ++i)
            if (chars[i] == c) return static_cast<Slot>(i);
    }
    return static_cast<Slot>(-1);
}

Slot simpleCollatorCompareChar(Slot* args) {
    auto c1 = static_cast<uint16_t>(args[0]), c2 = static_cast<uint16_t>(args[1]);
    if (argInt(args, 2) & 1) {
        c1 = platformUpper(c1);
        c2 = platformUpper(c2);
    }
    return static_cast<Slot>(int32_t{c1} - int32_t{c2});
}

// SimpleCollator.compareChars: the difference of the first mismatching chars;
// then 1 when a is longer, -1 when b is longer unless option 2 allows a prefix.
Slot simpleCollatorCompareChars(Slot* args) {
    int32_t aOffset = argInt(args, 1), aLength = argInt(args, 2);
    int32_t bOffset = argInt(args, 4), bLength = argInt(args, 5), options = argInt(args, 6);
    uint8_t* a = text::checkedRange(argObject(args, 0), ELEM_CHAR, aOffset, aLength);
    uint8_t* b = a ? text::checkedRange(argObject(args, 3), ELEM_CHAR, bOffset, bLength) : nullptr;
    if (!b) return 0;
    const uint16_t* x = text::charsAt(a, aOffset);
    const uint16_t* y = text::charsAt(b, bOffset);
    for (int32_t i = 0; i < aLength; ++i) {
        if (i >= bLength) return 1;
        uint16_t c = x[i], d = y[i];
        if (options & 1) {
            c = platformUpper(c);
            d = platformUpper(d);
        }
        if (c != d) return static_cast<Slot>(int32_t{c} - int32_t{d});
    }
    if (aLength != bLength && !(options & 2)) return static_cast<Slot>(-1);
    return 0;
}

}  // namespace kiv::natives
