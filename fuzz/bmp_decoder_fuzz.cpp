// Fuzz target: bytes taken as a BMP file, decoded whole or in an area taken
// from the last bytes. Every delivered row must lie in the area; a huge
// declared size with little data must fail after the rows it has.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/draw/bmp_decoder.h"
#include "picture_sink.h"

using namespace kiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    draw::MemorySource probe(data, size);
    draw::BmpHeader header;
    if (!draw::decodeBmp(probe, nullptr, nullptr, true, &header, nullptr)) return 0;
    // A run-length picture delivers a whole row for two bytes of data, so its
    // cost follows the declared size, which the class library bounds before
    // it decodes; the fuzzer looks at more inputs without the huge ones.
    if ((header.compression == 1 || header.compression == 2) && int64_t{header.width} * header.height > (int64_t{1} << 22))
        return 0;
    draw::IntRect requested;
    bool hasArea = fuzz::areaFrom(data, size, &requested);
    draw::IntRect area = draw::decodeArea(header.width, header.height, hasArea ? &requested : nullptr);
    fuzz::CheckingSink sink(area);
    draw::MemorySource source(data, size);
    std::string error;
    draw::decodeBmp(source, hasArea ? &requested : nullptr, &sink, false, nullptr, &error);
    return 0;
}
