// The rasterizer's integer rules checked pixel by pixel on small bitmaps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/draw/painter.h"

namespace kiv::draw {
namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF, BLACK = 0xFF000000, RED = 0xFFFF0000, BLUE = 0xFF0000FF;

// A 16 x 16 white bitmap and a way to see which pixels changed, as text
// rows ('.' white, '#' black, 'o' any other colour) for readable failures.
struct Canvas {
    ArgbBitmap bitmap{16, 16};
    Painter painter{bitmap};

    std::string rows(int x0, int y0, int x1, int y1) const {
        std::string s;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                uint32_t p = bitmap.pixel(x, y);
                s += p == WHITE ? '.' : p == BLACK ? '#' : 'o';
            }
            s += '\n';
        }
        return s;
    }
    int inked() const {
        int n = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) n += bitmap.pixel(x, y) != WHITE;
        return n;
    }
};

TEST(Painter, LinesLeaveOutTheirEndPoint) {
    struct Case {
        std::vector<Point> points;
        int expectInked;
        Point inside, outside;
    };
    const Case cases[] = {
        {{{2, 3}, {9, 3}}, 7, {8, 3}, {9, 3}},            // horizontal: 2..8
        {{{4, 1}, {4, 6}}, 5, {4, 5}, {4, 6}},            // vertical
        {{{0, 0}, {5, 5}}, 5, {4, 4}, {5, 5}},            // diagonal
        {{{5, 5}, {5, 5}, {6, 5}}, 1, {5, 5}, {6, 5}},    // a one-pixel line as the library draws it
        {{{1, 1}, {6, 1}, {6, 4}, {1, 1}}, 0, {6, 1}, {0, 0}},   // closed path: every vertex once
    };
    Pen pen;
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.painter.polyline(c.points, pen);
        if (c.expectInked != 0) {
            EXPECT_EQ(canvas.inked(), c.expectInked) << canvas.rows(0, 0, 10, 7);
        }
        EXPECT_EQ(canvas.bitmap.pixel(c.inside.x, c.inside.y), BLACK) << canvas.rows(0, 0, 10, 7);
        EXPECT_EQ(canvas.bitmap.pixel(c.outside.x, c.outside.y), WHITE) << canvas.rows(0, 0, 10, 7);
    }
}

TEST(Painter, RectangleFrameAndFillFollowTheRightBottomRule) {
    Canvas framed;
    Pen pen;
    uint32_t brush = RED;
    framed.painter.rectangle(1, 1, 6, 5, &pen, &brush);
    EXPECT_EQ(framed.rows(0, 0, 6, 5),
              ".......\n"
              ".#####.\n"
              ".#ooo#.\n"
              ".#ooo#.\n"
              ".#####.\n"
              ".......\n");
    EXPECT_EQ(framed.bitmap.pixel(2, 2), RED);
    EXPECT_EQ(framed.bitmap.pixel(1, 1), BLACK);

    Canvas filled;   // no pen: the brush stops one short of right - 1 and bottom - 1
    filled.painter.rectangle(0, 0, 11, 11, nullptr, &brush);
    EXPECT_EQ(filled.inked(), 100);
    EXPECT_EQ(filled.bitmap.pixel(9, 9), RED);
    EXPECT_EQ(filled.bitmap.pixel(10, 9), WHITE);
}

TEST(Painter, EllipseIsSymmetricAndInsideItsBox) {
    Canvas c;
    uint32_t brush = BLUE;
    c.painter.ellipse(2, 3, 12, 9, nullptr, &brush);   // box columns 2..11, rows 3..8
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool ink = c.bitmap.pixel(x, y) != WHITE;
            if (x < 2 || x > 11 || y < 3 || y > 8) {
                EXPECT_FALSE(ink) << x << "," << y;
                continue;
            }
            // Mirror images across the box's centre lines agree.
            EXPECT_EQ(ink, c.bitmap.pixel(13 - x, y) != WHITE) << x << "," << y;
            EXPECT_EQ(ink, c.bitmap.pixel(x, 11 - y) != WHITE) << x << "," << y;
        }
    EXPECT_EQ(c.bitmap.pixel(7, 6), BLUE);
    EXPECT_EQ(c.bitmap.pixel(2, 3), WHITE);   // corners stay out
    EXPECT_EQ(c.bitmap.pixel(2, 6), BLUE);    // the widest row reaches the box sides
    EXPECT_EQ(c.bitmap.pixel(11, 5), BLUE);

    Canvas outlined;   // the pen rings the brush without gaps or overlap
    Pen pen;
    outlined.painter.ellipse(2, 3, 12, 9, &pen, &brush);
    EXPECT_EQ(outlined.inked(), c.inked());
    EXPECT_EQ(outlined.bitmap.pixel(2, 6), BLACK);
    EXPECT_EQ(outlined.bitmap.pixel(7, 6), BLUE);
}

