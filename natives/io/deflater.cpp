// Natives of java/util/zip/Deflater (fields: the shared zlib fields, then
// level, strategy and nowrap).
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/io/zlib_natives.h"

namespace kiv::natives {

// reset(boolean nowrap, int level, int strategy): a new native object starts
// with the given level and the default strategy; an existing one restarts
// with its stored settings.
Slot deflaterReset(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    bool nowrap = argBool(args, 1);
    int32_t level = argInt(args, 2);
    bool fresh = zlibStreamOf(self) == nullptr;
    ZlibStream* stream = attachZlibStream(self, false);
    if (!stream) return 0;
    if (fresh) {
        stream->start(nowrap, level, 0);
    } else {
        stream->restart();
    }
    refreshZlibFields(self, stream);
    return 0;
}

// deflate(byte[] b, int off, int len): bytes produced, -1 without a native object.
Slot deflaterDeflate(Slot* args) {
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

Slot deflaterFinish(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    if (ZlibStream* stream = zlibStreamOf(self)) {
        stream->requestFinish();
        refreshZlibFields(self, stream);
    }
    return 0;
}

// setLevelAndStrategy(int level, int strategy)
Slot deflaterSetLevelAndStrategy(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    if (ZlibStream* stream = zlibStreamOf(self)) {
        stream->setLevelAndStrategy(argInt(args, 1), argInt(args, 2));
        refreshZlibFields(self, stream);
    }
    return 0;
}

}  // namespace kiv::natives
