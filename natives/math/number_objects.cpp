/*
 * Converts heap objects into SignedNumber values and back for the math natives: int[] word arrays,
 * work numbers with words and length, and BigIntegers with ival and words. Each reader checks
 * null, array kind and length before touching storage. On a bad argument it raises the Java
 * exception and returns false or nullptr, so the calling native returns at once. writeWorkNumber
 * is the only path here that may allocate, and it does so only when the existing words array is
 * too short.
 */
#include "natives/math/number_objects.h"

#include <cstring>

#include "engine/exceptions.h"
#include "engine/object_fields.h"
#include "memory/objects.h"

namespace kiv::math {

Word* wordsOf(ObjectHandle array, int64_t need) {
    if (!array || !storageOf(array)) {
        throwException("java/lang/NullPointerException");
        return nullptr;
    }
    if (!isArray(array) || arrayElementType(array) != ELEM_INT) {
        throwException("java/lang/IllegalArgumentException", "not an int array");
        return nullptr;
    }
    // need is an int64_t, so callers can pass sums such as nx + 1 without int32 overflow.
    if (need < 0 || need > static_cast<int64_t>(arrayLength(array))) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return nullptr;
    }
    return reinterpret_cast<Word*>(arrayElements(array));
}

namespace {

bool readTwosComplement(ObjectHandle array, int64_t length, SignedNumber* out) {
    if (length < 1) {
        throwException("java/lang/IllegalArgumentException", "no words");
        return false;
    }
    Word* words = wordsOf(array, length);
    if (!words) return false;
    *out = fromTwosComplement(words, static_cast<size_t>(length));
    return true;
}

bool checkObject(ObjectHandle object) {
    // Array objects are rejected along with null and storage-less ones, since fields are then read
    // by name.
    if (!object || !storageOf(object) || isArray(object)) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    return true;
}

}  // namespace

bool readWorkNumber(ObjectHandle mpn, SignedNumber* out) {
    if (!checkObject(mpn)) return false;
    // A length field of zero or less raises IllegalArgumentException through readTwosComplement.
    return readTwosComplement(readField(mpn, "words"), static_cast<int32_t>(readField(mpn, "length")), out);
}

bool writeWorkNumber(ObjectHandle mpn, const SignedNumber& value) {
    if (!checkObject(mpn)) return false;
    Words w = toTwosComplement(value);
    ObjectHandle array = readField(mpn, "words");
    bool fits = array && storageOf(array) && isArray(array) && arrayElementType(array) == ELEM_INT &&
                arrayLength(array) >= w.size();
    if (!fits) {
        RootScope keep(mpn);
        // mpn is held in a RootScope across this allocation. The new array has one spare word: 3
        // normalised words give an int[4].
        array = newArray(static_cast<int32_t>(w.size() + 1), ELEM_INT);
        if (!array) return false;
        writeField(mpn, "words", array);
    }
    std::memcpy(arrayElements(array), w.data(), w.size() * sizeof(Word));
    // length records the normalised word count, so stale words past it in a longer reused array
    // are ignored.
    writeField(mpn, "length", static_cast<Slot>(w.size()));
    return true;
}

bool readBigInteger(ObjectHandle big, SignedNumber* out) {
    if (!checkObject(big)) return false;
    auto ival = static_cast<int32_t>(readField(big, "ival"));
    ObjectHandle words = readField(big, "words");
    // Without a word array ival is the value itself. For example, ival -5 is read as the word
    // 0xFFFFFFFB and becomes negative with magnitude {5}.
    if (!words) {
        Word w = static_cast<Word>(ival);
        *out = fromTwosComplement(&w, 1);
        return true;
    }
    // With a word array, ival counts the words taken from it.
    return readTwosComplement(words, ival, out);
}

}  // namespace kiv::math