TEST(Painter, PolygonFillRules) {
    // A five-pointed star: its centre is outside by even-odd and inside by winding.
    std::vector<Point> star = {{8, 0}, {13, 15}, {0, 5}, {16, 5}, {3, 15}};
    uint32_t brush = RED;
    Canvas alternate, winding;
    alternate.painter.polygon(star, FillRule::Alternate, nullptr, &brush);
    winding.painter.polygon(star, FillRule::Winding, nullptr, &brush);
    EXPECT_EQ(alternate.bitmap.pixel(8, 8), WHITE);
    EXPECT_EQ(winding.bitmap.pixel(8, 8), RED);
    EXPECT_EQ(alternate.bitmap.pixel(8, 3), RED);   // a point of the star
    EXPECT_GT(winding.inked(), alternate.inked());

    Canvas square;   // a square polygon fills its left/top edges, not its right/bottom ones
    square.painter.polygon({{2, 2}, {6, 2}, {6, 6}, {2, 6}}, FillRule::Alternate, nullptr, &brush);
    EXPECT_EQ(square.inked(), 16);
    EXPECT_EQ(square.bitmap.pixel(2, 2), RED);
    EXPECT_EQ(square.bitmap.pixel(6, 5), WHITE);
}

TEST(Painter, RasterOps) {
    struct Case {
        RasterOp op;
        uint32_t pen, dst, expect;
    };
    const Case cases[] = {
        {RasterOp::Copy, 0xFF123456, 0xFFABCDEF, 0xFF123456},
        {RasterOp::Merge, 0xFF00FF00, 0xFF0000FF, 0xFF00FFFF},
        {RasterOp::Mask, 0xFFFFFF00, 0xFF00FFFF, 0xFF00FF00},
        {RasterOp::NotXor, 0xFF000000, 0xFF123456, 0xFFEDCBA9},
    };
    for (const Case& c : cases) EXPECT_EQ(combine(c.op, c.pen, c.dst), c.expect) << static_cast<int>(c.op);
    EXPECT_EQ(rasterOpFor(99), RasterOp::Copy);

    // An exclusive-or shape drawn twice restores the picture, even where a
    // wide pen's stamps overlap.
    Canvas c;
    uint32_t brush = 0xFF336699;
    c.painter.ellipse(0, 0, 16, 16, nullptr, &brush);
    ArgbBitmap before = c.bitmap;
    c.painter.setRasterOp(RasterOp::NotXor);
    Pen wide{0xFF00FF00, 3, DashStyle::Solid, LineCap::Round};
    for (int i = 0; i < 2; ++i) c.painter.polyline({{1, 1}, {14, 9}, {3, 14}}, wide);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(c.bitmap.pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST(Painter, ClipLimitsEveryPrimitive) {
    Canvas c;
    c.painter.setClip({4, 4, 4, 4});
    uint32_t brush = RED;
    Pen pen;
    c.painter.rectangle(0, 0, 16, 16, &pen, &brush);
    c.painter.polyline({{0, 5}, {16, 5}}, pen);
    c.painter.fillRect({-5, -5, 30, 30}, BLUE);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(c.bitmap.pixel(x, y) != WHITE, x >= 4 && x < 8 && y >= 4 && y < 8);
    c.painter.clearClip();
    c.painter.fillRect({0, 0, 1, 1}, BLUE);
    EXPECT_EQ(c.bitmap.pixel(0, 0), BLUE);
}

TEST(Painter, DashesAndWidths) {
    Canvas dotted;
    Pen dot{BLACK, 1, DashStyle::Dot, LineCap::Flat};
    dotted.painter.polyline({{0, 0}, {10, 0}}, dot);
    EXPECT_EQ(dotted.rows(0, 0, 9, 0), "#.#.#.#.#.\n");

    Canvas wide;
    Pen three{BLACK, 3, DashStyle::Solid, LineCap::Flat};
    wide.painter.polyline({{2, 5}, {8, 5}}, three);
    EXPECT_EQ(wide.rows(0, 3, 10, 7),
              "...........\n"
              ".########..\n"
              ".########..\n"
              ".########..\n"
              "...........\n");
}

TEST(Painter, CopyAreaHandlesOverlapAndEdges) {
    ArgbBitmap b(8, 1);
    for (int x = 0; x < 8; ++x) b.row(0)[x] = 0xFF000000u | static_cast<uint32_t>(x);
    Painter p(b);
    p.copyArea(b, {0, 0, 6, 1}, 2, 0);   // scroll right by two within the same bitmap
    const uint32_t expect[] = {0, 1, 0, 1, 2, 3, 4, 5};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(b.pixel(x, 0), 0xFF000000u | expect[x]) << x;
    p.copyArea(b, {-1, 0, 3, 1}, 5, 0);   // a source partly off the bitmap moves only what exists
    EXPECT_EQ(b.pixel(5, 0), 0xFF000003u);
    EXPECT_EQ(b.pixel(6, 0), 0xFF000000u);
    EXPECT_EQ(b.pixel(7, 0), 0xFF000001u);
}

}  // namespace
}  // namespace kiv::draw
