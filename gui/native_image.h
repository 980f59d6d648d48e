// The native side of a kiv/fx/Image or kiv/fx/Picture: an ARGB bitmap with
// the image type the program asked for, named by peer id in the object's
// `nativeImage` field. Graphics contexts drawing on an image hold a
// reference, so the bitmap outlives them.
//
// Every image keeps 32-bit ARGB pixels, whatever its type: an RGB image
// keeps alpha 255 in every pixel, a picture keeps its transparent pixels as
// 0 (the mask bit set, the colour black). Scan lines are int rows of
// width pixels for every type.
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

#include "gui/draw/argb_bitmap.h"
#include "memory/peer_table.h"

namespace kiv::gui {

// The library's ImageData type constants.
enum ImageType : int32_t {
    TYPE_UNKNOWN = 0, TYPE_RGB = 1, TYPE_ARGB = 2, TYPE_MONO = 3, TYPE_GRAY_SCALE_4 = 4, TYPE_GRAY_SCALE_16 = 5,
    TYPE_GRAY_SCALE_256 = 6, TYPE_INDEXED_2 = 7, TYPE_INDEXED_4 = 8, TYPE_INDEXED_16 = 9, TYPE_INDEXED_256 = 10,
};
constexpr int32_t SCAN_LINE_BYTE_ARRAY = 1, SCAN_LINE_INT_ARRAY = 2;

// The most pixels one image may have (1 GB of ARGB); larger requests fail
// before anything is allocated.
constexpr int64_t MAX_IMAGE_PIXELS = int64_t{1} << 28;

class NativeImage : public PlatformObject {
public:
    // Null when the size is not positive, too large, or the memory is not there.
    static NativeImage* create(int32_t width, int32_t height, int32_t type, bool picture);

    int32_t type;
    bool picture;            // transparency is all or nothing (a 1-bit mask)
    draw::ArgbBitmap bitmap;
    std::mutex lock;         // held while the pixels are read or written

    bool keepsAlpha() const { return type == TYPE_ARGB || picture; }
    // The stored form of a pixel set by a program.
    uint32_t stored(uint32_t argb) const {
        if (picture) return argb >> 24 == 255 ? argb : 0;
        return keepsAlpha() ? argb : argb | 0xFF000000u;
    }

private:
    NativeImage(int32_t t, bool p) : type(t), picture(p) {}
};

}  // namespace kiv::gui
