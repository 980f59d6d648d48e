/*
 * Decodes a BMP stream in one forward pass. decodeBmp reads the file and information headers,
 * builds a Format holding the palette or bit-field channels, and skips to the pixel data. It then
 * hands that data to the run-length or the uncompressed decoder. Both decoders produce rows in
 * file order for a RowWalker, which maps each file row to its picture row and forwards only rows
 * inside the requested area. The walker also reports when no later row can be wanted, so reading
 * stops early; convertRow turns one stored row into 0xAARRGGBB pixels.
 */
#include "gui/draw/bmp_decoder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace kiv::draw {

namespace {

constexpr uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6;

uint32_t le16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }

bool fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

// A byte at a time over a ByteSource, for the run-length decoder.
class ByteReader {
public:
    explicit ByteReader(ByteSource& s) : source_(s) {}
    // Refills the 4096-byte buffer only when it is used up; false once the source yields zero or a
    // negative count.
    bool next(uint8_t* b) {
        if (at_ == end_) {
            int64_t n = source_.read(buffer_, sizeof buffer_);
            if (n <= 0) return false;
            at_ = 0;
            end_ = static_cast<size_t>(n);
        }
        *b = buffer_[at_++];
        return true;
    }

private:
    ByteSource& source_;
    uint8_t buffer_[4096];
    size_t at_ = 0, end_ = 0;
};

// One colour channel of a bit-field pixel scaled to 0..255.
struct Channel {
    uint32_t mask = 0;
    int shift = 0, bits = 0;
    // The shift is the mask's lowest set bit and bits the width above it: 0x7C00 gives shift 10,
    // bits 5.
    explicit Channel(uint32_t m = 0) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        bits = std::popcount(m >> shift);
    }
    uint32_t of(uint32_t pixel, uint32_t absent) const {
        if (!mask) return absent;
        uint32_t v = (pixel & mask) >> shift;
        // Eight or more bits keep the top eight; fewer are scaled with rounding, e.g. 5 bits: 31
        // gives (31·255+15)/31 = 255, 16 gives 132.
        if (bits >= 8) return v >> (bits - 8);
        uint32_t top = (1u << bits) - 1;
        return (v * 255 + top / 2) / top;
    }
};

struct Format {
    BmpHeader h;
    std::vector<uint32_t> palette;
    Channel red, green, blue, alpha;
    bool fieldAlpha = false;   // 32-bit bit fields with an alpha mask

    // Indices beyond the palette read as opaque black.
    uint32_t indexed(uint32_t i) const { return i < palette.size() ? palette[i] : 0xFF000000u; }
};

// Rows in file order, delivered by their picture row when inside the area.
class RowWalker {
public:
    RowWalker(const Format& f, const IntRect& area, RowSink* sink) : f_(f), area_(area), sink_(sink) {}
    // Bottom-up files store the last picture row first: with height 10, file row 0 is picture row
    // 9.
    int32_t pictureRow(int32_t fileRow) const { return f_.h.topDown ? fileRow : f_.h.height - 1 - fileRow; }
    // True once no later file row can be inside the area.
    bool past(int32_t fileRow) const {
        int32_t y = pictureRow(fileRow);
        // Top-down picture rows only grow and bottom-up ones only shrink, so one bound per order
        // is enough.
        return f_.h.topDown ? y >= area_.bottom() : y < area_.y;
    }
    bool wanted(int32_t fileRow) const {
        int32_t y = pictureRow(fileRow);
        return y >= area_.y && y < area_.bottom();
    }
    bool deliver(int32_t fileRow, const uint32_t* row) {
        if (!sink_ || !wanted(fileRow)) return true;
        // The row pointer is moved to area.x and the sink's row index counts from the area's top.
        return sink_->row(pictureRow(fileRow) - area_.y, row + area_.x, 0, 1, area_.width);
    }

private:
    const Format& f_;
    IntRect area_;
    RowSink* sink_;
};

