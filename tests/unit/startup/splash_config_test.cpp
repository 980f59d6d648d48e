// Choosing the splash image for the screen and decoding its bitmap.
#include <gtest/gtest.h>

#include <vector>

#include "startup/splash_config.h"

namespace kiv {
namespace {

TEST(SplashConfig, ChoosesTheLargestImageThatFitsTheScreen) {
    const std::string smallFirst = "SplashScreenTitle=Hello|SplashScreen=320x240;SMALL|SplashScreen=640xx480;;BIG";
    const std::string bigFirst = "SplashScreen=640x480;BIG|SplashScreen=320x240;SMALL";
    const struct {
        const std::string* config;
        int screenWidth, screenHeight;
        const char* chosen;
    } cases[] = {
        {&smallFirst, 800, 600, "BIG"},
        {&smallFirst, 400, 300, "SMALL"},
        {&bigFirst, 800, 600, "BIG"},
        {&bigFirst, 400, 300, "BIG"},  // the first entry stays unless a later one is larger
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseSplash(*c.config, c.screenWidth, c.screenHeight).resourceName, c.chosen)
            << *c.config << " on " << c.screenWidth << "x" << c.screenHeight;
    SplashChoice chosen = chooseSplash(smallFirst, 800, 600);
    EXPECT_EQ(chosen.title, "Hello");
    EXPECT_EQ(chosen.width, 640);
    EXPECT_EQ(chooseSplash("SplashScreen=320 240 SMALL", 800, 600).resourceName, "");
    EXPECT_EQ(chooseSplash("", 800, 600).title, "My Splash Screen");
}

// A bitmap file image: headers, an optional colour table, then rows.
std::vector<uint8_t> bitmap(int32_t width, int32_t height, uint16_t bits, const std::vector<uint8_t>& table,
                            const std::vector<uint8_t>& rows) {
    std::vector<uint8_t> b(54, 0);
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(10, static_cast<uint32_t>(54 + table.size()), 4);
    put(14, 40, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, bits, 2);
    b.insert(b.end(), table.begin(), table.end());
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

TEST(SplashConfig, DecodesBottomUpRowsAndRefusesOtherLayouts) {
    // 2 x 2 at 24 bits: rows of 6 bytes padded to 8, the bottom row first.
    auto rgb = bitmap(2, 2, 24, {}, {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0});
    auto image = decodeSplashBitmap(rgb.data(), rgb.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, (std::vector<uint32_t>{0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00}));

    // 1 bit with a two-colour table; the second row is missing and stays white.
    auto mono = bitmap(3, 2, 1, {0, 0, 0, 0, 255, 255, 255, 0}, {0b10100000, 0, 0, 0});
    image = decodeSplashBitmap(mono.data(), mono.size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels,
              (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}));

    auto negative = bitmap(2, -2, 24, {}, std::vector<uint8_t>(16));
    EXPECT_FALSE(decodeSplashBitmap(negative.data(), negative.size()));
    auto thirtyTwo = bitmap(2, 2, 32, {}, std::vector<uint8_t>(16));
    EXPECT_FALSE(decodeSplashBitmap(thirtyTwo.data(), thirtyTwo.size()));
    EXPECT_FALSE(decodeSplashBitmap(rgb.data(), 20));
}

}  // namespace
}  // namespace kiv
