// Fuzz target: bytes taken as a JPEG file for libjpeg behind our source and
// error managers, decoded whole or in an area taken from the last bytes.
// Any libjpeg error must come back as a failed decode, never a crash or an
// exit; progressive pictures larger than the memory limit must be refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/draw/jpeg_decoder.h"
#include "picture_sink.h"

using namespace kiv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    draw::MemorySource probe(data, size);
    draw::JpegHeader header;
    if (!draw::decodeJpeg(probe, nullptr, nullptr, true, &header, nullptr)) return 0;
    // Wide pictures cost time per row even when their data is garbage; the
    // decoder handles them, but the fuzzer looks at more inputs without them.
    if (int64_t{header.width} * header.height > (int64_t{1} << 22)) return 0;
    draw::IntRect requested;
    bool hasArea = fuzz::areaFrom(data, size, &requested);
    draw::IntRect area = draw::decodeArea(header.width, header.height, hasArea ? &requested : nullptr);
    fuzz::CheckingSink sink(area);
    draw::MemorySource source(data, size);
    std::string error;
    draw::decodeJpeg(source, hasArea ? &requested : nullptr, &sink, false, nullptr, &error);
    return 0;
}
