/*
 * Implements the shared byte-source helpers and the clipping of a requested decode area. readFully
 * and skip loop over the virtual read until the count is met, MemorySource serves reads by
 * advancing a cursor over a fixed buffer, and decodeArea clips a request to the picture.
 */
#include "gui/draw/picture_decoding.h"

#include <algorithm>
#include <cstring>

namespace kiv::draw {

// A read may deliver fewer bytes than asked, so this loops; a return of 0 or -1 ends it with
// false.
bool ByteSource::readFully(uint8_t* buffer, int64_t count) {
    while (count > 0) {
        int64_t n = read(buffer, count);
        if (n <= 0) return false;
        buffer += n;
        count -= n;
    }
    return true;
}

// Drops bytes in pieces of at most 4096 through a stack buffer.
bool ByteSource::skip(int64_t count) {
    uint8_t scratch[4096];
    while (count > 0) {
        int64_t n = read(scratch, std::min<int64_t>(count, sizeof scratch));
        if (n <= 0) return false;
        count -= n;
    }
    return true;
}

int64_t MemorySource::read(uint8_t* buffer, int64_t count) {
    size_t n = std::min(static_cast<size_t>(count), size_ - at_);
    if (n) std::memcpy(buffer, data_ + at_, n);
    at_ += n;
    return static_cast<int64_t>(n);
}

IntRect decodeArea(int32_t width, int32_t height, const IntRect* requested) {
    if (!requested) return {0, 0, width, height};
    // In 64 bits: the request comes from a program and may sit anywhere.
    int64_t x0 = std::max<int64_t>(requested->x, 0), y0 = std::max<int64_t>(requested->y, 0);
    int64_t x1 = std::min<int64_t>(int64_t{requested->x} + requested->width, width);
    int64_t y1 = std::min<int64_t>(int64_t{requested->y} + requested->height, height);
    // A request with x = -10, width 30 on a 100-wide picture gives x0 0, x1 20, so width 20; no
    // overlap gives an empty rectangle.
    if (x1 <= x0 || y1 <= y0) return {};
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

}  // namespace kiv::draw
