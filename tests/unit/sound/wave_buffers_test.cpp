// The byte ring across its wrap-around and the software volume on every
// sample layout a wave device accepts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sound/byte_ring.h"
#include "sound/sample_volume.h"

namespace kiv {
namespace {

TEST(ByteRing, KeepsOrderAcrossTheWrap) {
    // The ring holds at most 5 bytes.
    ByteRing ring(5);
    const uint8_t first[] = {1, 2, 3, 4};
    EXPECT_EQ(ring.put(first, 4), 4u);
    // Dropping 3 bytes leaves byte 4 as the oldest, so the next put wraps past the end of the
    // storage.
    ring.drop(3);
    const uint8_t second[] = {5, 6, 7, 8, 9};
    // put returns how many bytes it stored: with 1 of 5 used, only 5, 6, 7 and 8 fit and 9 is not
    // stored.
    EXPECT_EQ(ring.put(second, 5), 4u);  // one byte of room short
    EXPECT_EQ(ring.free(), 0u);
    uint8_t out[5] = {};
    // peek copies without consuming and keeps arrival order across the wrap: 4 first, then 5 to 8.
    EXPECT_EQ(ring.peek(out, 5), 5u);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 5), (std::vector<uint8_t>{4, 5, 6, 7, 8}));
    ring.drop(5);
    EXPECT_EQ(ring.used(), 0u);
}

struct VolumeCase {
    const char* name;
    int bits;
    bool isSigned;
    bool bigEndian;
    std::vector<uint8_t> in;
    std::vector<uint8_t> half;  // at volume 0x8000
};

// Unsigned samples scale around their midpoint: u8 0xFF is 127 above 0x80, and 127 times 0x8000
// divided by 0xFFFF truncates to 63, giving 0xBF. Signed 24-bit 0x400000 becomes 0x200020, stored
// low byte first as 20 00 20.
TEST(SampleVolume, HalvesEveryLayoutAroundItsCentre) {
    const VolumeCase cases[] = {
        {"u8 centre stays, extremes halve", 8, false, false, {0x80, 0xFF, 0x00}, {0x80, 0xBF, 0x40}},
        {"s8", 8, true, false, {0x40, 0xC0}, {0x20, 0xE0}},
        {"s16 little-endian", 16, true, false, {0x00, 0x40, 0x00, 0xC0}, {0x00, 0x20, 0x00, 0xE0}},
        {"s16 big-endian", 16, true, true, {0x40, 0x00, 0xC0, 0x00}, {0x20, 0x00, 0xE0, 0x00}},
        {"u16 little-endian", 16, false, false, {0x00, 0xC0, 0x00, 0x80}, {0x00, 0xA0, 0x00, 0x80}},
        {"s24 packed (0x400000 * 0x8000 / 0xFFFF)", 24, true, false, {0x00, 0x00, 0x40}, {0x20, 0x00, 0x20}},
    };
    // Each case starts from a fresh copy twice: at 0x8000 the bytes must match half, and at
    // FULL_VOLUME they must come back unchanged.
    for (const VolumeCase& c : cases) {
        platform::PcmFormat f;
        f.channels = 1;
        f.bitsPerSample = c.bits;
        f.isSigned = c.isSigned;
        f.bigEndian = c.bigEndian;
        std::vector<uint8_t> samples = c.in;
        applyVolume(samples.data(), samples.size(), f, 0x8000, 0x8000);
        EXPECT_EQ(samples, c.half) << c.name;
        samples = c.in;
        applyVolume(samples.data(), samples.size(), f, FULL_VOLUME, FULL_VOLUME);
        EXPECT_EQ(samples, c.in) << c.name << " at full volume";
    }
}

TEST(SampleVolume, LeftAndRightApplyToAlternateChannels) {
    platform::PcmFormat f;
    f.channels = 2;
    f.bitsPerSample = 16;
    std::vector<uint8_t> frame = {0x00, 0x40, 0x00, 0x40};
    // Left volume 0 silences the first 16-bit sample and full right volume keeps the second, so
    // samples alternate left then right within a frame.
    applyVolume(frame.data(), frame.size(), f, 0, FULL_VOLUME);
    EXPECT_EQ(frame, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x40}));
}

}  // namespace
}  // namespace kiv
