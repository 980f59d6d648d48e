/*
 * Moves ARGB pixels between Java int arrays and native images, checking every array area before
 * touching it. copyPixels clips the requested rectangle to the image while holding the image's
 * lock, shifts the array offset by the rows and columns cut away, then asks checkIntArea whether
 * the clipped area fits. readImageData copies pixels from an object with a native image, or else
 * from one with width, height and buffer fields. Each failure raises a Java exception and copies
 * nothing.
 */
#include "natives/fx/image_support.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/exceptions.h"
#include "engine/object_fields.h"
#include "memory/objects.h"

namespace kiv::natives::fx {

gui::NativeImage* imageOf(ObjectHandle object) {
    // Null objects, arrays and objects without a nativeImage field all give nullptr before the
    // peer id is read.
    if (!storageOf(object) || isArray(object) || !fieldSlot(object, "nativeImage")) return nullptr;
    return peerAs<gui::NativeImage>(static_cast<uint32_t>(readField(object, "nativeImage")));
}

bool checkIntArea(ObjectHandle array, int32_t offset, int32_t width, int32_t height, int32_t rowStride) {
    if (!storageOf(array)) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    if (!isArray(array) || arrayElementType(array) != ELEM_INT) {
        throwException("java/lang/IllegalArgumentException", "Array Object");
        return false;
    }
    // An empty area passes without its offset being looked at.
    if (width <= 0 || height <= 0) return true;
    // Computed in 64 bits so large strides cannot wrap; e.g. offset 2, width 3, height 2, stride 4
    // gives last = 2 + 4 + 2 = 8, so the array needs at least 9 ints.
    int64_t first = offset, last = int64_t{offset} + int64_t{height - 1} * rowStride + (width - 1);
    // The third test catches a negative stride that puts the last row's start before index 0.
    if (first < 0 || last >= int64_t{arrayLength(array)} || int64_t{offset} + int64_t{height - 1} * rowStride < 0) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    }
    return true;
}

void copyPixels(gui::NativeImage* image, ObjectHandle array, int32_t offset, int32_t x, int32_t y, int32_t width,
                int32_t height, int32_t rowStride, bool isGet) {
    // A stride of zero or less means rows are packed at the clipped width's original width.
    if (rowStride <= 0) rowStride = width;
    if (!image) {
        if (!storageOf(array)) throwException("java/lang/NullPointerException");
        return;
    }
    std::lock_guard<std::mutex> hold(image->lock);
    // Clip in 64 bits, then move the array offset by what was cut.
    int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    int64_t x1 = std::min<int64_t>(int64_t{x} + width, image->bitmap.width());
    int64_t y1 = std::min<int64_t>(int64_t{y} + height, image->bitmap.height());
    if (!storageOf(array)) {
        throwException("java/lang/NullPointerException");
        return;
    }
    // An area clipped to nothing copies nothing and skips the array bounds check.
    if (x1 <= x0 || y1 <= y0) return;
    // E.g. x = -2, y = -1, offset 0, stride 10: one row and two columns were cut, so start = 0 +
    // 10 + 2 = 12.
    int64_t start = int64_t{offset} + (y0 - y) * rowStride + (x0 - x);
    if (start < 0 || start > INT32_MAX) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return;
    }
    int32_t w = static_cast<int32_t>(x1 - x0), h = static_cast<int32_t>(y1 - y0);
    if (!checkIntArea(array, static_cast<int32_t>(start), w, h, rowStride)) return;
    auto* ints = reinterpret_cast<uint32_t*>(arrayElements(array));
    for (int32_t r = 0; r < h; ++r) {
        uint32_t* row = image->bitmap.row(static_cast<int>(y0) + r) + x0;
        uint32_t* at = ints + start + int64_t{r} * rowStride;
        if (isGet) {
            // Reading copies the stored words unchanged; writing passes each int through the
            // image's stored conversion.
            std::memcpy(at, row, size_t(w) * 4);
        } else {
            for (int32_t i = 0; i < w; ++i) row[i] = image->stored(at[i]);
        }
    }
}

bool readImageData(ObjectHandle data, ImagePixels* out) {
    if (!storageOf(data)) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    if (gui::NativeImage* image = imageOf(data)) {
        std::lock_guard<std::mutex> hold(image->lock);
        out->width = image->bitmap.width();
        out->height = image->bitmap.height();
        out->pixels.assign(image->bitmap.data(), image->bitmap.data() + size_t(out->width) * size_t(out->height));
        return true;
    }
    if (fieldSlot(data, "buffer") && fieldSlot(data, "width") && fieldSlot(data, "height")) {
        int32_t w = static_cast<int32_t>(readField(data, "width")), h = static_cast<int32_t>(readField(data, "height"));
        ObjectHandle buffer = readField(data, "buffer");
        if (w < 0 || h < 0 || !checkIntArea(buffer, 0, w, h, w)) {
            // An exception already raised by checkIntArea is kept rather than replaced.
            if (!PendingException) throwException("java/lang/IllegalArgumentException", "Bad pixel buffer");
            return false;
        }
        out->width = w;
        out->height = h;
        const auto* ints = reinterpret_cast<const uint32_t*>(arrayElements(buffer));
        out->pixels.assign(ints, ints + size_t(w) * size_t(h));
        return true;
    }
    throwException("java/lang/IllegalArgumentException", "Image was freed.");
    return false;
}

}  // namespace kiv::natives::fx
