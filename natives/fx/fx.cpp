// Native of kiv/fx/Fx: nativeGetAlphaLevel, the accelerator of the library's
// own scan (same results).
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/fx/image_support.h"

namespace kiv::natives {

// nativeGetAlphaLevel(pixels, offset, width, height, rowStride): 0 when
// every alpha is 255, 2 as soon as one lies strictly between 0 and 255,
// else 1 (some alpha 0, none partial).
Slot fxNativeGetAlphaLevel(Slot* args) {
    ObjectHandle pixels = argObject(args, 0);
    int32_t offset = argInt(args, 1), width = argInt(args, 2), height = argInt(args, 3), stride = argInt(args, 4);
    if (stride <= 0) stride = width;
    if (!fx::checkIntArea(pixels, offset, width, height, stride) || width <= 0 || height <= 0) return 0;
    const auto* p = reinterpret_cast<const uint32_t*>(arrayElements(pixels));
    int32_t level = 0;
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* row = p + offset + int64_t{y} * stride;
        for (int32_t x = 0; x < width; ++x) {
            uint32_t a = row[x] >> 24;
            if (a == 255) continue;
            if (a != 0) return 2;
            level = 1;
        }
    }
    return static_cast<Slot>(level);
}

}  // namespace kiv::natives
