// Native of java/util/zip/CRC32: zlib's CRC-32 over a byte[] range.
#include <zlib.h>

#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/io/zlib_natives.h"

namespace kiv::natives {

// static updateBytes(int crc, byte[] b, int off, int len): the new CRC.
Slot crc32UpdateBytes(Slot* args) {
    uint32_t crc = static_cast<uint32_t>(argInt(args, 0));
    ObjectHandle array = argObject(args, 1);
    int32_t offset = argInt(args, 2), length = argInt(args, 3);
    if (!checkZlibRange(array, offset, length)) return 0;
    return static_cast<Slot>(crc32(crc, arrayElements(array) + offset, static_cast<uInt>(length)));
}

}  // namespace kiv::natives
