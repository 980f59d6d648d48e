#include "gui/native_image.h"

#include <new>

namespace kiv::gui {

NativeImage* NativeImage::create(int32_t width, int32_t height, int32_t type, bool picture) {
    if (width <= 0 || height <= 0 || int64_t{width} * height > MAX_IMAGE_PIXELS) return nullptr;
    std::unique_ptr<NativeImage> image(new (std::nothrow) NativeImage(type, picture));
    if (!image) return nullptr;
    try {
        // A new image is white; one with alpha starts opaque too (alpha 255 everywhere).
        image->bitmap = draw::ArgbBitmap(width, height, 0xFFFFFFFF);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return image.release();
}

}  // namespace kiv::gui
