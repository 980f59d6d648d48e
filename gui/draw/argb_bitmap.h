// An in-memory 32-bit ARGB pixel buffer (0xAARRGGBB, rows top to bottom,
// no padding): the target of every drawing operation of gui/draw and the
// pixels a window shows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kiv::draw {

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
};

// The overlap of two rectangles; empty (width or height 0) when they do not meet.
IntRect intersect(const IntRect& a, const IntRect& b);
// The smallest rectangle holding both; an empty one does not count.
IntRect unite(const IntRect& a, const IntRect& b);

class ArgbBitmap {
public:
    ArgbBitmap() = default;
    ArgbBitmap(int width, int height, uint32_t fill = 0xFFFFFFFF);

    int width() const { return width_; }
    int height() const { return height_; }
    IntRect bounds() const { return {0, 0, width_, height_}; }
    uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_); }
    uint32_t pixel(int x, int y) const { return bounds().contains(x, y) ? row(y)[x] : 0; }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }

    // New size; the pixels that stay inside keep their value, new ones get `fill`.
    void resize(int width, int height, uint32_t fill = 0xFFFFFFFF);
    void fill(uint32_t argb);

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace kiv::draw
