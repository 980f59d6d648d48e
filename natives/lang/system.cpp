// Natives of java/lang/System.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "classpath/native_libraries.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "threads/vm_clock.h"
#include "engine/native_support.h"
#include "memory/collector.h"
#include "memory/objects.h"
#include "memory/strings.h"
#include "platform/clock.h"
#include "platform/dynamic_library.h"
#include "platform/program_paths.h"
#include "startup/system_properties.h"

namespace kiv::natives {

namespace {

ObjectHandle optionalString(const std::optional<std::string>& text) {
    return text ? newStringUtf8(*text) : 0;
}

bool isReferenceArray(uint32_t type) { return type == ELEM_OBJECT || type == ELEM_ARRAY; }

}  // namespace

// Checks run in a fixed order: a null array raises NullPointerException, a non-array raises
// IllegalArgumentException, then bounds, then element types. Sums are taken in 64 bits so they
// cannot wrap: srcPos 2147483647 with length 1 gives 2147483648, which exceeds any length and
// raises ArrayIndexOutOfBoundsException.
Slot systemArraycopy(Slot* args) {
    ObjectHandle src = argObject(args, 0), dst = argObject(args, 2);
    int32_t srcPos = argInt(args, 1), dstPos = argInt(args, 3), length = argInt(args, 4);
    if (!storageOf(src) || !storageOf(dst)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (!isArray(src) || !isArray(dst)) {
        throwException("java/lang/IllegalArgumentException");
        return 0;
    }
    int64_t srcLength = arrayLength(src), dstLength = arrayLength(dst);
    if (srcPos < 0 || dstPos < 0 || length < 0 || srcPos + static_cast<int64_t>(length) > srcLength ||
        dstPos + static_cast<int64_t>(length) > dstLength) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    uint32_t srcType = arrayElementType(src), dstType = arrayElementType(dst);
    // Primitive arrays, and a reference array copied onto itself, need identical element types:
    // int[] into long[], or Object[] into int[], raises ArrayStoreException. A self-copy needs no
    // store checks, since its elements are already held by that array, and memmove handles the
    // overlap.
    if (!isReferenceArray(srcType) || !isReferenceArray(dstType) || src == dst) {
        if (srcType != dstType) {
            throwException("java/lang/ArrayStoreException");
            return 0;
        }
        // Offsets are in bytes: with 2-byte elements, srcPos 1 and length 3 move 6 bytes starting
        // at byte 2.
        size_t size = elementSize(srcType);
        std::memmove(arrayElements(dst) + dstPos * size, arrayElements(src) + srcPos * size,
                     static_cast<size_t>(length) * size);
        return 0;
    }
    // Two different reference arrays: element by element, stopping at the
    // first element the destination may not hold.
    for (int32_t i = 0; i < length; ++i) {
        Slot element = reinterpret_cast<const Slot*>(arrayElements(src))[srcPos + i];
        // A null element can always be stored. Elements copied before a rejected one stay in the
        // destination.
        if (element && !canStoreElement(dst, element)) {
            throwException("java/lang/ArrayStoreException");
            return 0;
        }
        reinterpret_cast<Slot*>(arrayElements(dst))[dstPos + i] = element;
    }
    return 0;
}

// The handle itself serves as the identity hash code.
Slot systemIdentityHashCode(Slot* args) { return argObject(args, 0); }

Slot systemCurrentTimeMillis(Slot*) { return returnLong(vmClockMillis()); }

// Nanoseconds of the monotonic clock: only differences mean anything.
Slot systemNanoTime(Slot*) { return returnLong(platform::monotonicNanos()); }

Slot systemGc(Slot*) {
    collect();
    return 0;
}

Slot systemGetSystemProperty(Slot* args) {
    ObjectHandle key = argObject(args, 0);
    // A null key answers null rather than raising.
    if (!key) return 0;
    return optionalString(getSystemProperty(stringToUtf8(key)));
}

Slot systemGetAllProperties(Slot*) { return newStringUtf8(allPropertiesText()); }

// getLaunchProperties(): key, value, key, value, ... in the order they apply.
Slot systemGetLaunchProperties(Slot*) {
    // The pointers in texts point into the strings held by pairs, so pairs must outlive the
    // newStringArray call; the array gets two entries per pair.
    std::vector<std::pair<std::string, std::string>> pairs = launchPropertyPairs();
    std::vector<const char*> texts;
    texts.reserve(pairs.size() * 2);
    for (const auto& [key, value] : pairs) {
        texts.push_back(key.c_str());
        texts.push_back(value.c_str());
    }
    return newStringArray(texts.data(), texts.size());
}

Slot systemGetenv(Slot* args) {
    ObjectHandle name = argObject(args, 0);
    // An empty name, an unset variable and an empty value all answer null. The name is passed to
    // the platform as Latin-1.
    if (!name || stringLength(name) == 0) return 0;
    bool found = false;
    std::string value = platform::environmentVariable(stringToLatin1(name), &found);
    if (!found || value.empty()) return 0;
    return newStringUtf8(value);
}

// loadLibrary(name, isFileName): a bare name is mapped to the platform's
// library file name first.
Slot systemLoadLibrary(Slot* args) {
    ObjectHandle name = argObject(args, 0);
    if (!name) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    std::string text = stringToUtf8(name);
    // When isFileName is true, the text is used as the file name exactly as given.
    std::string file = argBool(args, 1) ? text : platform::mapLibraryName(text);
    // On failure the message is the file name, then the loader's error text on a second line; the
    // native itself still returns 0.
    if (!loadNativeLibrary(file)) {
        std::string message = "Library not found: " + file + "\n" + nativeLibraryLoadError();
        throwException("java/lang/UnsatisfiedLinkError", message);
    }
    return 0;
}

Slot systemMapLibraryName(Slot* args) {
    ObjectHandle name = argObject(args, 0);
    if (!name) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    return newStringUtf8(platform::mapLibraryName(stringToUtf8(name)));
}

}  // namespace kiv::natives
