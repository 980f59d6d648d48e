// What the splash screen shows: the program's CONFIG text picks a title and,
// among its "SplashScreen" entries, the largest image that fits the screen;
// the image is an uncompressed bitmap file turned into ARGB pixels here.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

struct SplashChoice {
    std::string title = "My Splash Screen";
    std::string resourceName;  // empty: no "SplashScreen" entry
    int width = 0;
    int height = 0;
};

// Splits the CONFIG text ("|"-separated key=value entries) and chooses the
// image for a screen of the given size: the first entry, replaced by any
// later one that fits the screen and is wider or taller than the choice.
SplashChoice chooseSplash(std::string_view config, int screenWidth, int screenHeight);

struct SplashImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xFFRRGGBB, top row first
};

// Decodes a bitmap file image: info header of 40 bytes, 1, 4, 8 or 24 bits
// per pixel, no compression, positive width and height up to 65535. Rows
// missing from a short image stay white. Nothing for anything else.
std::optional<SplashImage> decodeSplashBitmap(const uint8_t* data, size_t size);

}  // namespace kiv
