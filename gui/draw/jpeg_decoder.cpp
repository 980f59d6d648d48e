/*
 * Decodes JPEG through libjpeg with its error and input hooks replaced. decodeJpeg builds a
 * heap-held Decode and wires in a source manager that pulls from a ByteSource and an error manager
 * that longjmps back to its setjmp. run then reads the header, chooses the output colour space and
 * converts the requested area's scanlines to 0xAARRGGBB for the sink. Any libjpeg error, running
 * out of input included, lands at that setjmp, which records libjpeg's message and destroys the
 * decompressor.
 */
#include "gui/draw/jpeg_decoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace kiv::draw {

namespace {

// libjpeg's coefficient buffers for progressive pictures are the one
// allocation that grows with the whole picture; beyond this the decode fails.
constexpr long JPEG_MEMORY_LIMIT = 256L << 20;

// The libjpeg struct comes first, so the pointer libjpeg hands back can be cast to the whole
// manager; SourceManager relies on the same layout.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr cinfo) {
    auto* e = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, e->message);
    // libjpeg error handlers must not return; the jump lands at the setjmp in decodeJpeg.
    std::longjmp(e->escape, 1);
}

// Corrupt-data warnings are not printed: the decode goes on or fails.
void quietMessage(j_common_ptr) {}

struct SourceManager {
    jpeg_source_mgr base;
    ByteSource* source;
    JOCTET buffer[65536];
};

void initSource(j_decompress_ptr) {}

// No C++ object lives in this frame: an end of data leaves through errorExit.
boolean fillInput(j_decompress_ptr cinfo) {
    auto* s = reinterpret_cast<SourceManager*>(cinfo->src);
    int64_t n = s->source->read(s->buffer, sizeof s->buffer);
    if (n <= 0) {
        // error_exit does not come back here, so a refill never hands libjpeg an empty buffer.
        cinfo->err->msg_code = JERR_INPUT_EOF;
        (*cinfo->err->error_exit)(reinterpret_cast<j_common_ptr>(cinfo));
    }
    s->base.next_input_byte = s->buffer;
    s->base.bytes_in_buffer = static_cast<size_t>(n);
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    auto* s = reinterpret_cast<SourceManager*>(cinfo->src);
    while (count > 0) {
        // A skip past the end leaves through fillInput's error exit; a count of zero or less does
        // nothing.
        if (s->base.bytes_in_buffer == 0) fillInput(cinfo);
        size_t n = std::min(static_cast<size_t>(count), s->base.bytes_in_buffer);
        s->base.next_input_byte += n;
        s->base.bytes_in_buffer -= n;
        count -= static_cast<long>(n);
    }
}

void termSource(j_decompress_ptr) {}

uint32_t cmykPixel(const JSAMPLE* p, bool inverted) {
    uint32_t c = p[0], m = p[1], y = p[2], k = p[3];
    // Without an Adobe marker the samples are flipped into the inverted convention the formula
    // below expects.
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    // Inverted samples: 255 is no ink, so each channel is (255 - ink) * (255 - black).
    return 0xFF000000u | (c * k + 127) / 255 << 16 | (m * k + 127) / 255 << 8 | (y * k + 127) / 255;
}

// Everything that must survive a longjmp lives here, outside the frame of
// the calls that may jump.
struct Decode {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    SourceManager source;
    std::vector<JSAMPLE> row;
    std::vector<uint32_t> pixels;
};

