// Natives of kiv/fx/Picture: a read-only image whose transparency is a
// 1-bit mask, made from other pixels or from a decoder's result. A pixel is
// opaque when its alpha is 255 and transparent otherwise (kept as 0).
#include <cstring>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/fx/fx_support.h"
#include "natives/fx/image_support.h"

namespace kiv::natives {

namespace {

// Installs `image` as the picture's native image, dropping a former one.
void attach(ObjectHandle picture, gui::NativeImage* image) {
    uint32_t id = registerPeer(image);
    if (!id) {
        image->release(0);
        throwException("java/lang/OutOfMemoryError", "Could not get resources to make image.");
        return;
    }
    uint32_t old = static_cast<uint32_t>(readField(picture, "nativeImage"));
    writeField(picture, "nativeImage", id);
    if (PlatformObject* former = peerById(old)) dropPeerReference(former);
}

gui::NativeImage* newPicture(int32_t width, int32_t height) {
    gui::NativeImage* image = gui::NativeImage::create(width, height, gui::TYPE_ARGB, true);
    if (!image) throwException("java/lang/OutOfMemoryError", "Could not get resources to make image.");
    return image;
}

// a over an opaque background, channel by channel.
uint32_t over(uint32_t a, uint32_t background) {
    uint32_t alpha = a >> 24, result = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        uint32_t s = a >> shift & 0xFF, d = background >> shift & 0xFF;
        result |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
    }
    return result;
}

}  // namespace

// createFrom(data, mask, flags): the pixels of an ImageData; with a mask
// (1 bit per pixel, rows padded to whole bytes) the pixels whose bit is set
// are transparent as well.
Slot pictureCreateFrom(Slot* args) {
    ObjectHandle self = argObject(args, 0), data = argObject(args, 1), mask = argObject(args, 2);
    fx::ImagePixels source;
    if (!fx::readImageData(data, &source)) return 0;
    int64_t maskStride = (int64_t{source.width} + 7) / 8;
    if (storageOf(mask) && (!isArray(mask) || arrayElementType(mask) != ELEM_BYTE ||
                            int64_t{arrayLength(mask)} < maskStride * source.height)) {
        throwException("java/lang/IllegalArgumentException", "The mask is shorter than the picture");
        return 0;
    }
    gui::NativeImage* image = newPicture(source.width, source.height);
    if (!image) return 0;
    const uint8_t* bits = storageOf(mask) ? arrayElements(mask) : nullptr;
    for (int32_t y = 0; y < source.height; ++y) {
        uint32_t* row = image->bitmap.row(y);
        for (int32_t x = 0; x < source.width; ++x) {
            uint32_t p = source.pixels[size_t(y) * size_t(source.width) + size_t(x)];
            bool masked = bits && (bits[y * maskStride + x / 8] >> (7 - x % 8) & 1);
            row[x] = masked ? 0 : image->stored(p);
        }
    }
    attach(self, image);
    return 0;
}

// decoding(decoder, mask, background, flags): the picture of the decoder's
// result (its `width` x `height` ARGB `pixels`). With a background colour,
// partly transparent pixels are blended over it and the picture is opaque;
// without one, every pixel whose alpha is not 255 is transparent.
Slot pictureDecoding(Slot* args) {
    ObjectHandle self = argObject(args, 0), decoder = argObject(args, 1), background = argObject(args, 3);
    if (!storageOf(decoder)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    int32_t w = static_cast<int32_t>(readField(decoder, "width")), h = static_cast<int32_t>(readField(decoder, "height"));
    ObjectHandle pixels = readField(decoder, "pixels");
    if (w <= 0 || h <= 0 || !fx::checkIntArea(pixels, 0, w, h, w)) return 0;
    bool blend = !fx::isNullColor(background);
    uint32_t back = blend ? fx::colorOf(background) : 0;
    gui::NativeImage* image = newPicture(w, h);
    if (!image) return 0;
    const auto* in = reinterpret_cast<const uint32_t*>(arrayElements(pixels));
    for (int32_t y = 0; y < h; ++y) {
        uint32_t* row = image->bitmap.row(y);
        for (int32_t x = 0; x < w; ++x) {
            uint32_t p = in[size_t(y) * size_t(w) + size_t(x)];
            row[x] = blend ? over(p, back) : image->stored(p);
        }
    }
    attach(self, image);
    return 1;
}

}  // namespace kiv::natives
