// Native of java/util/zip/Adler32: zlib's Adler-32 over a byte[] range.
#include <zlib.h>

#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/io/zlib_natives.h"

namespace kiv::natives {

// static updateBytes(int adler, byte[] b, int off, int len): the new checksum.
Slot adler32UpdateBytes(Slot* args) {
    uint32_t sum = static_cast<uint32_t>(argInt(args, 0));
    ObjectHandle array = argObject(args, 1);
    int32_t offset = argInt(args, 2), length = argInt(args, 3);
    if (!checkZlibRange(array, offset, length)) return 0;
    return static_cast<Slot>(adler32(sum, arrayElements(array) + offset, static_cast<uInt>(length)));
}

}  // namespace kiv::natives
