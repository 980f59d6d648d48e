// Decoding a 4000 x 3000 PNG and JPEG with our decoders (rows delivered as
// ARGB into a full picture, as the class library receives them) against
// libpng and libjpeg used directly into RGBA / RGB buffers. The pictures are
// made here: a photo-like mix of gradients and noise, written with libpng
// (default filters and compression) and libjpeg (quality 90, baseline and
// progressive). Prints the best of several runs and the ratio ours / theirs.
//   picture_bench [RUNS]
#include <png.h>
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gui/draw/jpeg_decoder.h"
#include "gui/draw/png_decoder.h"

using namespace kiv::draw;

namespace {

// Every picture maker, decoder and output buffer is sized from these dimensions.
constexpr int W = 4000, H = 3000;

// Builds RGBA pixels at 4 bytes each. Red rises with x and green with y. Blue alternates between
// 64 and 192 in diagonal bands 16 pixels wide. Each channel gets noise in -16..15 from the top
// five bits of the seed, and alpha is always 255. For example, x = 2000 gives red 127 before
// noise.
std::vector<uint8_t> makeRgba() {
    std::vector<uint8_t> p(size_t(W) * H * 4);
    uint32_t seed = 12345;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            seed = seed * 1103515245 + 12345;
            int noise = static_cast<int>(seed >> 27) - 16;
            uint8_t* q = &p[(size_t(y) * W + x) * 4];
            // x * 255 stays within int, at most 1,019,745. The clamp keeps the noise from wrapping
            // the byte.
            q[0] = static_cast<uint8_t>(std::clamp(x * 255 / W + noise, 0, 255));
            q[1] = static_cast<uint8_t>(std::clamp(y * 255 / H + noise, 0, 255));
            q[2] = static_cast<uint8_t>(std::clamp(((x + y) / 16 % 2) * 128 + 64 + noise, 0, 255));
            q[3] = 255;
        }
    return p;
}

// Encodes the pixels as an 8-bit RGB PNG in memory. The write callback reaches `out` through the
// io pointer and appends each block of bytes libpng produces. No flush function is given.
std::vector<uint8_t> writePng(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, [](png_structp p, png_bytep data, png_size_t n) {
        auto* o = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        o->insert(o->end(), data, data + n);
    }, nullptr);
    png_set_IHDR(png, info, W, H, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(W) * 3);
    for (int y = 0; y < H; ++y) {
        // Each row drops alpha by copying the first three bytes of every RGBA pixel.
        for (int x = 0; x < W; ++x) std::memcpy(&row[size_t(x) * 3], &rgba[(size_t(y) * W + x) * 4], 3);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Compresses the same pixels as a 3-component RGB JPEG at quality 90, with TRUE asking for
// baseline-compatible quantization. jpeg_mem_dest allocates the output; it is copied into the
// vector and then freed.
std::vector<uint8_t> writeJpeg(const std::vector<uint8_t>& rgba, bool progressive) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = W;
    c.image_height = H;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(size_t(W) * 3);
    // Each jpeg_write_scanlines call advances next_scanline, so the loop writes exactly H rows.
    while (c.next_scanline < H) {
        for (int x = 0; x < W; ++x) std::memcpy(&row[size_t(x) * 3], &rgba[(size_t(c.next_scanline) * W + x) * 4], 3);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<uint8_t> out(mem, mem + size);
    std::free(mem);
    return out;
}

// Receives decoded rows as ARGB ints. Row `line` starts at column x and places `count` pixels
// `step` apart: x = 2, step = 4, count = 3 fills columns 2, 6 and 10. It always answers true.
struct Picture : RowSink {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(W) * H);
    bool row(int32_t line, const uint32_t* p, int32_t x, int32_t step, int32_t count) override {
        uint32_t* out = &pixels[size_t(line) * W + size_t(x)];
        if (step == 1) {
            std::memcpy(out, p, size_t(count) * 4);
        } else {
            for (int32_t i = 0; i < count; ++i) out[size_t(i) * size_t(step)] = p[i];
        }
        return true;
    }
};