bool run(Decode& d, const IntRect* requested, RowSink* sink, bool sizeOnly, JpegHeader* header) {
    jpeg_decompress_struct& cinfo = d.cinfo;
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return false;
    JpegHeader h;
    h.width = static_cast<int32_t>(cinfo.image_width);
    h.height = static_cast<int32_t>(cinfo.image_height);
    h.components = cinfo.num_components;
    h.plainColour = cinfo.jpeg_color_space == JCS_GRAYSCALE || cinfo.jpeg_color_space == JCS_YCbCr;
    // The header goes out before the size limit is applied, so a size-only call also reports
    // oversized pictures.
    if (header) *header = h;
    if (sizeOnly) return true;
    if (h.width <= 0 || h.height <= 0 || h.width > MAX_PICTURE_SIDE || h.height > MAX_PICTURE_SIDE) return false;
    bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    bool inverted = cinfo.saw_Adobe_marker;
    // CMYK and YCCK come out as four CMYK samples, grayscale as one and everything else as RGB;
    // comps below selects the matching conversion.
    if (cmyk) cinfo.out_color_space = JCS_CMYK;
    else if (cinfo.jpeg_color_space != JCS_GRAYSCALE) cinfo.out_color_space = JCS_RGB;
    // Estimated coefficient memory: 8000 × 8000 × 3 × 2 bytes is about 384 MB, over the 256 MiB
    // limit, so such a progressive picture is refused before decoding.
    if (cinfo.progressive_mode &&
        int64_t{h.width} * h.height * cinfo.num_components * static_cast<int64_t>(sizeof(JCOEF)) > JPEG_MEMORY_LIMIT)
        return false;
    IntRect area = decodeArea(h.width, h.height, requested);
    if (area.empty()) return true;
    if (!jpeg_start_decompress(&cinfo)) return false;
    const int comps = cinfo.output_components;
    d.row.resize(size_t{cinfo.output_width} * static_cast<size_t>(comps));
    d.pixels.resize(static_cast<size_t>(area.width));
    // libjpeg yields rows in order, so rows above the area are decoded and dropped, and the loop
    // stops at the area's bottom.
    while (cinfo.output_scanline < static_cast<JDIMENSION>(area.bottom())) {
        int32_t y = static_cast<int32_t>(cinfo.output_scanline);
        JSAMPROW rows[1] = {d.row.data()};
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) return false;
        if (y < area.y) continue;
        const JSAMPLE* p = d.row.data() + static_cast<size_t>(area.x) * static_cast<size_t>(comps);
        for (int32_t x = 0; x < area.width; ++x, p += comps) {
            uint32_t v;
            if (comps == 3) v = 0xFF000000u | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
            else if (comps == 4) v = cmykPixel(p, inverted);
            else v = 0xFF000000u | p[0] * 0x010101u;
            d.pixels[static_cast<size_t>(x)] = v;
        }
        if (sink && !sink->row(y - area.y, d.pixels.data(), 0, 1, area.width)) return false;
    }
    return true;
}

}  // namespace

bool decodeJpeg(ByteSource& source, const IntRect* requested, RowSink* sink, bool sizeOnly, JpegHeader* header,
                std::string* error) {
    auto d = std::make_unique<Decode>();
    jpeg_decompress_struct& cinfo = d->cinfo;
    cinfo.err = jpeg_std_error(&d->errors.base);
    d->errors.base.error_exit = errorExit;
    d->errors.base.output_message = quietMessage;
    d->errors.message[0] = 0;
    // The setjmp is armed before jpeg_create_decompress, so failures from creation onward come
    // back here.
    if (setjmp(d->errors.escape)) {
        if (error) *error = d->errors.message[0] ? d->errors.message : "JPEG decoding failed";
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = JPEG_MEMORY_LIMIT;
    d->source.source = &source;
    d->source.base.init_source = initSource;
    d->source.base.fill_input_buffer = fillInput;
    d->source.base.skip_input_data = skipInput;
    d->source.base.resync_to_restart = jpeg_resync_to_restart;
    d->source.base.term_source = termSource;
    d->source.base.bytes_in_buffer = 0;
    d->source.base.next_input_byte = nullptr;
    cinfo.src = &d->source.base;
    bool ok = run(*d, requested, sink, sizeOnly, header);
    // A plain false from run carries no libjpeg message, so a generic one is set.
    if (!ok && error && error->empty()) *error = "JPEG decoding failed";
    // Releasing the decompressor without finishing skips the rows after the area.
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

}  // namespace kiv::draw
