/*
 * Rasterises lines, rectangles, ellipses and polygons into an ArgbBitmap under a clip and a raster
 * operation. Each shape first marks a Coverage, a byte per pixel over a window already cut to the
 * clip, and is then painted in one pass. That way each covered pixel is combined once, however
 * many stamps or spans hit it. Outlines come from strokeInto, which walks segments with an integer
 * line algorithm and stamps the pen by width, cap and dash. Fills use spans from the ellipse
 * equation or from polygon edge crossings.
 */
#include "gui/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace kiv::draw {

namespace {

// The columns of row y that belong to the ellipse inscribed in the box
// [left, right) x [top, bottom): pixels whose centre lies strictly inside.
bool ellipseSpan(int left, int top, int right, int bottom, int y, int* x0, int* x1) {
    // Example: box 0..4 × 0..4, row 0: rx = ry = 2, dy = −0.75, half ≈ 1.32, giving columns [1,
    // 3), whose centres 1.5 and 2.5 lie inside.
    double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    if (rx <= 0 || ry <= 0) return false;
    double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    double dy = (y + 0.5 - cy) / ry;
    if (dy <= -1.0 || dy >= 1.0) return false;
    double half = rx * std::sqrt(1.0 - dy * dy);
    *x0 = static_cast<int>(std::floor(cx - half - 0.5)) + 1;
    *x1 = static_cast<int>(std::ceil(cx + half - 0.5));
    return *x1 > *x0;
}

// Pixels per on and off stretch of a dash style for a pen of width w.
void dashPattern(DashStyle d, int w, int* on, int* off) {
    switch (d) {
    // For w = 2 a dash is 12 pixels on and 4 off; off = 0 marks a solid line.
    case DashStyle::Dash: *on = 6 * w; *off = 2 * w; break;
    case DashStyle::Dot: *on = w; *off = w; break;
    default: *on = 1; *off = 0; break;
    }
}

}  // namespace

Coverage::Coverage(const IntRect& window)
    : window_(window), bits_(window.empty() ? 0 : static_cast<size_t>(window.width) * static_cast<size_t>(window.height), 0) {}

void Coverage::add(int x, int y) {
    if (!window_.contains(x, y)) return;
    bits_[static_cast<size_t>(y - window_.y) * static_cast<size_t>(window_.width) + static_cast<size_t>(x - window_.x)] = 1;
}

void Coverage::addSpan(int y, int x0, int x1) {
    if (y < window_.y || y >= window_.bottom()) return;
    x0 = std::max(x0, window_.x);
    x1 = std::min(x1, window_.right());
    if (x1 <= x0) return;
    uint8_t* row = bits_.data() + static_cast<size_t>(y - window_.y) * static_cast<size_t>(window_.width);
    std::fill(row + (x0 - window_.x), row + (x1 - window_.x), uint8_t{1});
}

bool Coverage::has(int x, int y) const {
    if (!window_.contains(x, y)) return false;
    return bits_[static_cast<size_t>(y - window_.y) * static_cast<size_t>(window_.width) + static_cast<size_t>(x - window_.x)] != 0;
}

Painter::Painter(ArgbBitmap& target) : target_(target) {}

void Painter::setClip(const IntRect& clip) {
    clip_ = clip;
    clipped_ = true;
}

void Painter::clearClip() { clipped_ = false; }

// Without a clip this is the whole bitmap; with one, the clip cut to the bitmap, so painting never
// indexes outside the rows.
IntRect Painter::clipArea() const { return clipped_ ? intersect(clip_, target_.bounds()) : target_.bounds(); }

IntRect Painter::windowFor(int x0, int y0, int x1, int y1, int margin) const {
    // Inclusive corners plus a margin on each side: x 2..5 with margin 1 gives x = 1, width 6,
    // i.e. columns 1 to 6.
    IntRect box{x0 - margin, y0 - margin, x1 - x0 + 1 + 2 * margin, y1 - y0 + 1 + 2 * margin};
    return intersect(box, clipArea());
}

void Painter::paint(const Coverage& c, uint32_t argb) {
    const IntRect& w = c.window();
    for (int y = w.y; y < w.bottom(); ++y) {
        uint32_t* row = target_.row(y);
        for (int x = w.x; x < w.right(); ++x)
            if (c.has(x, y)) row[x] = combine(op_, argb, row[x]);
    }
}

