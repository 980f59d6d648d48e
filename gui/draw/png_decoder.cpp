/*
 * Decodes PNG pictures in a streaming way. readPngFile walks the chunks of an in-memory file,
 * checks each CRC, fills the DecodeRecord and notes where the IDAT bodies lie, and IdatSource
 * reads those bodies in order as one byte stream. decodePngData pulls each row through Inflation,
 * undoes its filter against the previous row of the same pass, converts it with PixelConverter and
 * hands the part inside the area to the sink. Only one row and its predecessor are held at a time.
 */
#include "gui/draw/png_decoder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace kiv::draw {

namespace {

// Samples per pixel by colour type (0 gray, 2 RGB, 3 palette, 4 gray+alpha, 6 RGBA).
int samplesOf(int32_t colourType) {
    // Gives 0 for an unknown colour type; decodePngData calls depthAllowed first, so that 0 never
    // sizes a row.
    switch (colourType) {
    case 0: case 3: return 1;
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

// The depth combinations PNG permits for each colour type; any other colour type is refused.
bool depthAllowed(int32_t colourType, int32_t depth) {
    switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2: case 4: case 6: return depth == 8 || depth == 16;
    default: return false;
    }
}

// Inflates the zlib stream of a ByteSource on demand, exactly as many bytes
// as each row needs.
class Inflation {
public:
    // Zeroing z_ leaves zlib's default allocator and an empty input, so the first fill reads the
    // source; if init fails, ok_ stays false, fill always fails and the destructor skips
    // inflateEnd.
    explicit Inflation(ByteSource& source) : source_(source) {
        std::memset(&z_, 0, sizeof z_);
        ok_ = inflateInit(&z_) == Z_OK;
    }
    ~Inflation() {
        if (ok_) inflateEnd(&z_);
    }

    // Loops until `out` is full, topping up input_ only when zlib has used all of it; Z_BUF_ERROR
    // is tolerated as "no progress yet". Once the stream has ended, asking for more bytes fails,
    // so data shorter than the rows fails the decode.
    bool fill(uint8_t* out, size_t count) {
        if (!ok_) return false;
        z_.next_out = out;
        z_.avail_out = static_cast<uInt>(count);
        while (z_.avail_out > 0) {
            if (ended_) return false;
            if (z_.avail_in == 0) {
                int64_t n = source_.read(input_, sizeof input_);
                if (n <= 0) return false;
                z_.next_in = input_;
                z_.avail_in = static_cast<uInt>(n);
            }
            int rc = inflate(&z_, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) ended_ = true;
            else if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
        }
        return true;
    }

private:
    ByteSource& source_;
    z_stream z_;
    bool ok_ = false, ended_ = false;
    // 64 KB, which is why decodePngData creates Inflation on the heap.
    uint8_t input_[65536];
};

// Picks whichever of left a, up b, up-left c is nearest to a + b - c, ties preferring a, then b; a
// = 10, b = 20, c = 15 gives p = 15 and returns c.
uint8_t paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Undoes the row's filter in place; `prior` is the previous row of the pass
// (zeros for its first). False for an unknown filter type.
bool unfilter(uint8_t type, uint8_t* row, const uint8_t* prior, size_t length, size_t bpp) {
    // Each filter adds a prediction byte-wise modulo 256; bpp is the distance to the same byte of
    // the previous pixel, 1 for sub-byte depths, and bytes with no left neighbour predict from 0.
    switch (type) {
    case 0: return true;
    case 1:
        for (size_t i = bpp; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + prior[i]);
        return true;
    case 3:
        for (size_t i = 0; i < length; ++i) {
            int left = i >= bpp ? row[i - bpp] : 0;
            row[i] = static_cast<uint8_t>(row[i] + ((left + prior[i]) >> 1));
        }
        return true;
    case 4:
        for (size_t i = 0; i < length; ++i) {
            int left = i >= bpp ? row[i - bpp] : 0, upLeft = i >= bpp ? prior[i - bpp] : 0;
            row[i] = static_cast<uint8_t>(row[i] + paeth(left, prior[i], upLeft));
        }
        return true;
    default:
        return false;
    }
}

// Converts pixels of one unfiltered row to ARGB by the record's format.
class PixelConverter {
public:
    // Holds a reference: the record must outlive the converter.
    explicit PixelConverter(const DecodeRecord& r) : r_(r), samples_(samplesOf(r.colourType)) {}

    // Sample `s` of pixel `j` of the row: its full value (16 bits at depth 16).
    uint32_t sample(const uint8_t* row, int64_t j, int s) const {
        // Below depth 8, pixels are packed from the high bit: depth 2, pixel 5 is bit 10, so byte
        // 1 shifted right by 4.
        int d = r_.bitDepth;
        if (d == 8) return row[j * samples_ + s];
        if (d == 16) {
            const uint8_t* p = row + (j * samples_ + s) * 2;
            return static_cast<uint32_t>(p[0]) << 8 | p[1];
        }
        int64_t bit = j * d;   // depths below 8 have one sample per pixel
        int shift = 8 - d - static_cast<int>(bit & 7);
        return (row[bit >> 3] >> shift) & ((1u << d) - 1);
    }

    // The 8-bit level of a gray sample: every bit set is 255, else the
    // sample shifted up (the high byte at depth 16).
    uint32_t level(uint32_t v) const {
        // At depth 4, 15 gives 255 and 8 gives 128; at depth 1, 1 gives 255.
        int d = r_.bitDepth;
        if (d == 16) return v >> 8;
        if (v == (1u << d) - 1) return 255;
        return v << (8 - d);
    }
    // high keeps the byte drawn; low is only compared with transparentKeyLow.
    uint32_t high(uint32_t v) const { return r_.bitDepth == 16 ? v >> 8 : v; }
    uint32_t low(uint32_t v) const { return r_.bitDepth == 16 ? v & 0xFF : 0; }

    uint32_t pixel(const uint8_t* row, int64_t j) const {
        switch (r_.colourType) {
        // The key is compared with the sample's full value, so at depth 16 all 16 bits must match.
        case 0: {
            uint32_t v = sample(row, j, 0), g = level(v);
            uint32_t a = r_.hasTransparency && v == (r_.transparentKey & 0xFFFF) ? 0 : 255;
            return a << 24 | g * 0x010101u;
        }
        case 4:
            return high(sample(row, j, 1)) << 24 | level(sample(row, j, 0)) * 0x010101u;
        // An index past the palette draws black; entries past the tRNS list stay opaque.
        case 3: {
            uint32_t i = sample(row, j, 0);
            uint32_t c = i < r_.palette.size() ? r_.palette[i] & 0xFFFFFF : 0;
            uint32_t a = r_.hasTransparency && i < r_.paletteAlpha.size() ? r_.paletteAlpha[i] : 255;
            return a << 24 | c;
        }
        case 2: case 6: {
            uint32_t rv = sample(row, j, 0), gv = sample(row, j, 1), bv = sample(row, j, 2);
            uint32_t rgb = high(rv) << 16 | high(gv) << 8 | high(bv);
            uint32_t a = 255;
            if (r_.colourType == 6) {
                a = high(sample(row, j, 3));
            } else if (r_.hasTransparency && rgb == (r_.transparentKey & 0xFFFFFF) &&
                       (r_.bitDepth != 16 || (low(rv) << 16 | low(gv) << 8 | low(bv)) == (r_.transparentKeyLow & 0xFFFFFF))) {
                a = 0;
            }
            return a << 24 | rgb;
        }
        default:
            return 0;
        }
    }

private:
    const DecodeRecord& r_;
    int samples_;
};

// The first row and row step, and the first column and column step, in picture coordinates.
struct Pass {
    int32_t row0, rowStep, col0, colStep;
};
constexpr Pass PROGRESSIVE[7] = {{0, 8, 0, 8}, {0, 8, 4, 8}, {4, 8, 0, 4}, {0, 4, 2, 4},
                                 {2, 4, 0, 2}, {0, 2, 1, 2}, {1, 2, 0, 1}};
constexpr Pass WHOLE = {0, 1, 0, 1};

// How many of start, start + step, ... lie below limit: start 4, step 8, limit 13 gives (13 - 4 +
// 7) / 8 = 2 (4 and 12).
int64_t countFrom(int64_t start, int64_t step, int64_t limit) { return limit > start ? (limit - start + step - 1) / step : 0; }

}  // namespace

bool decodePngData(const DecodeRecord& r, const IntRect& area, ByteSource& source, RowSink& sink) {
    // These bounds keep every row buffer below at most a MAX_PICTURE_SIDE-wide row.
    if (r.width <= 0 || r.height <= 0 || r.width > MAX_PICTURE_SIDE || r.height > MAX_PICTURE_SIDE) return false;
    if (!depthAllowed(r.colourType, r.bitDepth) || (r.interlace != 0 && r.interlace != 1)) return false;
    const int64_t bitsPerPixel = int64_t{samplesOf(r.colourType)} * r.bitDepth;
    // Whole bytes per pixel, at least 1: RGBA at depth 16 is 64 bits, so 8; gray at depth 1 is 1.
    const size_t bpp = static_cast<size_t>(std::max<int64_t>(1, bitsPerPixel / 8));
    // A 10-wide gray picture at depth 1 needs (10 + 7) / 8 = 2 bytes per row.
    const size_t fullRow = static_cast<size_t>((r.width * bitsPerPixel + 7) / 8);
    // line has one extra leading byte for the row's filter type.
    std::vector<uint8_t> line(fullRow + 1), prior(fullRow);
    // A pass never delivers more pixels than the area is wide, since its column step is at least
    // 1.
    std::vector<uint32_t> pixels(static_cast<size_t>(std::max(area.width, 0)));
    PixelConverter convert(r);
    auto inflation = std::make_unique<Inflation>(source);

    const Pass* passes = r.interlace ? PROGRESSIVE : &WHOLE;
    int passCount = r.interlace ? 7 : 1;
    for (int p = 0; p < passCount; ++p) {
        const Pass& pass = passes[p];
        // Width 5 with pass 2 (first column 4, step 8) gives one column.
        int64_t passWidth = countFrom(pass.col0, pass.colStep, r.width);
        int64_t passHeight = countFrom(pass.row0, pass.rowStep, r.height);
        if (passWidth == 0 || passHeight == 0) continue;   // an empty pass has no rows at all
        size_t length = static_cast<size_t>((passWidth * bitsPerPixel + 7) / 8);
        // The first row of each pass is filtered against zeros.
        std::fill(prior.begin(), prior.begin() + static_cast<ptrdiff_t>(length), 0);
        // Columns of the pass inside the area: pass pixels first .. first + count - 1.
        int64_t first = area.x > pass.col0 ? (area.x - pass.col0 + pass.colStep - 1) / pass.colStep : 0;
        int64_t count = std::max<int64_t>(0, std::min(passWidth, countFrom(pass.col0, pass.colStep, area.right())) - first);
        for (int64_t i = 0; i < passHeight; ++i) {
            int64_t y = pass.row0 + i * pass.rowStep;
            // Unlike rows of an interlaced picture, which later passes may still fill, rows after
            // the area are never inflated.
            if (!r.interlace && y >= area.bottom()) return true;
            // The length + 1 bytes include the filter-type byte.
            if (!inflation->fill(line.data(), length + 1)) return false;
            uint8_t* row = line.data() + 1;
            if (!unfilter(line[0], row, prior.data(), length, bpp)) return false;
            if (y >= area.y && y < area.bottom() && count > 0) {
                for (int64_t k = 0; k < count; ++k) pixels[static_cast<size_t>(k)] = convert.pixel(row, first + k);
                // For the example above, 2 + 1 * 4 - 5 = 1.
                int32_t x = static_cast<int32_t>(pass.col0 + first * pass.colStep - area.x);
                if (!sink.row(static_cast<int32_t>(y - area.y), pixels.data(), x, pass.colStep, static_cast<int32_t>(count)))
                    return false;
            }
            // Rows outside the area are still kept, since the next row's filter depends on them.
            std::memcpy(prior.data(), row, length);
        }
    }
    return true;
}

namespace {

uint32_t bigEndian32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

bool fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

}  // namespace

// Each chunk is a 4-byte length, 4-byte type, body and 4-byte CRC over type and body; chunks are
// read until IEND, filling out->record.
bool readPngFile(const uint8_t* data, size_t size, PngFile* out, std::string* error) {
    static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || std::memcmp(data, SIGNATURE, 8) != 0) return fail(error, "not a PNG file");
    DecodeRecord& r = out->record;
    size_t at = 8;
    bool header = false, ended = false;
    while (!ended) {
        // at never passes size, so the subtraction cannot wrap.
        if (size - at < 12) return fail(error, "the PNG file is cut short");
        uint32_t length = bigEndian32(data + at);
        const uint8_t* type = data + at + 4;
        // PNG caps a chunk length at 2^31 - 1; the body plus CRC must also fit in the bytes left.
        if (length > 0x7FFFFFFF || size - at - 12 < length) return fail(error, "the PNG file is cut short");
        const uint8_t* body = data + at + 8;
        // crc32(0, nullptr, 0) yields zlib's initial CRC value, and the CRC covers the type and
        // body, length + 4 bytes.
        uint32_t crc = static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), type, length + 4));
        if (crc != bigEndian32(body + length)) return fail(error, "a PNG chunk has a wrong CRC");
        std::string name(reinterpret_cast<const char*>(type), 4);
        if (!header && name != "IHDR") return fail(error, "the PNG file does not start with IHDR");
        if (name == "IHDR") {
            if (header || length != 13) return fail(error, "bad PNG header");
            header = true;
            uint32_t w = bigEndian32(body), h = bigEndian32(body + 4);
            // Bounded so that the int32 casts and row sizes stay in range.
            if (w == 0 || h == 0 || w > MAX_PICTURE_SIDE || h > MAX_PICTURE_SIDE) return fail(error, "bad PNG size");
            r.width = static_cast<int32_t>(w);
            r.height = static_cast<int32_t>(h);
            r.bitDepth = body[8];
            r.colourType = body[9];
            r.interlace = body[12];
            // Bytes 10 and 11 (compression and filter method) must be 0, and interlace at most 1.
            if (!depthAllowed(r.colourType, r.bitDepth) || body[10] != 0 || body[11] != 0 || body[12] > 1)
                return fail(error, "unsupported PNG format");
        } else if (name == "PLTE") {
            // At most 256 three-byte entries; a later PLTE replaces an earlier one.
            if (length % 3 != 0 || length > 768) return fail(error, "bad PNG palette");
            r.palette.clear();
            for (uint32_t i = 0; i < length; i += 3)
                r.palette.push_back(0xFF000000u | static_cast<uint32_t>(body[i]) << 16 | static_cast<uint32_t>(body[i + 1]) << 8 | body[i + 2]);
        } else if (name == "tRNS") {
            r.hasTransparency = true;
            if (r.colourType == 3) {
                // Up to 256 alpha bytes, one per palette entry from index 0.
                r.paletteAlpha.assign(body, body + std::min<uint32_t>(length, 256));
            } else if (r.colourType == 0 && length >= 2) {
                // Kept at 16 bits; a lower-depth gray value sits in the low bits, matching the
                // full sample value pixel() compares.
                r.transparentKey = static_cast<uint32_t>(body[0]) << 8 | body[1];
            } else if (r.colourType == 2 && length >= 6) {
                // Each sample is 16 bits: high bytes form the key, low bytes the low key.
                r.transparentKey = static_cast<uint32_t>(body[0]) << 16 | static_cast<uint32_t>(body[2]) << 8 | body[4];
                r.transparentKeyLow = static_cast<uint32_t>(body[1]) << 16 | static_cast<uint32_t>(body[3]) << 8 | body[5];
                if (r.bitDepth != 16) {   // 8-bit samples sit in the low bytes
                    r.transparentKey = r.transparentKeyLow;
                    r.transparentKeyLow = 0;
                }
            } else {
                r.hasTransparency = false;   // not allowed for this colour type: ignored
            }
        } else if (name == "IDAT") {
            // Only the body's offset and length are kept; the data is not copied.
            out->idat.emplace_back(at + 8, length);
        } else if (name == "IEND") {
            ended = true;
        } else if (type[0] & 0x20) {
            // Ancillary (gamma, chromaticities, profiles, text, times ...): not needed to draw.
        } else {
            return fail(error, "unknown critical PNG chunk");
        }
        // Past the length, type, body and CRC: 12 bytes plus the body.
        at += 12 + static_cast<size_t>(length);
    }
    if (out->idat.empty()) return fail(error, "the PNG file has no image data");
    if (r.colourType == 3 && r.palette.empty()) return fail(error, "the PNG file has no palette");
    return true;
}

// Skips used-up chunks, including empty ones, so they do not end the stream early; 0 comes only
// after the last chunk. A read never crosses a chunk, so it may return fewer bytes than asked,
// which Inflation accepts.
int64_t IdatSource::read(uint8_t* buffer, int64_t count) {
    while (chunk_ < chunks_.size() && at_ == chunks_[chunk_].second) {
        ++chunk_;
        at_ = 0;
    }
    if (chunk_ == chunks_.size()) return 0;
    size_t n = std::min(static_cast<size_t>(count), chunks_[chunk_].second - at_);
    std::memcpy(buffer, data_ + chunks_[chunk_].first + at_, n);
    at_ += n;
    return static_cast<int64_t>(n);
}

}  // namespace kiv::draw
