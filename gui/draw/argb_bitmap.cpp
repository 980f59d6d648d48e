/*
 * Combines half-open integer rectangles and sizes the pixel buffer. The bitmap clamps negative
 * sizes to zero and keeps its vector exactly width × height long.
 */
#include "gui/draw/argb_bitmap.h"

#include <algorithm>

namespace kiv::draw {

IntRect intersect(const IntRect& a, const IntRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.right(), b.right()), y1 = std::min(a.bottom(), b.bottom());
    // Disjoint rectangles keep the overlap's corner with zero size: {0,0,4,4} and {6,0,2,2} give
    // {6,0,0,0}.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

IntRect unite(const IntRect& a, const IntRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

ArgbBitmap::ArgbBitmap(int width, int height, uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

void ArgbBitmap::resize(int width, int height, uint32_t fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size returns at once, so `fill` is not applied.
    if (width == width_ && height == height_) return;
    std::vector<uint32_t> next(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    int keepW = std::min(width, width_), keepH = std::min(height, height_);
    // Only the top-left overlap is copied, row by row, because the row stride changes with the
    // width.
    for (int y = 0; y < keepH; ++y)
        std::copy_n(row(y), keepW, next.data() + static_cast<size_t>(y) * static_cast<size_t>(width));
    pixels_.swap(next);
    width_ = width;
    height_ = height;
}

void ArgbBitmap::fill(uint32_t argb) { std::fill(pixels_.begin(), pixels_.end(), argb); }

}  // namespace kiv::draw
