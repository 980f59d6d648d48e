// Natives of kiv/fx/Image, and those Picture shares with it: images made
// with a size and a type (or as a copy of another image), their type facts,
// and their pixels as ARGB areas or whole int scan lines.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/fx/image_support.h"

namespace kiv::natives {

namespace {

// Results of nativeSetup that the library turns into exceptions.
constexpr int32_t SETUP_OK = 0, SETUP_NO_RESOURCES = 1;

}  // namespace

// nativeSetup(width, height, type, source): a new image, or with a source
// image a copy of its pixels (alpha included) in a new ARGB image of the
// given size. A size that cannot be had returns SETUP_NO_RESOURCES.
Slot imageNativeSetup(Slot* args) {
    ObjectHandle self = argObject(args, 0), source = argObject(args, 4);
    int32_t width = argInt(args, 1), height = argInt(args, 2), type = argInt(args, 3);
    gui::NativeImage* from = fx::imageOf(source);
    if (from) type = gui::TYPE_ARGB;
    gui::NativeImage* image = gui::NativeImage::create(width, height, type, false);
    if (!image) return SETUP_NO_RESOURCES;
    if (from) {
        std::lock_guard<std::mutex> hold(from->lock);
        int w = std::min(width, from->bitmap.width()), h = std::min(height, from->bitmap.height());
        for (int y = 0; y < h; ++y) std::memcpy(image->bitmap.row(y), from->bitmap.row(y), size_t(w) * 4);
    }
    uint32_t id = registerPeer(image);
    if (!id) {
        image->release(0);
        return SETUP_NO_RESOURCES;
    }
    writeField(self, "nativeImage", id);
    return SETUP_OK;
}

// getImageDataInfo(what, table): 1 type, 2 scan line type, 3 scan line
// length, 4 colour table entries (none: images keep ARGB pixels).
Slot imageGetImageDataInfo(Slot* args) {
    gui::NativeImage* image = fx::imageOf(argObject(args, 0));
    if (!image) return 0;
    switch (argInt(args, 1)) {
    case 1: return static_cast<Slot>(image->type);
    case 2: return gui::SCAN_LINE_INT_ARRAY;
    case 3: return static_cast<Slot>(image->bitmap.width());
    default: return 0;
    }
}

// getSetImageScanLines(startLine, numLines, array, offset, scanLineLength, isGet):
// whole rows as ints; lines outside the image are skipped.
Slot imageGetSetImageScanLines(Slot* args) {
    gui::NativeImage* image = fx::imageOf(argObject(args, 0));
    int32_t start = argInt(args, 1), count = argInt(args, 2), offset = argInt(args, 4), length = argInt(args, 5);
    ObjectHandle array = argObject(args, 3);
    if (!image) return 0;
    int32_t width = image->bitmap.width();
    if (length <= 0) length = width;
    fx::copyPixels(image, array, offset, 0, start, width, count, length, argBool(args, 6));
    return 0;
}

// getSetPixels(pixels, offset, x, y, width, height, rowStride, isGet)
Slot imageGetSetPixels(Slot* args) {
    fx::copyPixels(fx::imageOf(argObject(args, 0)), argObject(args, 1), argInt(args, 2), argInt(args, 3), argInt(args, 4),
                   argInt(args, 5), argInt(args, 6), argInt(args, 7), argBool(args, 8));
    return 0;
}

}  // namespace kiv::natives
