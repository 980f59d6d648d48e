// Fuzz target: bytes taken as a PNG file (chunks and CRCs read, then the
// IDAT data decoded), and, for inputs that are not PNG files, as a decode
// record from the first bytes followed by the zlib data, the way the class
// library hands over header fields it has read. Every delivered row must
// lie in the area; no input may crash or allocate beyond its rows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/draw/png_decoder.h"
#include "picture_sink.h"

using namespace kiv;

namespace {

void decode(const draw::DecodeRecord& record, draw::ByteSource& source, const uint8_t* data, size_t size) {
    draw::IntRect requested;
    bool hasArea = fuzz::areaFrom(data, size, &requested);
    draw::IntRect area = draw::decodeArea(record.width, record.height, hasArea ? &requested : nullptr);
    fuzz::CheckingSink sink(area);
    draw::decodePngData(record, area, source, sink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 8 && data[0] == 0x89) {
        draw::PngFile file;
        std::string error;
        if (draw::readPngFile(data, size, &file, &error)) {
            draw::IdatSource source(data, file);
            decode(file.record, source, data, size);
        }
        return 0;
    }
    if (size < 12) return 0;
    // width, height (16 bits each), colour type, depth, interlace, palette
    // entries, alpha entries, key bytes, then the zlib data.
    draw::DecodeRecord r;
    r.width = data[0] | data[1] << 8;
    r.height = data[2] | data[3] << 8;
    r.colourType = data[4] % 8;
    r.bitDepth = data[5] % 17;
    r.interlace = data[6] % 3;
    for (int i = 0; i < data[7]; ++i) r.palette.push_back(0xFF000000u | static_cast<uint32_t>(i * 0x010203));
    r.hasTransparency = data[8] != 0;
    r.paletteAlpha.assign(data[8], 0x80);
    r.transparentKey = data[9] | data[10] << 8;
    r.transparentKeyLow = data[11];
    draw::MemorySource source(data + 12, size - 12);
    decode(r, source, data, size);
    return 0;
}
