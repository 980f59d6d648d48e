// Native of kiv/fx/GrayScaleImage: makeGray, the accelerator of the
// library's own loop (same results).
#include <algorithm>

#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/fx/image_support.h"

namespace kiv::natives {

// makeGray(pixels, offset, width, height, rowStride): g = max(r + g + b, 384) / 3
// in every colour channel, alpha kept, so nothing is darker than 128.
Slot grayScaleImageMakeGray(Slot* args) {
    ObjectHandle pixels = argObject(args, 0);
    int32_t offset = argInt(args, 1), width = argInt(args, 2), height = argInt(args, 3), stride = argInt(args, 4);
    if (stride <= 0) stride = width;
    if (!fx::checkIntArea(pixels, offset, width, height, stride) || width <= 0 || height <= 0) return 0;
    auto* p = reinterpret_cast<uint32_t*>(arrayElements(pixels));
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = p + offset + int64_t{y} * stride;
        for (int32_t x = 0; x < width; ++x) {
            uint32_t v = row[x];
            uint32_t sum = (v >> 16 & 0xFF) + (v >> 8 & 0xFF) + (v & 0xFF);
            uint32_t g = std::max<uint32_t>(sum, 384) / 3;
            row[x] = (v & 0xFF000000u) | g * 0x010101u;
        }
    }
    return 0;
}

}  // namespace kiv::natives
