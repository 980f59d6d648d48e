// kiv/nativeaccess/NativeStream.nativeOutput(ZLjava/lang/Object;IIZ)V: writes
// a range of a byte[] (bytes as they are) or char[] (as UTF-8) to the console.
// The first flag picks standard error instead of standard output.
#include <string>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "platform/console.h"

namespace kiv::natives {

namespace {
void appendUtf8(std::string& out, uint16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

Slot nativeStreamOutput(Slot* args) {
    bool toError = argBool(args, 0);
    ObjectHandle array = argObject(args, 1);
    int32_t offset = argInt(args, 2), length = argInt(args, 3);
    if (!storageOf(array) || !isArray(array)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    uint32_t type = arrayElementType(array);
    if (offset < 0 || length < 0 || static_cast<int64_t>(offset) + length > arrayLength(array) ||
        (type != ELEM_BYTE && type != ELEM_CHAR && type != ELEM_BOOLEAN)) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    auto write = toError ? platform::writeStderr : platform::writeStdout;
    bool written;
    if (type == ELEM_CHAR) {
        std::string text;
        const uint16_t* chars = reinterpret_cast<const uint16_t*>(arrayElements(array)) + offset;
        for (int32_t i = 0; i < length; ++i) appendUtf8(text, chars[i]);
        written = write(text.data(), text.size());
    } else {
        written = write(arrayElements(array) + offset, static_cast<size_t>(length));
    }
    // A console whose reader has gone (a closed pipe) fails the write; the
    // PrintStream above turns that into its error flag.
    if (!written) throwException("java/io/IOException", toError ? "standard error is closed" : "standard output is closed");
    return 0;
}

}  // namespace kiv::natives