void Painter::strokeInto(Coverage& c, const std::vector<Point>& points, const Pen& pen) const {
    int w = std::max(pen.width, 1);
    int on, off;
    dashPattern(pen.dash, w, &on, &off);
    int phase = 0;   // position in the dash pattern, carried over from segment to segment
    // These are the offsets of the pen square around the line pixel, where even widths reach one
    // further down and right: w = 4 covers −1..2.
    int lo = -(w - 1) / 2, hi = w / 2;
    auto stamp = [&](int x, int y) {
        bool draw = off == 0 || phase < on;
        // The phase advances on every stamp, drawn or not, and is not reset between segments, so a
        // dash pattern carries on around corners.
        phase = off == 0 ? 0 : (phase + 1) % (on + off);
        if (!draw) return;
        if (w == 1) {
            c.add(x, y);
            return;
        }
        for (int dy = lo; dy <= hi; ++dy) {
            if (pen.cap == LineCap::Round) {
                // A disc of diameter w around the pixel.
                double r = w / 2.0, fy = dy + 0.5 - (hi + lo + 1) / 2.0;
                double half = std::sqrt(std::max(0.0, r * r - fy * fy));
                double cx = x + 0.5 + (hi + lo) / 2.0;
                c.addSpan(y + dy, static_cast<int>(std::floor(cx - half - 0.5)) + 1, static_cast<int>(std::ceil(cx + half - 0.5)));
            } else {
                c.addSpan(y + dy, x + lo, x + hi + 1);
            }
        }
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        int x = points[i].x, y = points[i].y;
        int x1 = points[i + 1].x, y1 = points[i + 1].y;
        int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
        int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
        int err = dx + dy;
        // Each segment stamps its start and every step short of its end, so a shared vertex is
        // drawn once by the next segment and the last point of the line is not drawn.
        while (x != x1 || y != y1) {
            stamp(x, y);
            int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
}

void Painter::polyline(const std::vector<Point>& points, const Pen& pen) {
    if (points.size() < 2) return;
    int x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A margin of one pen width keeps wide or round stamps inside the window.
    Coverage c(windowFor(x0, y0, x1, y1, std::max(pen.width, 1)));
    strokeInto(c, points, pen);
    paint(c, pen.color);
}

void Painter::rectangle(int left, int top, int right, int bottom, const Pen* pen, const uint32_t* brush) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    if (!pen) {
        if (brush) fillRect({left, top, right - left - 1, bottom - top - 1}, *brush);
        return;
    }
    // With a pen, the brush fills only the inside of the outline, one pixel in from each edge.
    if (brush) fillRect({left + 1, top + 1, right - left - 2, bottom - top - 2}, *brush);
    if (right - left < 1 || bottom - top < 1) return;
    // The outline runs on the last column and row inside right and bottom and returns to its
    // start, so the corner the last segment leaves out is drawn by the first.
    int r = right - 1, b = bottom - 1;
    polyline({{left, top}, {r, top}, {r, b}, {left, b}, {left, top}}, *pen);
}

void Painter::ellipse(int left, int top, int right, int bottom, const Pen* pen, const uint32_t* brush) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    // The pen width insets the inner ellipse; with no pen it is 0 and inner matches outer.
    int w = pen ? std::max(pen->width, 1) : 0;
    Coverage outer(windowFor(left, top, right, bottom, 0));
    Coverage inner(windowFor(left, top, right, bottom, 0));
    for (int y = top; y < bottom; ++y) {
        int x0, x1;
        if (ellipseSpan(left, top, right, bottom, y, &x0, &x1)) outer.addSpan(y, x0, x1);
        if (ellipseSpan(left + w, top + w, right - w, bottom - w, y, &x0, &x1)) inner.addSpan(y, x0, x1);
    }
    // The brush fills only the inner ellipse, so fill and outline never overlap.
    if (brush) paint(inner, *brush);
    if (!pen) return;
    Coverage ring(outer.window());
    const IntRect& win = outer.window();
    // The ring is the outer ellipse less the inner one, painted on its own so its pixels take the
    // pen colour once.
    for (int y = win.y; y < win.bottom(); ++y)
        for (int x = win.x; x < win.right(); ++x)
            if (outer.has(x, y) && !inner.has(x, y)) ring.add(x, y);
    paint(ring, pen->color);
}

