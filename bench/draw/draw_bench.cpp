// Drawing speed of kiv's rasterizer against cairo (antialiasing off) on the
// same 1920 x 1080 ARGB buffer: 10,000 filled rectangles, 10,000 lines of
// text, and full-window repaints (background, shapes, text). Prints the
// median time of each and the ratio kiv / cairo.
//   draw_bench [RUNS]
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gui/draw/painter.h"
#include "platform/fonts.h"

namespace {

using kiv::draw::ArgbBitmap;
using kiv::draw::Painter;

// The one buffer size for both rasterizers; rectangles() keeps every shape inside these W x H
// pixels.
constexpr int W = 1920, H = 1080;

// Runs the work `runs` times, timing each call in milliseconds, and returns the middle of the
// sorted times. With an even count it takes the upper of the two middle values: 4 runs give
// times[2].
double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

struct Rect {
    int x, y, w, h;
    uint32_t color;
};

// Makes ten thousand rectangles from a fixed seed, so every run and both rasterizers get the same
// list. next() keeps 16 bits of each updated seed. Width is 1..200 and height 1..120. x is taken
// modulo W - w, so each rectangle ends inside the buffer: w = 51 gives x in 0..1868.
std::vector<Rect> rectangles() {
    std::vector<Rect> r;
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int i = 0; i < 10000; ++i) {
        int w = static_cast<int>(next() % 200) + 1, h = static_cast<int>(next() % 120) + 1;
        // A braced list evaluates its elements left to right, so the five next() calls always fill
        // x, y and then the two colour parts in that order. The alpha byte is forced to 0xFF.
        r.push_back({static_cast<int>(next() % (W - w)), static_cast<int>(next() % (H - h)), w, h, 0xFF000000u | (next() << 8 | next())});
    }
    return r;
}

// Converts packed ARGB to cairo's 0..1 channels and drops alpha: 0xFF336699 gives 0.2, 0.4 and
// 0.6.
void cairoColor(cairo_t* cr, uint32_t c) {
    cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    ArgbBitmap bitmap(W, H);
    // cairo draws straight into the bitmap's pixels with a stride of W * 4 bytes. Both sides write
    // the same memory, so each timed pass overwrites the previous one.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.data()),
                                                                   CAIRO_FORMAT_RGB24, W, H, W * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, fo);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    std::vector<Rect> rects = rectangles();
    std::string error;
    // Stops before any timing when the font cannot be loaded; `error` holds the reason loadFont
    // gave.
    auto font = kiv::platform::loadFont({"sans-serif", 14, 0}, &error);
    if (!font) {
        std::fprintf(stderr, "no font: %s\n", error.c_str());
        return 1;
    }
    const char16_t line16[] = u"The quick brown fox jumps over the lazy dog 0123456789";
    const char* line8 = "The quick brown fox jumps over the lazy dog 0123456789";
    // Counts characters without the terminating null: the 55 elements of line16 give 54.
    size_t lineLength = sizeof line16 / sizeof line16[0] - 1;

    auto kivRects = [&] {
        Painter p(bitmap);
        for (const Rect& r : rects) p.fillRect({r.x, r.y, r.w, r.h}, r.color);
    };
    auto cairoRects = [&] {
        for (const Rect& r : rects) {
            cairoColor(cr, r.color);
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_fill(cr);
        }
        // The flush makes cairo finish its pending work on the surface inside the timed region.
        cairo_surface_flush(surface);
    };
    auto kivText = [&] {
        Painter p(bitmap);
        // Positions wrap with x = (i * 37) % 1400 and y = (i * 13) % 1060, so i = 100 draws at
        // (900, 240).
        for (int i = 0; i < 10000; ++i) font->draw(p, (i * 37) % 1400, (i * 13) % (H - 20), line16, lineLength, 0xFF000000);
    };
    auto cairoText = [&] {
        cairoColor(cr, 0xFF000000);
        for (int i = 0; i < 10000; ++i) {
            // cairo_move_to sets the text baseline, so y is moved down by 12, the cairo font size
            // set above.
            cairo_move_to(cr, (i * 37) % 1400, (i * 13) % (H - 20) + 12);
            cairo_show_text(cr, line8);
        }
        cairo_surface_flush(surface);
    };
    // A full repaint: background, 200 shapes of each kind, 60 lines of text.
    auto kivRepaint = [&] {
        Painter p(bitmap);
        // Clears the whole buffer to opaque white before the shapes are drawn.
        p.fillRect({0, 0, W, H}, 0xFFFFFFFF);
        kiv::draw::Pen pen;
        for (int i = 0; i < 200; ++i) {
            const Rect& r = rects[static_cast<size_t>(i)];
            p.rectangle(r.x, r.y, r.x + r.w, r.y + r.h, &pen, &r.color);
            // The ellipse swaps the coordinates and wraps x into the height: r.x = 1500 puts its
            // top edge at 420.
            p.ellipse(r.y, r.x % H, r.y + r.w, r.x % H + r.h, nullptr, &r.color);
            p.polyline({{r.x, r.y}, {r.x + r.w, r.y + r.h}}, pen);
        }
        for (int i = 0; i < 60; ++i) font->draw(p, 10, i * 18, line16, lineLength, 0xFF000000);
    };
    auto cairoRepaint = [&] {
        cairoColor(cr, 0xFFFFFFFF);
        cairo_paint(cr);
        cairo_set_line_width(cr, 1);
        for (int i = 0; i < 200; ++i) {
            const Rect& r = rects[static_cast<size_t>(i)];
            cairoColor(cr, r.color);
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            cairo_fill(cr);
            cairoColor(cr, 0xFF000000);
            // Half-pixel offsets put 1-pixel cairo strokes on pixel centres, so the outline covers
            // whole pixels.
            cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1);
            cairo_stroke(cr);
            cairo_save(cr);
            // Translating to the centre and scaling by the half sizes turns the unit circle into
            // an ellipse as wide and tall as the rectangle. restore removes the scale before the
            // fill and the next paths.
            cairo_translate(cr, r.y + r.w / 2.0, r.x % H + r.h / 2.0);
            cairo_scale(cr, r.w / 2.0, r.h / 2.0);
            cairo_arc(cr, 0, 0, 1, 0, 6.283185307);
            cairo_restore(cr);
            cairoColor(cr, r.color);
            cairo_fill(cr);
            cairoColor(cr, 0xFF000000);
            cairo_move_to(cr, r.x + 0.5, r.y + 0.5);
            cairo_line_to(cr, r.x + r.w + 0.5, r.y + r.h + 0.5);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 60; ++i) {
            cairo_move_to(cr, 10, i * 18 + 12);
            cairo_show_text(cr, line8);
        }
        cairo_surface_flush(surface);
    };

    std::printf("%-28s %10s %10s %8s\n", "drawing (1920 x 1080)", "kiv ms", "cairo ms", "ratio");
    // Each row pairs the kiv and cairo versions of one workload. std::function copies the lambdas,
    // which still refer to main's locals by reference.
    struct Row {
        const char* name;
        std::function<void()> ours, theirs;
    } rows[] = {
        {"10,000 filled rectangles", kivRects, cairoRects},
        {"10,000 text lines", kivText, cairoText},
        {"full-window repaint", kivRepaint, cairoRepaint},
    };
    for (const Row& r : rows) {
        // kiv runs all its passes before cairo starts. A ratio above 1 means kiv was slower.
        double k = medianMs(runs, r.ours), c = medianMs(runs, r.theirs);
        std::printf("%-28s %10.2f %10.2f %8.2f\n", r.name, k, c, k / c);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_font_options_destroy(fo);
    return 0;
}
