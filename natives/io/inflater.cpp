// Natives of java/util/zip/Inflater (fields: the shared zlib fields, then nowrap).
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/io/zlib_natives.h"

namespace kiv::natives {

// reset(boolean nowrap): makes the native object on first use, else restarts it.
Slot inflaterReset(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    bool nowrap = argBool(args, 1);
    ZlibStream* stream = attachZlibStream(self, true);
    if (!stream) return 0;
    stream->start(nowrap, 0, 0);
    refreshZlibFields(self, stream);
    return 0;
}

// nativeInflate(byte[] b, int off, int len): bytes produced, -1 without a native object.
Slot inflaterNativeInflate(Slot* args) {
    ObjectHandle self = argObject(args, 0), array = argObject(args, 1);
    int32_t offset = argInt(args, 2), length = argInt(args, 3);
    if (!checkZlibRange(array, offset, length)) return 0;
    ZlibStream* stream = zlibStreamOf(self);
    if (!stream) return static_cast<Slot>(-1);
    if (length < 1) return 0;
    int32_t produced = stream->step(arrayElements(array) + offset, length);
    refreshZlibFields(self, stream);
    return static_cast<Slot>(produced);
}

}  // namespace kiv::natives
