// BMP pictures from the file header on: 1, 2, 4 and 8-bit palette pixels
// (uncompressed, RLE8, RLE4), 16-bit (5-5-5 or bit fields), 24-bit and
// 32-bit (fourth byte alpha, or bit fields); bottom-up and top-down rows;
// the core (12-byte) header and the 40 to 124-byte information headers.
#pragma once
#include <cstdint>
#include <string>

#include "gui/draw/picture_decoding.h"

namespace kiv::draw {

struct BmpHeader {
    int32_t width = 0, height = 0;   // height > 0 always; topDown says the row order
    bool topDown = false;
    int32_t bitDepth = 0;
    uint32_t compression = 0;
};

// Reads the headers and decodes the rows of the requested area (null: the
// whole picture), each delivered to `sink` as it is read. With `header`
// not null the size is stored there as soon as it is known, and with
// `sizeOnly` nothing more is read. False, with a reason in `error`, for a
// malformed, unsupported or short file.
bool decodeBmp(ByteSource& source, const IntRect* requested, RowSink* sink, bool sizeOnly, BmpHeader* header,
               std::string* error);

}  // namespace kiv::draw