// Returns the fastest of `runs` timings. Starting at 1e30 means the first run always replaces it;
// zero runs return 1e30.
double bestMs(int runs, const std::function<void()>& f) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

void ourPng(const std::vector<uint8_t>& file, Picture& out) {
    PngFile png;
    std::string error;
    // Any decode failure aborts, so a broken decode is never timed.
    if (!readPngFile(file.data(), file.size(), &png, &error)) std::abort();
    // IdatSource reads the image data from the file bytes using the parsed PngFile. The region
    // asks for the whole picture.
    IdatSource source(file.data(), png);
    if (!decodePngData(png.record, {0, 0, W, H}, source, out)) std::abort();
}

void libpng(const std::vector<uint8_t>& file, std::vector<uint8_t>& out) {
    png_image image;
    // libpng's simplified API needs a zeroed struct with the version set before begin_read.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) std::abort();
    image.format = PNG_FORMAT_BGRA;   // the byte order of our ARGB ints in memory
    out.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 lets libpng use the packed row width, so `out` holds W * 4 bytes per row
    // with no gaps.
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) std::abort();
}

void ourJpeg(const std::vector<uint8_t>& file, Picture& out) {
    MemorySource source(file.data(), file.size());
    if (!decodeJpeg(source, nullptr, &out, false, nullptr, nullptr)) std::abort();
}

void libjpeg(const std::vector<uint8_t>& file, std::vector<uint8_t>& out) {
    jpeg_decompress_struct d;
    jpeg_error_mgr err;
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, file.data(), file.size());
    jpeg_read_header(&d, TRUE);
    // Asks libjpeg for RGB output at 3 bytes per pixel, which matches the buffer size below.
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);
    out.resize(size_t(W) * H * 3);
    while (d.output_scanline < d.output_height) {
        // Each scanline is decoded straight into its own row of `out`.
        JSAMPROW r = &out[size_t(d.output_scanline) * W * 3];
        jpeg_read_scanlines(&d, &r, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    std::vector<uint8_t> rgba = makeRgba();
    std::vector<uint8_t> png = writePng(rgba), jpeg = writeJpeg(rgba, false), progressive = writeJpeg(rgba, true);
    // `ours` and `theirs` are reused by every run and format, so each decode overwrites the one
    // before.
    Picture ours;
    std::vector<uint8_t> theirs;
    std::printf("%-18s %9s %10s %10s %7s\n", "picture", "bytes", "kiv ms", "lib ms", "ratio");
    auto line = [&](const char* name, size_t bytes, double a, double b) {
        std::printf("%-18s %9zu %10.1f %10.1f %7.2f\n", name, bytes, a, b, a / b);
    };
    line("PNG RGB 8", png.size(), bestMs(runs, [&] { ourPng(png, ours); }), bestMs(runs, [&] { libpng(png, theirs); }));
    // The two decoders must agree before their times mean anything.
    for (size_t i = 0; i < ours.pixels.size(); i += 9973)
        if ((ours.pixels[i] & 0xFFFFFF) != (uint32_t(theirs[i * 4 + 2]) << 16 | uint32_t(theirs[i * 4 + 1]) << 8 | theirs[i * 4])) {
            std::fprintf(stderr, "PNG pixel %zu differs\n", i);
            return 1;
        }
    // Only the PNG output is compared; the JPEG rows print times alone.
    line("JPEG baseline", jpeg.size(), bestMs(runs, [&] { ourJpeg(jpeg, ours); }), bestMs(runs, [&] { libjpeg(jpeg, theirs); }));
    line("JPEG progressive", progressive.size(), bestMs(runs, [&] { ourJpeg(progressive, ours); }),
         bestMs(runs, [&] { libjpeg(progressive, theirs); }));
    return 0;
}
