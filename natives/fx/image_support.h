// Helpers of the image natives: the native image of a kiv/fx/Image or
// Picture, ARGB pixel areas copied between an image and a Java int array
// with their bounds checked, and the pixels of any ImageData a native is
// handed.
#pragma once
#include <cstdint>
#include <vector>

#include "gui/native_image.h"
#include "memory/object_handle.h"

namespace kiv::natives::fx {

// The native image in the object's `nativeImage` field; nullptr when the
// object is null, freed or not an image.
gui::NativeImage* imageOf(ObjectHandle object);

// getSetPixels(pixels, offset, x, y, width, height, rowStride, isGet) on an
// image: the area is clipped to the image; a null array raises
// NullPointerException, an array too short for the clipped area
// ArrayIndexOutOfBoundsException (and nothing is copied).
void copyPixels(gui::NativeImage* image, ObjectHandle array, int32_t offset, int32_t x, int32_t y, int32_t width,
                int32_t height, int32_t rowStride, bool isGet);

// Checks that rows `height` of `width` ints, `rowStride` apart, from
// `offset` fit in the int array; raises and returns false otherwise.
bool checkIntArea(ObjectHandle array, int32_t offset, int32_t width, int32_t height, int32_t rowStride);

// The pixels of an ImageData: a native image, or a kiv/fx/PixelBuffer
// (`width`, `height`, `buffer`). False (with an exception raised) otherwise.
struct ImagePixels {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
};
bool readImageData(ObjectHandle data, ImagePixels* out);

}  // namespace kiv::natives::fx