void Painter::polygon(const std::vector<Point>& points, FillRule rule, const Pen* pen, const uint32_t* brush) {
    if (points.size() < 2) return;
    int x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (brush) {
        Coverage c(windowFor(x0, y0, x1, y1, 0));
        struct Crossing {
            double x;
            int dir;
        };
        std::vector<Crossing> crossings;
        size_t n = points.size();
        // Scanlines run from the top vertex up to, but not including, the bottom one, sampled at
        // pixel centres.
        for (int y = std::max(y0, c.window().y); y < std::min(y1, c.window().bottom()); ++y) {
            double yc = y + 0.5;
            crossings.clear();
            for (size_t i = 0; i < n; ++i) {
                const Point& p = points[i];
                const Point& q = points[(i + 1) % n];
                if (p.y == q.y) continue;
                double lo = std::min(p.y, q.y), hi = std::max(p.y, q.y);
                // Half-open edges count a vertex shared by two edges once; horizontal edges were
                // already skipped.
                if (yc < lo || yc >= hi) continue;
                double x = p.x + (yc - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y);
                crossings.push_back({x, q.y > p.y ? 1 : -1});
            }
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].dir;
                // Alternate fills between crossings 0 and 1, 2 and 3, and so on; winding fills
                // wherever the running sum after crossing i is non-zero.
                bool inside = rule == FillRule::Alternate ? (i % 2 == 0) : winding != 0;
                if (!inside) continue;
                // Columns whose centre lies between the crossings: 1.2 and 4.7 give xa = 1, xb =
                // 5, columns 1 to 4.
                int xa = static_cast<int>(std::ceil(crossings[i].x - 0.5));
                int xb = static_cast<int>(std::ceil(crossings[i + 1].x - 0.5));
                c.addSpan(y, xa, xb);
            }
        }
        paint(c, *brush);
    }
    if (pen) {
        std::vector<Point> closed = points;
        closed.push_back(points[0]);   // the closing edge; the first vertex was drawn by the first edge
        Coverage c(windowFor(x0, y0, x1, y1, std::max(pen->width, 1)));
        strokeInto(c, closed, *pen);
        paint(c, pen->color);
    }
}

void Painter::fillRect(const IntRect& r, uint32_t argb) {
    if (r.empty()) return;
    IntRect a = intersect(r, clipArea());
    if (a.empty()) return;
    if (op_ == RasterOp::Copy) {   // the common case: whole rows of one value
        uint32_t v = combine(op_, argb, 0);
        for (int y = a.y; y < a.bottom(); ++y) std::fill_n(target_.row(y) + a.x, a.width, v);
        return;
    }
    for (int y = a.y; y < a.bottom(); ++y) {
        uint32_t* row = target_.row(y);
        for (int x = a.x; x < a.right(); ++x) row[x] = combine(op_, argb, row[x]);
    }
}

void Painter::fillMask(int x, int y, const uint8_t* mask, int width, int height, int stride, uint32_t argb) {
    IntRect a = intersect({x, y, width, height}, clipArea());
    for (int py = a.y; py < a.bottom(); ++py) {
        // Mask rows are stride bytes apart with the origin at (x, y); a non-zero byte marks a
        // pixel to paint.
        const uint8_t* m = mask + static_cast<ptrdiff_t>(py - y) * stride;
        uint32_t* row = target_.row(py);
        for (int px = a.x; px < a.right(); ++px)
            if (m[px - x]) row[px] = combine(op_, argb, row[px]);
    }
}

void Painter::copyArea(const ArgbBitmap& source, const IntRect& from, int toX, int toY) {
    // Clip the source to its bitmap, then the destination to the clip,
    // keeping both rectangles in step.
    IntRect src = intersect(from, source.bounds());
    // The destination shifts by as much as clipping moved the source corner: copying {−2, 0, 5, 5}
    // to (10, 10) becomes source {0, 0, 3, 5} at (12, 10).
    toX += src.x - from.x;
    toY += src.y - from.y;
    IntRect dst = intersect({toX, toY, src.width, src.height}, clipArea());
    if (dst.empty()) return;
    int sx = src.x + dst.x - toX, sy = src.y + dst.y - toY;
    // Staging through a buffer keeps the copy correct when source and target are the same bitmap
    // and the rectangles overlap.
    std::vector<uint32_t> rows(static_cast<size_t>(dst.width) * static_cast<size_t>(dst.height));
    for (int y = 0; y < dst.height; ++y)
        std::copy_n(source.row(sy + y) + sx, dst.width, rows.data() + static_cast<size_t>(y) * static_cast<size_t>(dst.width));
    for (int y = 0; y < dst.height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(y) * static_cast<size_t>(dst.width), dst.width, target_.row(dst.y + y) + dst.x);
}

void Painter::putPixels(const uint32_t* pixels, int width, int height, int stride, int toX, int toY, PixelMode mode) {
    IntRect dst = intersect({toX, toY, width, height}, clipArea());
    if (dst.empty()) return;
    for (int y = 0; y < dst.height; ++y) {
        const uint32_t* in = pixels + static_cast<ptrdiff_t>(dst.y - toY + y) * stride + (dst.x - toX);
        uint32_t* out = target_.row(dst.y + y) + dst.x;
        for (int x = 0; x < dst.width; ++x) {
            uint32_t s = in[x], a = s >> 24;
            // Opaque mode forces alpha to 255, and a fully opaque pixel is copied in any mode.
            if (mode == PixelMode::Opaque || a == 255) {
                out[x] = s | 0xFF000000u;
            } else if (mode == PixelMode::Blend && a != 0) {
                uint32_t d = out[x], r = 0xFF000000u;
                for (int shift = 0; shift <= 16; shift += 8)
                    r |= (((s >> shift & 0xFF) * a + (d >> shift & 0xFF) * (255 - a) + 127) / 255) << shift;
                out[x] = r;
            }
        }
    }
}

}  // namespace kiv::draw
