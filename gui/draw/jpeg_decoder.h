// JPEG pictures through libjpeg: baseline and progressive, grayscale, YCbCr
// and RGB, and CMYK/YCCK (converted to RGB as inverted Adobe CMYK).
#pragma once
#include <cstdint>
#include <string>

#include "gui/draw/picture_decoding.h"

namespace kiv::draw {

struct JpegHeader {
    int32_t width = 0, height = 0;
    int components = 0;
    bool plainColour = false;   // grayscale or YCbCr: what a size query accepts
};

// Reads the header (stored in `header` when not null) and, unless
// `sizeOnly`, decodes the rows of the requested area (null: the whole
// picture), releasing the decompressor after the area's last row without
// reading the rest. False, with libjpeg's reason in `error`, on any error.
bool decodeJpeg(ByteSource& source, const IntRect* requested, RowSink* sink, bool sizeOnly, JpegHeader* header,
                std::string* error);

}  // namespace kiv::draw
