// Shared helpers of the kiv/fx natives: colours, fonts and rectangles read
// from the library's objects.
#pragma once
#include <cstdint>
#include <string>

#include "memory/object_handle.h"
#include "platform/fonts.h"

namespace kiv::natives::fx {

// A kiv/fx/Color as opaque 0xFFRRGGBB.
uint32_t colorOf(ObjectHandle color);
// True when the object is absent or a Color marked as the null colour.
bool isNullColor(ObjectHandle color);
// The request for a kiv/fx/Font; a null Font is the system font.
platform::FontRequest fontRequestOf(ObjectHandle font);
platform::FontRequest systemFontRequest();

}  // namespace kiv::natives::fx
