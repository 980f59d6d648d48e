// The row sink of the picture decoder fuzz targets: checks that every row
// a decoder delivers lies inside the requested area and reads each pixel,
// so that the sanitizers see any read past the decoder's buffers.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "gui/draw/picture_decoding.h"

namespace kiv::fuzz {

class CheckingSink : public draw::RowSink {
public:
    explicit CheckingSink(const draw::IntRect& area) : area_(area) {}
    bool row(int32_t line, const uint32_t* pixels, int32_t x, int32_t xStep, int32_t count) override {
        if (line < 0 || line >= area_.height || x < 0 || xStep < 1 || count < 1 ||
            x + int64_t{xStep} * (count - 1) >= area_.width)
            std::abort();
        for (int32_t i = 0; i < count; ++i) sum_ += pixels[i];
        return true;
    }
    uint32_t sum() const { return sum_; }

private:
    draw::IntRect area_;
    uint32_t sum_ = 0;
};

// An area taken from the last bytes of the input, or the whole picture.
inline bool areaFrom(const uint8_t* data, size_t size, draw::IntRect* area) {
    if (size < 5 || (data[size - 5] & 1) == 0) return false;
    const uint8_t* p = data + size - 4;
    *area = {p[0] - 16, p[1] - 16, p[2], p[3]};
    return true;
}

}  // namespace kiv::fuzz
