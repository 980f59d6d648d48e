// Drawing on an ArgbBitmap with the integer rules of the library's graphics:
// lines leave out their last pixel, a rectangle or ellipse given as
// (left, top, right, bottom) leaves out its right column and bottom row,
// fills sample pixel centres. Every primitive first collects the pixels it
// touches into a Coverage and then combines each of them once with the
// raster op, so overlapping parts of one shape never combine twice (an
// exclusive-or shape drawn twice restores what was there).
#pragma once
#include <cstdint>
#include <vector>

#include "gui/draw/argb_bitmap.h"
#include "gui/draw/raster_op.h"

namespace kiv::draw {

struct Point {
    int x = 0, y = 0;
};

enum class DashStyle { Solid, Dash, Dot };
enum class LineCap { Flat, Square, Round };

struct Pen {
    uint32_t color = 0xFF000000;
    int width = 1;
    DashStyle dash = DashStyle::Solid;
    LineCap cap = LineCap::Flat;
};

enum class FillRule { Alternate, Winding };

// The set of pixels one primitive touches, limited to a window of the
// bitmap (the clip); pixels outside the window are dropped when added.
class Coverage {
public:
    explicit Coverage(const IntRect& window);
    void add(int x, int y);
    // Pixels x0 .. x1 - 1 of row y.
    void addSpan(int y, int x0, int x1);
    bool has(int x, int y) const;
    const IntRect& window() const { return window_; }

private:
    IntRect window_;
    std::vector<uint8_t> bits_;
};

class Painter {
public:
    explicit Painter(ArgbBitmap& target);

    void setClip(const IntRect& clip);
    void clearClip();
    // The area drawing may change: the clip within the bitmap.
    IntRect clipArea() const;
    void setRasterOp(RasterOp op) { op_ = op; }

    // A polyline through the points with the pen; each segment leaves out
    // its end point, so a closing point equal to the first is drawn once.
    void polyline(const std::vector<Point>& points, const Pen& pen);
    // GDI rectangle: with a pen the frame runs on columns left and right - 1
    // and rows top and bottom - 1, the brush fills inside it; without a pen
    // the brush fills left .. right - 2 and top .. bottom - 2.
    void rectangle(int left, int top, int right, int bottom, const Pen* pen, const uint32_t* brush);
    // The ellipse inscribed in the rectangle left .. right - 1, top .. bottom - 1.
    void ellipse(int left, int top, int right, int bottom, const Pen* pen, const uint32_t* brush);
    void polygon(const std::vector<Point>& points, FillRule rule, const Pen* pen, const uint32_t* brush);
    // Pixels x .. x + width - 1, y .. y + height - 1 in `argb` (raster op applied).
    void fillRect(const IntRect& r, uint32_t argb);
    // An 8-bit coverage mask (0 no ink, anything else ink) placed at (x, y),
    // `stride` bytes per row: text glyphs.
    void fillMask(int x, int y, const uint8_t* mask, int width, int height, int stride, uint32_t argb);
    // Copies the area `from` of `source` (which may be the target) to (toX, toY), clipped.
    void copyArea(const ArgbBitmap& source, const IntRect& from, int toX, int toY);

    void paint(const Coverage& c, uint32_t argb);

    // How putPixels treats each pixel's alpha.
    enum class PixelMode {
        Opaque,   // the colour replaces the target's, alpha ignored
        Masked,   // only pixels of alpha 255 are drawn (a picture's 1-bit mask)
        Blend,    // the colour is blended over the target by its alpha
    };
    // Draws width x height ARGB pixels, rows `stride` apart, with the top
    // left at (toX, toY), clipped.
    void putPixels(const uint32_t* pixels, int width, int height, int stride, int toX, int toY, PixelMode mode);

private:
    void strokeInto(Coverage& c, const std::vector<Point>& points, const Pen& pen) const;
    IntRect windowFor(int x0, int y0, int x1, int y1, int margin) const;

    ArgbBitmap& target_;
    IntRect clip_;
    bool clipped_ = false;
    RasterOp op_ = RasterOp::Copy;
};

}  // namespace kiv::draw
