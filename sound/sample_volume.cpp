/*
 * Scales interleaved PCM samples in place. Each sample is decoded to a signed integer, multiplied
 * by its channel's volume over FULL_VOLUME, and encoded back with the same width, byte order and
 * signedness.
 */
#include "sound/sample_volume.h"

namespace kiv {

namespace {

// One sample of `width` bytes as a signed value centred on 0.
int64_t loadSample(const uint8_t* p, int width, const platform::PcmFormat& f) {
    uint64_t raw = 0;
    for (int i = 0; i < width; ++i) {
        // Bytes are gathered most significant first, so a little-endian sample is read from its
        // last byte back.
        int index = f.bigEndian ? i : width - 1 - i;
        raw = (raw << 8) | p[index];
    }
    int bits = width * 8;
    uint64_t signBit = uint64_t{1} << (bits - 1);
    // Unsigned samples are shifted down by half their range: for 8 bits, raw 0x80 becomes 0 and
    // 0x00 becomes -128.
    if (!f.isSigned) return static_cast<int64_t>(raw) - static_cast<int64_t>(signBit);
    // XOR then subtract sign-extends: for 8 bits, raw 0xFF gives 0x7F - 0x80 = -1.
    return static_cast<int64_t>(raw ^ signBit) - static_cast<int64_t>(signBit);
}

void storeSample(uint8_t* p, int width, const platform::PcmFormat& f, int64_t value) {
    int bits = width * 8;
    uint64_t raw = static_cast<uint64_t>(value);
    if (!f.isSigned) raw = static_cast<uint64_t>(value + static_cast<int64_t>(uint64_t{1} << (bits - 1)));
    for (int i = 0; i < width; ++i) {
        int index = f.bigEndian ? width - 1 - i : i;
        p[index] = static_cast<uint8_t>(raw >> (8 * i));
    }
}

}  // namespace

void applyVolume(uint8_t* frames, size_t bytes, const platform::PcmFormat& format, uint32_t left, uint32_t right) {
    if (left >= FULL_VOLUME && right >= FULL_VOLUME) return;
    int width = (format.bitsPerSample + 7) / 8;
    if (width < 1 || width > 4 || format.channels < 1) return;
    // Trailing bytes that do not fill a whole sample are left untouched.
    size_t samples = bytes / static_cast<size_t>(width);
    for (size_t i = 0; i < samples; ++i) {
        uint8_t* p = frames + i * static_cast<size_t>(width);
        // Samples interleave by channel, so the sample index modulo the channel count gives the
        // channel.
        int channel = static_cast<int>(i % static_cast<size_t>(format.channels));
        int64_t volume = (channel % 2 == 0) ? left : right;
        // Rounds toward zero, so silence stays exact silence.
        storeSample(p, width, format, loadSample(p, width, format) * volume / static_cast<int64_t>(FULL_VOLUME));
    }
}

}  // namespace kiv