void convertRow(const Format& f, const uint8_t* in, uint32_t* out) {
    const int32_t w = f.h.width;
    switch (f.h.bitDepth) {
    case 1: case 2: case 4: case 8: {
        int d = f.h.bitDepth;
        for (int32_t x = 0; x < w; ++x) {
            int64_t bit = int64_t{x} * d;
            // Packed indices fill each byte from its high bits: with d = 4, pixel 0 is the high
            // nibble of byte 0 (shift 4) and pixel 1 the low nibble (shift 0).
            uint32_t i = (in[bit >> 3] >> (8 - d - (bit & 7))) & ((1u << d) - 1);
            out[x] = f.indexed(i);
        }
        break;
    }
    case 16:
        for (int32_t x = 0; x < w; ++x) {
            uint32_t p = le16(in + 2 * x);
            out[x] = 0xFF000000u | f.red.of(p, 0) << 16 | f.green.of(p, 0) << 8 | f.blue.of(p, 0);
        }
        break;
    case 24:
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t* p = in + 3 * x;
            out[x] = 0xFF000000u | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
        }
        break;
    case 32:
        for (int32_t x = 0; x < w; ++x) {
            uint32_t p = le32(in + 4 * x);
            // Plain 32-bit pixels read little-endian are already 0xAARRGGBB, so the stored fourth
            // byte is kept as alpha; bit-field pixels without an alpha mask get 255.
            if (f.h.compression == BI_RGB)
                out[x] = p;   // blue, green, red, then the alpha byte
            else
                out[x] = f.alpha.of(p, 255) << 24 | f.red.of(p, 0) << 16 | f.green.of(p, 0) << 8 | f.blue.of(p, 0);
        }
        break;
    default:
        break;
    }
}

bool decodeUncompressed(const Format& f, ByteSource& source, RowWalker& walker) {
    // Rows are padded to 4 bytes: width 3 at 24 bits is (72 + 31) / 32 · 4 = 12 bytes, 9 of them
    // pixels.
    const int64_t stride = (int64_t{f.h.width} * f.h.bitDepth + 31) / 32 * 4;
    std::vector<uint8_t> in(static_cast<size_t>(stride));
    std::vector<uint32_t> out(static_cast<size_t>(f.h.width));
    for (int32_t r = 0; r < f.h.height; ++r) {
        // Stops before reading once the area is behind; rows before it are still read to move the
        // stream forward, but not converted.
        if (walker.past(r)) return true;
        if (!source.readFully(in.data(), stride)) return false;
        if (!walker.wanted(r)) continue;
        convertRow(f, in.data(), out.data());
        if (!walker.deliver(r, out.data())) return false;
    }
    return true;
}

