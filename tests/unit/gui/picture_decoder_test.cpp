// The PNG, BMP and JPEG decoders against an independent decoder: ImageMagick
// writes every variant of a test picture and decodes it again; our pixels
// must equal its (within a small tolerance for JPEG, whose IDCTs may differ).
// Hand-made files cover what ImageMagick does not write (RLE4, deltas,
// top-down rows) and the hostile cases: huge sizes, decompression bombs,
// damaged chunks.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../images/image_fixtures.h"
#include "gui/draw/bmp_decoder.h"
#include "gui/draw/jpeg_decoder.h"
#include "gui/draw/png_decoder.h"

namespace kiv::draw {
namespace {

using Bytes = std::vector<uint8_t>;

// Reads the whole file into memory; a missing or unreadable file gives an empty vector because the
// stream fails at once and the iterator range is empty.
Bytes readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool haveImageMagick() {
    // Cached per process: -1 means not yet asked, after which it holds 0 or 1, so the shell
    // command runs at most once however many tests call this.
    static int have = -1;
    // The pipeline's status is grep's, which is 0 only when the version text contains the word
    // ImageMagick, so another program named convert counts as absent.
    if (have < 0) have = std::system("convert -version 2>/dev/null | grep -q ImageMagick") == 0;
    return have == 1;
}

// Collects decoded rows into a full-size picture (0 where nothing arrived).
struct Collected : RowSink {
    int32_t width, height;
    std::vector<uint32_t> pixels;
    int rows = 0;
    // The product is taken in size_t so that width times height cannot overflow int32 before the
    // vector is sized; every pixel starts at 0 so undelivered pixels are recognisable.
    Collected(int32_t w, int32_t h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
    bool row(int32_t line, const uint32_t* p, int32_t x, int32_t step, int32_t count) override {
        EXPECT_GE(line, 0);
        EXPECT_LT(line, height);
        EXPECT_GE(x, 0);
        // The last pixel a call writes sits at x + step * (count - 1); the multiply is done in 64
        // bits so a bad step or count is reported rather than overflowing.
        EXPECT_LE(x + int64_t{step} * (count - 1), width - 1);
        // Writes count pixels into the given row, spaced step apart, so a call with step 1 fills a
        // contiguous run and larger steps fill every step-th column.
        for (int32_t i = 0; i < count; ++i) pixels[static_cast<size_t>(line) * width + x + i * step] = p[i];
        ++rows;
        return true;
    }
    // Reads back by column and row from the row-major store, with no bounds check beyond the
    // vector's own.
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Selects which decoder decodeFile and the variant table use.
enum class Kind { Png, Bmp, Jpeg };

// Decodes a whole file (or an area of it) with our decoders.
bool decodeFile(Kind kind, const Bytes& file, const IntRect* area, Collected* out, std::string* error,
                int32_t* width = nullptr, int32_t* height = nullptr) {
    // PNG goes through two stages: readPngFile parses the chunks into a PngFile, then
    // decodePngData inflates the IDAT data through an IdatSource built over the same bytes.
    if (kind == Kind::Png) {
        PngFile png;
        if (!readPngFile(file.data(), file.size(), &png, error)) return false;
        // Both sizes are written when width is non-null, so a caller passing width must also pass
        // height; only the PNG path reports them.
        if (width) *width = png.record.width, *height = png.record.height;
        IdatSource source(file.data(), png);
        // decodeArea turns the requested area, or null for the whole picture, into the rectangle
        // decodePngData delivers; a failure here does not fill error, unlike the BMP and JPEG
        // paths.
        return decodePngData(png.record, decodeArea(png.record.width, png.record.height, area), source, *out);
    }
    MemorySource source(file.data(), file.size());
    // BMP and JPEG read from a MemorySource and take the requested area directly; false means
    // decode rather than header-only, and no header record is asked for.
    if (kind == Kind::Bmp) return decodeBmp(source, area, out, false, nullptr, error);
    return decodeJpeg(source, area, out, false, nullptr, error);
}

// A 61 x 37 RGBA test picture as a PAM file: colour gradients, a band of
// partial alpha, fully transparent and fully opaque pixels, a few pure
// colours. Odd sizes exercise row padding and partial interlace blocks.
constexpr int W = 61, H = 37;
// Writes the picture as an uncompressed PAM with RGBA tuples of 8 bits each and returns its path
// for ImageMagick to read.
std::string writeSource(const kiv::testing::TempDirectory& dir) {
    std::string header = "P7\nWIDTH " + std::to_string(W) + "\nHEIGHT " + std::to_string(H) +
                         "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    Bytes b(header.begin(), header.end());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Red rises by 4 per column, green by 7 per row and blue is x*y truncated to a byte;
            // at x=10, y=20 that gives 40, 140, 200.
            uint8_t r = static_cast<uint8_t>(x * 4), g = static_cast<uint8_t>(y * 7), bl = static_cast<uint8_t>((x * y) & 0xFF);
            // Rows 0 to 7 are opaque, rows 8 to 15 take alpha x*4 (0 in column 0), and below that
            // every seventh column is fully transparent, so x=10, y=20 stays 255.
            uint8_t a = y < 8 ? 255 : y < 16 ? static_cast<uint8_t>(x * 4) : (x % 7 == 0 ? 0 : 255);
            // Column 0 is black and columns 1 and 2 are white, giving pure extremes at every row.
            if (x < 3) r = g = bl = static_cast<uint8_t>(x == 0 ? 0 : 255);
            b.insert(b.end(), {r, g, bl, a});
        }
    dir.write("source.pam", b);
    return dir.file("source.pam");
}

// One ImageMagick output to compare against: how to make it, what the written file must contain,
// and how far a channel may differ.
struct Variant {
    const char* name;
    Kind kind;
    const char* options;     // ImageMagick options before the output
    const char* format;      // output prefix ("png24:", "bmp3:" ...)
    int sampleDepth;         // bits of the file's gray or colour samples
    int colourType;          // PNG: the colour type the file must have; BMP: its bit depth; else -1
    // Largest absolute difference allowed per channel; nonzero only where the decoders may
    // legitimately round differently, as for 16-bit BMP and JPEG.
    int tolerance;
};

// Each entry is written by ImageMagick, checked for the expected colour type or bit depth, decoded
// by us and compared pixel by pixel.
const Variant VARIANTS[] = {
    {"png rgba 8", Kind::Png, "", "png32:", 8, 6, 0},
    {"png rgb 8", Kind::Png, "-alpha off", "png24:", 8, 2, 0},
    {"png rgba 16", Kind::Png, "-depth 16", "png64:", 16, 6, 0},
    {"png rgb 16", Kind::Png, "-alpha off -depth 16", "png48:", 16, 2, 0},
    {"png palette with alpha", Kind::Png, "", "png8:", 8, 3, 0},
    {"png palette 1 bit", Kind::Png, "-alpha off -colors 2 -define png:bit-depth=1 -define png:color-type=3", "png:", 8, 3, 0},
    {"png palette 2 bit", Kind::Png, "-alpha off -colors 4 -define png:bit-depth=2 -define png:color-type=3", "png:", 8, 3, 0},
    {"png palette 4 bit", Kind::Png, "-alpha off -colors 16 -define png:bit-depth=4 -define png:color-type=3", "png:", 8, 3, 0},
    {"png gray 1 bit", Kind::Png, "-alpha off -colorspace gray -threshold 50% -define png:bit-depth=1 -define png:color-type=0", "png:", 1, 0, 0},
    {"png gray 2 bit", Kind::Png, "-alpha off -colorspace gray -depth 2 -define png:bit-depth=2 -define png:color-type=0", "png:", 2, 0, 0},
    {"png gray 4 bit", Kind::Png, "-alpha off -colorspace gray -depth 4 -define png:bit-depth=4 -define png:color-type=0", "png:", 4, 0, 0},
    {"png gray 8 bit", Kind::Png, "-alpha off -colorspace gray -define png:bit-depth=8 -define png:color-type=0", "png:", 8, 0, 0},
    {"png gray 16 bit", Kind::Png, "-alpha off -colorspace gray -depth 16 -define png:bit-depth=16 -define png:color-type=0", "png:", 16, 0, 0},
    {"png gray alpha 8", Kind::Png, "-colorspace gray -define png:bit-depth=8 -define png:color-type=4", "png:", 8, 4, 0},
    {"png gray alpha 16", Kind::Png, "-colorspace gray -depth 16 -define png:bit-depth=16 -define png:color-type=4", "png:", 16, 4, 0},
    {"png interlaced rgba", Kind::Png, "-interlace PNG", "png32:", 8, 6, 0},
    {"png interlaced rgb 16", Kind::Png, "-alpha off -depth 16 -interlace PNG", "png48:", 16, 2, 0},
    {"png interlaced palette 4 bit", Kind::Png, "-alpha off -colors 16 -define png:bit-depth=4 -define png:color-type=3 -interlace PNG", "png:", 8, 3, 0},
    {"png interlaced gray 2 bit", Kind::Png, "-alpha off -colorspace gray -depth 2 -define png:bit-depth=2 -define png:color-type=0 -interlace PNG", "png:", 2, 0, 0},
    {"bmp 24 bit", Kind::Bmp, "-alpha off", "bmp3:", 8, 24, 0},
    {"bmp 32 bit with alpha", Kind::Bmp, "", "bmp:", 8, 32, 0},
    {"bmp 8 bit palette", Kind::Bmp, "-alpha off -colors 200 -type palette", "bmp3:", 8, 8, 0},
    {"bmp 4 bit palette", Kind::Bmp, "-alpha off -colors 16 -type palette", "bmp3:", 8, 4, 0},
    {"bmp 1 bit", Kind::Bmp, "-alpha off -monochrome", "bmp3:", 8, 1, 0},
    {"bmp rle8", Kind::Bmp, "-alpha off -colors 200 -type palette -compress RLE", "bmp3:", 8, 8, 0},
    {"bmp 16 bit 565", Kind::Bmp, "-alpha off -define bmp:subtype=RGB565", "bmp:", 8, 16, 1},
    {"bmp 16 bit 555", Kind::Bmp, "-alpha off -define bmp:subtype=RGB555", "bmp:", 8, 16, 1},
    {"jpeg baseline", Kind::Jpeg, "-alpha off -quality 90", "jpg:", 8, -1, 2},
    {"jpeg progressive", Kind::Jpeg, "-alpha off -quality 90 -interlace JPEG", "jpg:", 8, -1, 2},
    {"jpeg gray", Kind::Jpeg, "-alpha off -colorspace gray", "jpg:", 8, -1, 2},
    {"jpeg cmyk", Kind::Jpeg, "-alpha off -colorspace cmyk", "jpg:", 8, -1, 3},
};

// The level our decoders give a sample that ImageMagick reports as a 16-bit
// value: the file's sample of `depth` bits, every bit set 255, else shifted
// up; at depth 16 the high byte.
uint32_t expectedLevel(uint32_t v16, int depth) {
    // A 16-bit sample is taken as its high byte, so 0x8080 gives 0x80.
    if (depth == 16) return v16 >> 8;
    uint32_t top = (1u << depth) - 1;
    // Rounds the 16-bit value to the nearest depth-bit sample: at depth 4, 0x8888 gives (34952 *
    // 15 + 32767) / 65535 = 8.
    uint32_t sample = (v16 * top + 32767) / 65535;
    // The largest sample becomes 255 rather than being shifted, so 15 at depth 4 gives 255 and not
    // 240; at depth 8 the maximum is 255 either way.
    if (sample == top) return 255;
    // Other samples are shifted to the top of the byte, so 8 at depth 4 gives 128, matching the
    // 0x80 gray in the filter test.
    return sample << (8 - depth);
}

// Needs ImageMagick; every variant is written from the same source picture, decoded back by
// ImageMagick to 16-bit RGBA as the reference, and decoded by us for comparison.
TEST(PictureDecoders, EqualAnIndependentDecoderOnEveryVariant) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    kiv::testing::TempDirectory dir;
    std::string source = writeSource(dir);
    for (const Variant& v : VARIANTS) {
        // Puts the variant's name on every failure inside the loop.
        SCOPED_TRACE(v.name);
        // Both file names are fixed, so each variant overwrites the previous one's files.
        std::string file = dir.file("variant");
        std::string raw = dir.file("variant.rgba");
        // The first convert writes the variant with its options and format prefix; the second
        // reads it back and writes raw big-endian 16-bit RGBA without any header.
        std::string command = "convert '" + source + "' " + v.options + " '" + v.format + file + "' && convert '" + v.format +
                              file + "' -endian MSB -depth 16 'rgba:" + raw + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        Bytes bytes = readAll(file), reference = readAll(raw);
        // Raw output is 8 bytes per pixel, 61 * 37 * 8 = 18056 bytes; any other size means the
        // reference is not the expected picture.
        ASSERT_EQ(reference.size(), size_t{W} * H * 8);
        if (v.kind == Kind::Png) {
            PngFile png;
            ASSERT_TRUE(readPngFile(bytes.data(), bytes.size(), &png, nullptr));
            // ImageMagick may pick its own colour type for some options, so the written file is
            // checked before its pixels are trusted to cover the intended case.
            ASSERT_EQ(png.record.colourType, v.colourType) << "ImageMagick wrote another colour type";
            // Bit depth is checked only for gray types: palette variants record 8 for their 8-bit
            // palette entries while their index depth is lower.
            if (v.colourType == 0 || v.colourType == 4) {
                ASSERT_EQ(png.record.bitDepth, v.sampleDepth);
            }
        } else if (v.kind == Kind::Bmp) {
            MemorySource s(bytes.data(), bytes.size());
            BmpHeader h;
            // With no sink, true and a header out-parameter the call fills h from the file,
            // letting the written bit depth be checked before decoding.
            ASSERT_TRUE(decodeBmp(s, nullptr, nullptr, true, &h, nullptr));
            ASSERT_EQ(h.bitDepth, v.colourType) << "ImageMagick wrote another bit depth";
        }
        Collected got(W, H);
        std::string error;
        ASSERT_TRUE(decodeFile(v.kind, bytes, nullptr, &got, &error)) << error;
        int bad = 0;
        // Visits pixels in raster order and stops after five bad pixels so a broken decoder
        // produces a short report.
        for (int i = 0; i < W * H && bad < 5; ++i) {
            // Joins the two big-endian bytes of channel c (0 red, 1 green, 2 blue, 3 alpha) of
            // pixel i into one 16-bit value.
            auto channel = [&](int c) { return static_cast<uint32_t>(reference[i * 8 + c * 2]) << 8 | reference[i * 8 + c * 2 + 1]; };
            // Alpha keeps 8 bits even when gray or colour samples have fewer, because only 16-bit
            // files store 16-bit alpha in these variants.
            int alphaDepth = v.sampleDepth == 16 ? 16 : 8;
            uint32_t want[4] = {expectedLevel(channel(3), alphaDepth), expectedLevel(channel(0), v.sampleDepth),
                                expectedLevel(channel(1), v.sampleDepth), expectedLevel(channel(2), v.sampleDepth)};
            // The collected store is row-major at width W, so index i is the same pixel as in the
            // reference.
            uint32_t p = got.pixels[static_cast<size_t>(i)];
            // Our pixels are packed as alpha in the top byte, then red, green and blue, matching
            // the order of want.
            uint32_t have[4] = {p >> 24, p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF};
            // A transparent pixel's colour is not compared: writers may store anything there.
            int channels = want[0] == 0 && have[0] == 0 ? 1 : 4;
            // A pixel is reported at most once, on its first channel outside the tolerance.
            for (int c = 0; c < channels; ++c)
                if (std::abs(static_cast<int>(want[c]) - static_cast<int>(have[c])) > v.tolerance) {
                    // Indexing "ARGB" by c names the channel, since index 0 of want and have is
                    // alpha.
                    ADD_FAILURE() << "pixel " << i % W << "," << i / W << " channel " << "ARGB"[c] << ": got " << have[c]
                                  << " want " << want[c];
                    ++bad;
                    break;
                }
        }
    }
}

// An area decode gives the same pixels as the whole decode cropped, for
// every kind and both PNG row orders; rows outside the area are not delivered.
TEST(PictureDecoders, AreaDecodeEqualsTheCroppedWholeDecode) {
    // Needs ImageMagick; each file is decoded whole once, then for every area, and the area's
    // pixels must equal the matching window of the whole decode.
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    kiv::testing::TempDirectory dir;
    std::string source = writeSource(dir);
    const std::pair<const char*, Kind> files[] = {{"png32:", Kind::Png}, {"-interlace PNG png32:", Kind::Png},
                                                  {"bmp3:", Kind::Bmp}, {"-colors 50 -compress RLE bmp3:", Kind::Bmp},
                                                  {"-quality 95 jpg:", Kind::Jpeg}};
    // The areas are inside the picture, its full first row, one overlapping only the bottom-right
    // pixel, one starting left of the picture and running past its bottom, and one wholly right of
    // the 61-pixel width.
    const IntRect areas[] = {{5, 9, 20, 11}, {0, 0, W, 1}, {60, 36, 5, 5}, {-3, 30, 10, 40}, {70, 0, 5, 5}};
    for (const auto& [format, kind] : files) {
        SCOPED_TRACE(format);
        std::string file = dir.file("area");
        std::string spec = format;
        // Splits a spec at its last space into options and output prefix: "-interlace PNG png32:"
        // gives "-interlace PNG" and "png32:", and a spec with no space is all prefix.
        size_t cut = spec.rfind(' ');
        std::string options = cut == std::string::npos ? "" : spec.substr(0, cut);
        std::string prefix = cut == std::string::npos ? spec : spec.substr(cut + 1);
        // Alpha is switched off for every file so BMP, JPEG and PNG all hold the same opaque
        // colours.
        ASSERT_EQ(std::system(("convert '" + source + "' -alpha off " + options + " '" + prefix + file + "'").c_str()), 0);
        Bytes bytes = readAll(file);
        Collected whole(W, H);
        ASSERT_TRUE(decodeFile(kind, bytes, nullptr, &whole, nullptr));
        for (const IntRect& requested : areas) {
            // The clipped rectangle the decoders work on; the expected pixels are taken from this
            // rectangle, not from the request.
            IntRect a = decodeArea(W, H, &requested);
            // At least one pixel in each direction keeps the sink valid when the clipped area is
            // empty.
            Collected part(std::max(a.width, 1), std::max(a.height, 1));
            ASSERT_TRUE(decodeFile(kind, bytes, &requested, &part, nullptr));
            // An empty area still decodes successfully but must deliver no rows at all.
            if (a.empty()) {
                EXPECT_EQ(part.rows, 0);
                continue;
            }
            for (int y = 0; y < a.height; ++y)
                for (int x = 0; x < a.width; ++x)
                    ASSERT_EQ(part.at(x, y), whole.at(a.x + x, a.y + y)) << "at " << x << "," << y << " of area " << a.x << "," << a.y;
        }
    }
}

// ---- hand-made files ----

void put32be(Bytes& b, uint32_t v) { b.insert(b.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}); }
// BMP fields are little-endian, unlike PNG's big-endian ones.
void put16le(Bytes& b, uint32_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void put32le(Bytes& b, uint32_t v) { b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); }

// Appends one PNG chunk: big-endian length of the body, four-letter type, body, then the CRC.
void chunk(Bytes& png, const char* type, const Bytes& body) {
    put32be(png, static_cast<uint32_t>(body.size()));
    // The CRC covers the type and body but not the length, so it starts after the length just
    // written.
    size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    put32be(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// compress2 produces a zlib stream (header, deflate data, checksum), the form IDAT data takes;
// compressBound sizes the buffer and size is then cut to the bytes actually written.
Bytes deflated(const Bytes& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

// A PNG of the given header whose IDAT holds `raw` (filter bytes included).
Bytes makePng(uint32_t w, uint32_t h, int depth, int type, const Bytes& raw, const Bytes& palette = {}) {
    // The fixed eight-byte PNG signature.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    put32be(ihdr, w);
    put32be(ihdr, h);
    // Compression, filter and interlace methods are all 0, so these files are never interlaced.
    ihdr.insert(ihdr.end(), {uint8_t(depth), uint8_t(type), 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    // An ancillary chunk between IHDR and the data, so the reader has to pass over a chunk it does
    // not need.
    chunk(png, "gAMA", {0, 0, 0xB1, 0x8F});
    // PLTE is written only when a palette is given, before IDAT as the format requires.
    if (!palette.empty()) chunk(png, "PLTE", palette);
    chunk(png, "IDAT", deflated(raw));
    chunk(png, "IEND", {});
    return png;
}

// Counts the bytes a decoder takes from a source.
struct CountingSource : ByteSource {
    ByteSource& inner;
    int64_t taken = 0;
    explicit CountingSource(ByteSource& s) : inner(s) {}
    // Passes reads through unchanged and adds only positive counts, so end-of-data or error
    // returns do not lower the total.
    int64_t read(uint8_t* b, int64_t n) override {
        int64_t got = inner.read(b, n);
        if (got > 0) taken += got;
        return got;
    }
};

TEST(PngDecoder, GrayLevelsOfLowDepthsAndAllFilterTypes) {
    // 4-bit gray: samples 0, 8, 15 give 0, 128, 255; every filter type once.
    Bytes raw;
    // Five rows of 4 pixels at 4 bits, 2 bytes each after the filter byte: filter types 0 to 4 in
    // order, all with bytes 0x08, 0xF0.
    for (int f = 0; f <= 4; ++f) raw.insert(raw.end(), {uint8_t(f), 0x08, 0xF0});
    // 4 wide, 5 high, depth 4, colour type 0 (gray).
    Bytes png = makePng(4, 5, 4, 0, raw);
    Collected got(4, 5);
    std::string error;
    ASSERT_TRUE(decodeFile(Kind::Png, png, nullptr, &got, &error)) << error;
    // Row 0 uses no filter, so its samples are 0, 8, 15, 0 and map through expectedLevel's rule to
    // 0x00, 0x80 and 0xFF gray.
    EXPECT_EQ(got.at(0, 0), 0xFF000000u);
    EXPECT_EQ(got.at(1, 0), 0xFF808080u);
    EXPECT_EQ(got.at(2, 0), 0xFFFFFFFFu);
    // Sub, Up, Average and Paeth rows added the row before or the pixel to the left.
    EXPECT_EQ(got.at(1, 1), 0xFF808080u);   // Sub: 0x08 + 0x00 at byte 0 -> sample 0, 8 stay
    EXPECT_EQ(got.at(0, 2), 0xFF101010u);   // Up: 0x08 + 0x08 = 0x10 -> samples 1, 0

    // Filter type 5 does not exist (PNG defines 0 to 4), on a 2-by-1 8-bit gray row.
    Bytes bad = {5, 0, 0};
    Collected none(2, 1);
    EXPECT_FALSE(decodeFile(Kind::Png, makePng(2, 1, 8, 0, bad), nullptr, &none, nullptr)) << "filter type 5";
    // The bad filter byte is on the only row, so nothing may reach the sink before the failure.
    EXPECT_EQ(none.rows, 0);
}

TEST(PngDecoder, RejectsDamagedFiles) {
    // IHDR data starts at byte 16 (8 signature, 4 length, 4 type): depth at 24, colour type at 25,
    // its CRC at 29.
    Bytes good = makePng(2, 1, 8, 0, {0, 1, 2});
    struct Case {
        const char* what;
        size_t offset;
        uint8_t value;
    } cases[] = {
        {"signature", 1, 'X'},
        {"IHDR CRC", 8 + 8 + 13, 0},
        {"colour type 5", 8 + 8 + 9, 5},
        {"depth 3 for gray", 8 + 8 + 8, 3},
    };
    for (const Case& c : cases) {
        Bytes b = good;
        // Each case XORs one byte with its value, or with 0xFF when the value is 0, so the IHDR
        // CRC case flips all eight bits of its first byte and colour type 0 becomes 5.
        b[c.offset] ^= c.value ? c.value : 0xFF;
        PngFile png;
        std::string error;
        EXPECT_FALSE(readPngFile(b.data(), b.size(), &png, &error)) << c.what;
    }
    // Cuts inside the signature, inside the IHDR CRC, and 13 bytes from the end, which drops the
    // 12-byte IEND chunk and the last byte of the IDAT CRC.
    for (size_t cut : {size_t{5}, size_t{30}, good.size() - 13}) {
        PngFile png;
        EXPECT_FALSE(readPngFile(good.data(), cut, &png, nullptr)) << "cut at " << cut;
    }
    // An IDAT too short for the rows fails the decode, after the rows it had.
    Bytes shortData = makePng(3, 4, 8, 0, {0, 1, 2, 3, 0, 4, 5, 6});
    Collected got(3, 4);
    EXPECT_FALSE(decodeFile(Kind::Png, shortData, nullptr, &got, nullptr));
    // Both complete rows are delivered before the decode reports failure.
    EXPECT_EQ(got.rows, 2);
}

TEST(PngDecoder, PaletteTransparencyAndRgbKey) {
    // Palette of 3; tRNS gives entry 0 alpha 0 and entry 1 alpha 128; index 3 is past the palette.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    put32be(ihdr, 4);
    put32be(ihdr, 1);
    // Depth 8, colour type 3: one palette index per byte.
    ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255});
    // tRNS may be shorter than PLTE; entry 2 has no alpha here and stays opaque.
    chunk(png, "tRNS", {0, 128});
    chunk(png, "IDAT", deflated({0, 0, 1, 2, 3}));
    chunk(png, "IEND", {});
    Collected got(4, 1);
    ASSERT_TRUE(decodeFile(Kind::Png, png, nullptr, &got, nullptr));
    // Fully transparent entries keep their palette colour, here red, rather than being zeroed.
    EXPECT_EQ(got.at(0, 0), 0x00FF0000u);
    EXPECT_EQ(got.at(1, 0), 0x8000FF00u);
    EXPECT_EQ(got.at(2, 0), 0xFF0000FFu);
    // Index 3 has no palette entry and comes out as opaque black.
    EXPECT_EQ(got.at(3, 0), 0xFF000000u);

    // 16-bit RGB with a key: only the exact 16-bit colour is transparent.
    DecodeRecord r;
    r.width = 2;
    r.height = 1;
    r.colourType = 2;
    r.bitDepth = 16;
    r.hasTransparency = true;
    // The key is split in two: transparentKey holds the high bytes of red, green and blue,
    // transparentKeyLow the low bytes, so the full key is 0x1040, 0x2050, 0x3060.
    r.transparentKey = 0x102030;
    r.transparentKeyLow = 0x405060;
    // Filter byte 0, then two pixels of six big-endian bytes each; the second differs from the key
    // only in blue's low byte, 0x61.
    Bytes raw = {0, 0x10, 0x40, 0x20, 0x50, 0x30, 0x60, 0x10, 0x40, 0x20, 0x50, 0x30, 0x61};
    Bytes z = deflated(raw);
    MemorySource s(z.data(), z.size());
    Collected rgb(2, 1);
    ASSERT_TRUE(decodePngData(r, {0, 0, 2, 1}, s, rgb));
    EXPECT_EQ(rgb.at(0, 0), 0x00102030u);
    // The near-miss pixel is opaque and shows the high bytes of its samples.
    EXPECT_EQ(rgb.at(1, 0), 0xFF102030u);
}

// A header of 65535 x 65535 costs only rows: a short stream fails after
// the rows it holds. A small picture whose data inflates to 32 MB is
// decoded from the first few kilobytes; the rest is never inflated.
TEST(PngDecoder, HugeSizesAndDecompressionBombsStayCheap) {
    // A 65535-wide RGBA row needs 1 + 4 * 65535 = 262141 bytes, so these 131072 bytes do not hold
    // even one row.
    Bytes raw(2 * 65536, 0);
    Bytes huge = makePng(65535, 65535, 8, 6, raw);
    struct Counter : RowSink {
        int rows = 0;
        // The comma operator counts the row and returns true.
        bool row(int32_t, const uint32_t*, int32_t, int32_t, int32_t) override { return ++rows, true; }
    } counter;
    PngFile png;
    ASSERT_TRUE(readPngFile(huge.data(), huge.size(), &png, nullptr));
    IdatSource source(huge.data(), png);
    // No complete row is in the data, so the decode fails and the counter stays at zero.
    EXPECT_FALSE(decodePngData(png.record, {0, 0, 65535, 65535}, source, counter));
    EXPECT_EQ(counter.rows, 0);

    // 32 MiB of zeros, while a 16-by-16 8-bit gray picture needs only 16 * (1 + 16) = 272 bytes of
    // filtered rows.
    Bytes bombData(32u << 20, 0);
    Bytes bomb = makePng(16, 16, 8, 0, bombData);
    // Zeros deflate well, so the whole file stays under 100 KiB despite its 32 MiB of inflated
    // data.
    ASSERT_LT(bomb.size(), 100u * 1024);
    // Reset so nothing parsed from the huge file carries over.
    png = PngFile{};
    ASSERT_TRUE(readPngFile(bomb.data(), bomb.size(), &png, nullptr));
    IdatSource bombSource(bomb.data(), png);
    CountingSource counting(bombSource);
    Collected got(16, 16);
    ASSERT_TRUE(decodePngData(png.record, {0, 0, 16, 16}, counting, got));
    EXPECT_EQ(got.rows, 16);
    // Zero bytes mean filter 0 and sample 0, so every pixel is opaque black.
    EXPECT_EQ(got.at(15, 15), 0xFF000000u);
    // Bounds the compressed bytes read from the IDAT data; the picture's rows occupy only the
    // first part of the stream.
    EXPECT_LT(counting.taken, 70 * 1024) << "inflated past the picture's rows";
}

// A BMP with the given info header fields, palette and pixel bytes.
Bytes makeBmp(int32_t w, int32_t h, int depth, uint32_t compression, const std::vector<uint32_t>& palette, const Bytes& pixels) {
    Bytes b = {'B', 'M'};
    // Pixel data starts after the 14-byte file header, the 40-byte info header and 4 bytes per
    // palette entry.
    uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(palette.size());
    // Total file size as written: header, palette and pixel bytes.
    put32le(b, offset + static_cast<uint32_t>(pixels.size()));
    put32le(b, 0);
    put32le(b, offset);
    // Info header size 40 selects the basic layout; a negative height is stored as its two's
    // complement.
    put32le(b, 40);
    put32le(b, static_cast<uint32_t>(w));
    put32le(b, static_cast<uint32_t>(h));
    // Plane count, which is always 1 here.
    put16le(b, 1);
    put16le(b, static_cast<uint32_t>(depth));
    put32le(b, compression);
    // Size of the pixel data, also correct for the compressed cases since it is simply the bytes
    // given.
    put32le(b, static_cast<uint32_t>(pixels.size()));
    put32le(b, 2835);
    put32le(b, 2835);
    // Number of palette entries used; 0 when no palette is given.
    put32le(b, static_cast<uint32_t>(palette.size()));
    put32le(b, 0);
    // Each palette word is stored little-endian, so 0xRRGGBB lands as blue, green, red, 0, the
    // order BMP palettes use.
    for (uint32_t c : palette) put32le(b, c);
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// Opaque colours packed alpha, red, green, blue, as the sink receives them.
constexpr uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, BLACK = 0xFF000000;

TEST(BmpDecoder, RunLengthRowOrderAndPaletteEdges) {
    // Indices 0, 1 and 2 are red, green and blue.
    std::vector<uint32_t> pal = {0xFF0000, 0x00FF00, 0x0000FF};
    struct Case {
        const char* what;
        int32_t w, h;
        int depth;
        uint32_t compression;
        Bytes pixels;
        std::vector<uint32_t> want;   // rows top to bottom
    } cases[] = {
        // Bottom-up: the first row in the file is the picture's last.
        {"8 bit bottom-up, index past the palette is black", 2, 2, 8, 0, {0, 1, 0, 0, 2, 7, 0, 0}, {BLUE, BLACK, RED, GREEN}},
        {"8 bit top-down", 2, -2, 8, 0, {0, 1, 0, 0, 2, 7, 0, 0}, {RED, GREEN, BLUE, BLACK}},
        {"4 bit", 3, 1, 4, 0, {0x01, 0x20, 0, 0}, {RED, GREEN, BLUE}},
        {"1 bit, most significant first", 3, 1, 1, 0, {0x40, 0, 0, 0}, {RED, GREEN, RED}},
        // RLE8: a run of 3 of index 1, an absolute stretch 2 0 2 (padded), end of line; next row a run.
        {"rle8", 6, 2, 8, 1, {3, 1, 0, 3, 2, 0, 2, 0, 0, 0, 6, 2, 0, 1}, {BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, GREEN, GREEN, GREEN, BLUE, RED, BLUE}},
        // RLE4: a run of 5 alternating 1 2, an absolute stretch of 3 (0 2 1, padded to a word), end of picture.
        {"rle4", 8, 1, 4, 2, {5, 0x12, 0, 3, 0x02, 0x10, 0, 1}, {GREEN, BLUE, GREEN, BLUE, GREEN, RED, BLUE, GREEN}},
        // A delta skips pixels and a row: they stay transparent.
        {"rle8 delta", 3, 2, 8, 1, {1, 2, 0, 2, 1, 1, 1, 0, 0, 1}, {0, 0, RED, BLUE, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = makeBmp(c.w, c.h, c.depth, c.compression, pal, c.pixels);
        // A negative height means rows are stored top-down; the picture is still that many rows
        // high.
        int32_t h = c.h < 0 ? -c.h : c.h;
        Collected got(c.w, h);
        std::string error;
        ASSERT_TRUE(decodeFile(Kind::Bmp, file, nullptr, &got, &error)) << error;
        // want lists whole rows top to bottom, the same row-major order as the collected pixels.
        EXPECT_EQ(got.pixels, c.want);
    }
}

TEST(BmpDecoder, FourthByteIsAlphaAndBadFilesFail) {
    // 32-bit pixels are stored blue, green, red, alpha, so bytes 1, 2, 3, 0x40 give 0x40030201.
    Bytes file = makeBmp(2, 1, 32, 0, {}, {1, 2, 3, 0x40, 4, 5, 6, 0});
    Collected got(2, 1);
    ASSERT_TRUE(decodeFile(Kind::Bmp, file, nullptr, &got, nullptr));
    // The second pixel's zero fourth byte stays alpha 0 rather than being read as opaque.
    EXPECT_EQ(got.pixels, (std::vector<uint32_t>{0x40030201u, 0x00060504u}));

    struct Case {
        const char* what;
        Bytes file;
    } cases[] = {
        {"short pixel data", makeBmp(4, 4, 24, 0, {}, Bytes(20, 0))},
        {"65535 x 65535 with no pixels", makeBmp(65535, 65535, 24, 0, {}, {})},
        {"width beyond the limit", makeBmp(1 << 30, 1, 24, 0, {}, {})},
        {"zero height", makeBmp(4, 0, 24, 0, {}, Bytes(16, 0))},
        {"depth 7", makeBmp(4, 1, 7, 0, {}, Bytes(16, 0))},
        {"rle8 top-down", makeBmp(4, -1, 8, 1, {0}, {0, 1})},
        {"rle8 cut short", makeBmp(4, 2, 8, 1, {0}, {2, 0})},
        {"not a BMP", Bytes{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Accepts and drops every row, so only the decoder's return value and message are tested.
        struct Discard : RowSink {
            bool row(int32_t, const uint32_t*, int32_t, int32_t, int32_t) override { return true; }
        } discard;
        MemorySource s(c.file.data(), c.file.size());
        std::string error;
        EXPECT_FALSE(decodeBmp(s, nullptr, &discard, false, nullptr, &error)) << c.what;
        // Every rejection must also explain itself through error.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(JpegDecoder, SizeQueriesAndDamagedData) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    kiv::testing::TempDirectory dir;
    std::string source = writeSource(dir);
    struct Case {
        const char* options;
        bool plain;
    } cases[] = {{"", true}, {"-colorspace gray", true}, {"-colorspace cmyk", false}};
    for (const Case& c : cases) {
        std::string file = dir.file("q.jpg");
        ASSERT_EQ(std::system(("convert '" + source + "' -alpha off " + c.options + " '" + file + "'").c_str()), 0);
        Bytes bytes = readAll(file);
        MemorySource s(bytes.data(), bytes.size());
        JpegHeader h;
        // A header-only query with no sink: size and colour model come from the header alone.
        ASSERT_TRUE(decodeJpeg(s, nullptr, nullptr, true, &h, nullptr)) << c.options;
        EXPECT_EQ(h.width, W);
        EXPECT_EQ(h.height, H);
        EXPECT_EQ(h.plainColour, c.plain) << c.options;
        if (c.plain) {
            // Cut in the middle of the scan: the decode fails rather than inventing rows.
            Bytes cut(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(bytes.size() * 2 / 3));
            MemorySource cs(cut.data(), cut.size());
            Collected got(W, H);
            std::string error;
            EXPECT_FALSE(decodeJpeg(cs, nullptr, &got, false, nullptr, &error));
            EXPECT_FALSE(error.empty());
        }
    }
    // Filler bytes that contain no 0xFF marker byte, so no JPEG structure can be found.
    Bytes garbage(300, 0x55);
    MemorySource gs(garbage.data(), garbage.size());
    std::string error;
    // Even a header-only query must fail and explain why.
    EXPECT_FALSE(decodeJpeg(gs, nullptr, nullptr, true, nullptr, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kiv::draw
