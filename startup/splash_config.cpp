/*
 * Picks and decodes the splash image. chooseSplash walks the "|"-separated CONFIG entries, keeping
 * the last "SplashScreenTitle" and using parseEntry to read each "SplashScreen" value's size and
 * resource name. decodeSplashBitmap then turns the chosen resource's bytes into top-row-first ARGB
 * pixels, reading its little-endian header fields through readLe. The two public functions share
 * no state, so either can be called alone.
 */
#include "startup/splash_config.h"

#include <cstring>

namespace kiv {

namespace {

// "W x H ;; name" with repeated letters x skipped and one or more ";".
bool parseEntry(std::string_view value, int* width, int* height, std::string* name) {
    size_t i = 0;
    // Digits are added only while n is at most 1000000, so n stays below about 10^7 and fits an
    // int; any further digits stay unread and make the following "x" or ";" check fail. Example:
    // "1280x800;splash" gives width 1280, skips one x, height 800, skips one ";" and names
    // "splash".
    auto number = [&](int* out) {
        size_t start = i;
        long n = 0;
        while (i < value.size() && value[i] >= '0' && value[i] <= '9' && n <= 1000000) n = n * 10 + (value[i++] - '0');
        *out = static_cast<int>(n);
        return i > start;
    };
    if (!number(width)) return false;
    size_t xs = i;
    while (i < value.size() && (value[i] == 'x' || value[i] == 'X')) ++i;
    if (i == xs || !number(height)) return false;
    size_t semis = i;
    while (i < value.size() && value[i] == ';') ++i;
    // The name must be non-empty: "640x480;" is refused, as is "640x480splash" with no ";".
    if (i == semis || i == value.size()) return false;
    *name = std::string(value.substr(i));
    return true;
}

// Bytes are combined from the highest address down, so {0x36, 0, 0, 0} gives 54.
uint32_t readLe(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

SplashChoice chooseSplash(std::string_view config, int screenWidth, int screenHeight) {
    SplashChoice choice;
    size_t start = 0;
    // The <= visits the empty piece after a trailing "|" and runs once for an empty config; pieces
    // without "=" are skipped, and the loop ends once start passes the size.
    while (start <= config.size()) {
        size_t end = config.find('|', start);
        if (end == std::string_view::npos) end = config.size();
        std::string_view entry = config.substr(start, end - start);
        start = end + 1;
        size_t eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = entry.substr(0, eq), value = entry.substr(eq + 1);
        if (key == "SplashScreenTitle") {
            choice.title = std::string(value);
        } else if (key == "SplashScreen") {
            int w = 0, h = 0;
            std::string name;
            if (!parseEntry(value, &w, &h, &name)) continue;
            bool first = choice.resourceName.empty();
            bool fits = w <= screenWidth && h <= screenHeight;
            // The first valid entry is kept even if it does not fit. Screen 1024x768 with 640x480
            // then 800x600 picks 800x600; with 1280x800 then 800x600 the first stays, since
            // 800x600 is neither wider nor taller.
            if (first || (fits && (w > choice.width || h > choice.height))) {
                choice.resourceName = name;
                choice.width = w;
                choice.height = h;
            }
        }
    }
    return choice;
}

std::optional<SplashImage> decodeSplashBitmap(const uint8_t* data, size_t size) {
    constexpr size_t HEADERS = 54;
    // 54 is the 14-byte file header plus the 40-byte info header whose size field, read at offset
    // 14, must be 40.
    if (size < HEADERS || data[0] != 'B' || data[1] != 'M' || readLe(data + 14, 4) != 40) return std::nullopt;
    auto width = static_cast<int32_t>(readLe(data + 18, 4));
    auto height = static_cast<int32_t>(readLe(data + 22, 4));
    uint32_t bits = readLe(data + 28, 2), compression = readLe(data + 30, 4);
    uint32_t pixelOffset = readLe(data + 10, 4);
    if (width < 1 || width > 65535 || height < 1 || height > 65535 || compression != 0) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return std::nullopt;
    if (pixelOffset < HEADERS || pixelOffset > size) return std::nullopt;
    // The colour table lies between the headers and the pixels.
    std::vector<uint32_t> palette;
    // Up to 2^bits four-byte entries, stored blue, green, red, reserved, are read until the pixel
    // data begins; an index past the table is drawn black below.
    for (size_t p = HEADERS; bits != 24 && p + 4 <= pixelOffset && palette.size() < (1u << bits); p += 4)
        palette.push_back(0xFF000000u | data[p + 2] << 16 | data[p + 1] << 8 | data[p]);
    SplashImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFFFFFFFFu);
    // Rows are padded to whole 4-byte units: width 3 at 24 bits needs 9 bytes and takes 12; width
    // 10 at 1 bit needs 2 and takes 4.
    size_t rowBytes = ((static_cast<size_t>(width) * bits + 7) / 8 + 3) / 4 * 4;
    for (int32_t row = 0; row < height; ++row) {
        size_t at = pixelOffset + static_cast<size_t>(row) * rowBytes;
        if (at + rowBytes > size) break;  // a short image: the rest stays white
        const uint8_t* src = data + at;
        // Rows are stored bottom-up.
        uint32_t* dst = image.pixels.data() + static_cast<size_t>(height - 1 - row) * static_cast<size_t>(width);
        for (int32_t x = 0; x < width; ++x) {
            if (bits == 24) {
                const uint8_t* p = src + 3 * x;
                dst[x] = 0xFF000000u | p[2] << 16 | p[1] << 8 | p[0];
                continue;
            }
            size_t bit = static_cast<size_t>(x) * bits;
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 1 gives bit 4 and shift
            // 8 - 4 - 4 = 0, the low nibble.
            uint32_t index = (src[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            dst[x] = index < palette.size() ? palette[index] : 0xFF000000u;
        }
    }
    return image;
}

}  // namespace kiv