// RLE8 and RLE4: runs and absolute stretches of palette indices; pixels the
// data skips (with a delta, an early end of line or of the picture) stay
// transparent: skipped rows are not delivered at all.
bool decodeRunLength(const Format& f, ByteSource& source, RowWalker& walker) {
    const bool four = f.h.compression == BI_RLE4;
    const int32_t w = f.h.width;
    std::vector<uint32_t> row(static_cast<size_t>(w), 0);
    ByteReader in(source);
    int32_t r = 0, x = 0;
    auto put = [&](uint32_t index) {
        // Pixels beyond the width are dropped, but x still advances.
        if (x < w) row[static_cast<size_t>(x)] = f.indexed(index);
        ++x;
    };
    auto endRow = [&]() {
        // After delivery the row is cleared back to transparent zero and the next file row starts
        // at column 0.
        bool ok = walker.deliver(r, row.data());
        std::fill(row.begin(), row.end(), 0);
        ++r;
        x = 0;
        return ok;
    };
    while (r < f.h.height && !walker.past(r)) {
        uint8_t count, value;
        // Each code is a byte pair; a stream ending mid-code fails the decode.
        if (!in.next(&count) || !in.next(&value)) return false;
        if (count > 0) {
            // RLE4 splits a run's value into alternating nibbles, high first: count 5 with 0x12
            // gives 1, 2, 1, 2, 1.
            for (int i = 0; i < count; ++i) put(four ? (i & 1 ? value & 0x0F : value >> 4) : value);
            continue;
        }
        // A zero count is an escape: 0 ends the line, 1 the picture, 2 is a delta, 3 and more an
        // absolute stretch.
        if (value == 0) {
            if (!endRow()) return false;
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            uint8_t dx, dy;
            if (!in.next(&dx) || !in.next(&dy)) return false;
            if (dy > 0) {
                // The rows jumped over are not delivered: they stay transparent
                // at the receiver, and a run of deltas costs no work per pixel.
                int32_t keep = x;
                if (!endRow()) return false;
                // With endRow's increment, r advances by dy and x keeps its column before adding
                // dx: at row 2, column 5, a delta of (3, 2) delivers row 2 and continues at row 4,
                // column 8.
                r += dy - 1;
                x = keep;
            }
            x += dx;
        } else {
            // An absolute stretch of `value` indices, padded to a whole word.
            int bytes = four ? (value + 1) / 2 : value;
            uint8_t b = 0;
            for (int i = 0; i < value; ++i) {
                if (!four || (i & 1) == 0) {
                    if (!in.next(&b)) return false;
                }
                put(four ? (i & 1 ? b & 0x0F : b >> 4) : b);
            }
            // Absolute data is padded to 16 bits: RLE4 with 5 indices uses 3 bytes and reads one
            // pad byte, as does RLE8 with 3 indices.
            if (bytes & 1) {
                if (!in.next(&b)) return false;
            }
        }
    }
    // The row an end-of-picture mark ends is delivered; the rows after it
    // are not, they stay transparent at the receiver.
    if (x > 0 && r < f.h.height) return walker.deliver(r, row.data());
    return true;
}

}  // namespace

