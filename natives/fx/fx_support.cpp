/*
 * Reads kiv/fx Color and Font objects into what the drawing code uses: an opaque 0xFFRRGGBB colour
 * and a platform font request. A null object gives opaque black or the system font request.
 */
#include "natives/fx/fx_support.h"

#include "engine/object_fields.h"
#include "memory/objects.h"

namespace kiv::natives::fx {

uint32_t colorOf(ObjectHandle color) {
    if (!storageOf(color)) return 0xFF000000;
    auto channel = [&](const char* name) { return static_cast<uint32_t>(readField(color, name)) & 0xFF; };
    return 0xFF000000u | channel("red") << 16 | channel("green") << 8 | channel("blue");
}

bool isNullColor(ObjectHandle color) { return !storageOf(color) || readField(color, "isNull") != 0; }

platform::FontRequest systemFontRequest() { return {"sans-serif", 16, 0}; }

platform::FontRequest fontRequestOf(ObjectHandle font) {
    if (!storageOf(font)) return systemFontRequest();
    platform::FontRequest r;
    ObjectHandle name = readField(font, "name");
    r.name = storageOf(name) ? stringToUtf8(name) : std::string();
    r.size = static_cast<int32_t>(readField(font, "size"));
    r.style = static_cast<int32_t>(readField(font, "style")) & 15;
    // A size of zero or less becomes 12, and the style keeps only its low four bits.
    if (r.size <= 0) r.size = 12;
    return r;
}

}  // namespace kiv::natives::fx
