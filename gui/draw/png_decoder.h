// PNG pixel data: the zlib stream of the IDAT chunks, inflated row by row,
// unfiltered and converted to ARGB. The header chunks are read elsewhere
// (the class library, or readPngFile for whole files) into a DecodeRecord.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/draw/picture_decoding.h"

namespace kiv::draw {

// Decodes the rows of `area` (already clipped to the picture) from the zlib
// data in `source`. Non-interlaced pictures stop after the area's last row,
// so trailing data (however much it would inflate to) is never inflated.
// False on a bad record, bad or short data, or when the sink refuses a row.
bool decodePngData(const DecodeRecord& record, const IntRect& area, ByteSource& source, RowSink& sink);

// A whole PNG file held in memory: its header chunks and the byte ranges of
// its IDAT chunks, every chunk's CRC checked. Ancillary chunks (gamma,
// colour profiles, text ...) are skipped; an unknown critical chunk fails.
struct PngFile {
    DecodeRecord record;
    std::vector<std::pair<size_t, size_t>> idat;   // offset, length of each IDAT chunk's data
};
bool readPngFile(const uint8_t* data, size_t size, PngFile* out, std::string* error);

// The concatenated data of the IDAT chunks of a file read by readPngFile.
class IdatSource : public ByteSource {
public:
    IdatSource(const uint8_t* data, const PngFile& file) : data_(data), chunks_(file.idat) {}
    int64_t read(uint8_t* buffer, int64_t count) override;

private:
    const uint8_t* data_;
    const std::vector<std::pair<size_t, size_t>>& chunks_;
    size_t chunk_ = 0, at_ = 0;
};

}  // namespace kiv::draw