bool decodeBmp(ByteSource& source, const IntRect* requested, RowSink* sink, bool sizeOnly, BmpHeader* header,
               std::string* error) {
    // Room for the 14-byte file header plus the largest, 124-byte, information header.
    uint8_t head[14 + 124];
    // The first 18 bytes are the file header and the information header's own size field.
    if (!source.readFully(head, 18)) return fail(error, "the BMP file is cut short");
    if (head[0] != 'B' || head[1] != 'M') return fail(error, "not a BMP file");
    const uint32_t dataOffset = le32(head + 10), infoSize = le32(head + 14);
    if (infoSize != 12 && (infoSize < 40 || infoSize > 124)) return fail(error, "unsupported BMP header");
    if (!source.readFully(head + 18, infoSize - 4)) return fail(error, "the BMP file is cut short");
    const uint8_t* info = head + 14;
    Format f;
    int64_t height;
    uint32_t paletteSize = 0;
    int entryBytes = 4;
    // The core header has 16-bit unsigned sizes and 3-byte palette entries, so its pictures are
    // always bottom-up and uncompressed.
    if (infoSize == 12) {
        f.h.width = static_cast<int32_t>(le16(info + 4));
        height = le16(info + 6);
        f.h.bitDepth = static_cast<int32_t>(le16(info + 10));
        entryBytes = 3;
    } else {
        f.h.width = static_cast<int32_t>(le32(info + 4));
        // Longer headers store a signed height, where negative marks top-down rows; 64 bits let
        // the sign flip even for the most negative value.
        height = static_cast<int32_t>(le32(info + 8));
        f.h.bitDepth = static_cast<int32_t>(le16(info + 14));
        f.h.compression = le32(info + 16);
        paletteSize = le32(info + 32);
    }
    f.h.topDown = height < 0;
    height = height < 0 ? -height : height;
    if (f.h.width <= 0 || height <= 0 || f.h.width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE)
        return fail(error, "bad BMP size");
    f.h.height = static_cast<int32_t>(height);
    // The header goes out before the pixel format is checked, so a size-only call succeeds for
    // formats this decoder cannot draw.
    if (header) *header = f.h;
    if (sizeOnly) return true;

    const int32_t d = f.h.bitDepth;
    const uint32_t c = f.h.compression;
    bool supported = (c == BI_RGB && (d == 1 || d == 2 || d == 4 || d == 8 || d == 16 || d == 24 || d == 32)) ||
                     (c == BI_RLE8 && d == 8) || (c == BI_RLE4 && d == 4) ||
                     ((c == BI_BITFIELDS || c == BI_ALPHABITFIELDS) && (d == 16 || d == 32));
    if (!supported) return fail(error, "unsupported BMP pixel format");
    if ((c == BI_RLE8 || c == BI_RLE4) && f.h.topDown) return fail(error, "a compressed BMP cannot be top-down");

    int64_t position = 14 + infoSize;
    if (c == BI_BITFIELDS || c == BI_ALPHABITFIELDS) {
        uint8_t masks[16];
        int maskBytes = c == BI_ALPHABITFIELDS ? 16 : 12;
        // Headers of 52 bytes or more hold the red, green and blue masks at offset 40, and those
        // of 56 or more also the alpha mask. Shorter headers are followed by the masks, which then
        // count toward position.
        if (infoSize >= 52) {
            std::memcpy(masks, info + 40, infoSize >= 56 ? 16 : 12);
            if (infoSize < 56) std::memset(masks + 12, 0, 4);
        } else {
            if (!source.readFully(masks, maskBytes)) return fail(error, "the BMP file is cut short");
            if (maskBytes == 12) std::memset(masks + 12, 0, 4);
            position += maskBytes;
        }
        f.red = Channel(le32(masks));
        f.green = Channel(le32(masks + 4));
        f.blue = Channel(le32(masks + 8));
        f.alpha = Channel(le32(masks + 12));
    } else if (d == 16) {
        f.red = Channel(0x7C00);
        f.green = Channel(0x03E0);
        f.blue = Channel(0x001F);
    }
    if (d <= 8) {
        // A zero or too-large palette size means the full 1 << d entries.
        uint32_t entries = paletteSize && paletteSize < (1u << d) ? paletteSize : 1u << d;
        // The palette may not run into the pixels; a shorter one leaves the
        // remaining indices black.
        int64_t room = (int64_t{dataOffset} - position) / entryBytes;
        // Example: 8 bits, a 40-byte header and dataOffset 118 leave room for (118 − 54) / 4 = 16
        // entries; indices 16 to 255 then read as black.
        entries = static_cast<uint32_t>(std::clamp<int64_t>(room, 0, entries));
        std::vector<uint8_t> bytes(size_t{entries} * static_cast<size_t>(entryBytes));
        if (!source.readFully(bytes.data(), static_cast<int64_t>(bytes.size()))) return fail(error, "the BMP file is cut short");
        for (uint32_t i = 0; i < entries; ++i) {
            const uint8_t* e = bytes.data() + size_t{i} * static_cast<size_t>(entryBytes);
            f.palette.push_back(0xFF000000u | static_cast<uint32_t>(e[2]) << 16 | static_cast<uint32_t>(e[1]) << 8 | e[0]);
        }
        position += static_cast<int64_t>(bytes.size());
    }
    if (dataOffset < position) return fail(error, "the BMP pixel data overlaps its header");
    if (!source.skip(dataOffset - position)) return fail(error, "the BMP file is cut short");

    IntRect area = decodeArea(f.h.width, f.h.height, requested);
    RowWalker walker(f, area, sink);
    // An area that misses the picture succeeds with no pixel rows read.
    if (area.empty()) return true;
    bool ok = c == BI_RLE8 || c == BI_RLE4 ? decodeRunLength(f, source, walker) : decodeUncompressed(f, source, walker);
    return ok || fail(error, "the BMP pixel data is cut short or damaged");
}

}  // namespace kiv::draw
