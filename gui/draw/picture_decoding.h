// What the picture decoders (PNG, BMP, JPEG) share: the byte source they
// read, the sink that receives decoded rows as ARGB ints, and the decode
// record that describes a PNG's pixel format. Every decoder streams: it holds
// a row or two of the picture, never the whole of it, so a huge declared size
// costs memory only in whoever receives the rows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gui/draw/argb_bitmap.h"

namespace kiv::draw {

// The largest width or height any decoder accepts. Rows are allocated from
// the width, so this bounds the decoders' own memory (a 16-bit RGBA row of
// this width is 8 MB).
constexpr int32_t MAX_PICTURE_SIDE = 1 << 20;

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `count` bytes into `buffer`: the number read, 0 at the end, -1 on an error.
    virtual int64_t read(uint8_t* buffer, int64_t count) = 0;
    // Exactly `count` bytes, else false.
    bool readFully(uint8_t* buffer, int64_t count);
    // Reads and drops `count` bytes; false when the source ends first.
    bool skip(int64_t count);
};

class MemorySource : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int64_t read(uint8_t* buffer, int64_t count) override;

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

class RowSink {
public:
    virtual ~RowSink() = default;
    // One row of the requested area: `line` counts from the area's top, the
    // pixels stand at columns x, x + xStep ... (relative to the area's left).
    // False stops the decode (it then fails).
    virtual bool row(int32_t line, const uint32_t* pixels, int32_t x, int32_t xStep, int32_t count) = 0;
};

// The pixel format of PNG data, as the picture's header chunks give it.
struct DecodeRecord {
    int32_t width = 0, height = 0;
    int32_t colourType = 0, bitDepth = 8, interlace = 0;
    std::vector<uint32_t> palette;       // 0xFFRRGGBB
    bool hasTransparency = false;
    std::vector<uint8_t> paletteAlpha;   // alpha of palette entries 0, 1 ...
    uint32_t transparentKey = 0;         // gray sample, or RGB (high bytes at depth 16)
    uint32_t transparentKeyLow = 0;      // RGB low bytes at depth 16
};

// The part of a width x height picture a decode delivers: `requested` when it
// is set (clipped to the picture), else all of it.
IntRect decodeArea(int32_t width, int32_t height, const IntRect* requested);

}  // namespace kiv::draw
