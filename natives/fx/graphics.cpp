// Natives of kiv/fx/Graphics: a drawing context on a window's bitmap with a
// pen, a brush, a font, a translation, a clip and a draw op. Each primitive
// draws into the bitmap under its lock and asks the window to show the part
// it changed. Field `nativeGraphics` (slot 0) holds the context's peer id.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "gui/native_window.h"
#include "memory/objects.h"
#include "natives/fx/fx_support.h"
#include "natives/fx/image_support.h"

namespace kiv::natives {

namespace {

using draw::IntRect;
using draw::Point;

// The surface types nativeSetup accepts; any other type raises UnsupportedOperationException.
constexpr int32_t WINDOW_SURFACE = 1, IMAGE_SURFACE = 2;
// The low byte of a pen style selects the dash and bits 8 and 9 select the cap: style 0x202 gives
// 0x202 & 0xFF = 2, a dotted line, and 0x202 & 0x300 = 512, square caps.
constexpr int32_t PEN_DASH = 1, PEN_DOT = 2, PEN_CAP_SQUARE = 512, PEN_CAP_ROUND = 768;

// The peer behind a Graphics object. It holds the drawing state the setter natives change and
// exactly one target surface, on which it takes a peer reference in the constructor and drops it
// in the destructor.
class GraphicsContext : public PlatformObject {
public:
    explicit GraphicsContext(gui::NativeWindow* w) : window(w) { addPeerReference(window); }
    explicit GraphicsContext(gui::NativeImage* i) : image(i) { addPeerReference(image); }

    gui::NativeWindow* window = nullptr;   // one of window and image is set
    gui::NativeImage* image = nullptr;
    // The translation is added to each user coordinate before drawing. The clip is stored already
    // translated, in device coordinates.
    int tx = 0, ty = 0;
    bool clipped = false;
    IntRect clip;
    // hasPen and hasBrush turn false when a null pen or brush is set. Lines and outlines are then
    // skipped, as are fills, and text falls back to opaque black.
    bool hasPen = true;
    draw::Pen pen;
    bool hasBrush = true;
    uint32_t brush = 0xFFFFFFFF;
    // Loaded on demand by currentFont from fontRequest. nativeSetFont drops it, so the new request
    // is only loaded when text is next drawn.
    std::shared_ptr<platform::LoadedFont> font;
    platform::FontRequest fontRequest = fx::systemFontRequest();
    // Mapped through rasterOpFor on every draw, but text drawing overrides it with Copy.
    int drawOp = 1;

    platform::LoadedFont* currentFont() {
        // A failed load leaves font empty, so the next call tries again, and the caller receives
        // null.
        if (!font) font = platform::loadFont(fontRequest, nullptr);
        return font.get();
    }

    // Runs `paint` on the surface's bitmap (the window's or the image's) and,
    // for a window, shows the area `touched` (device coordinates).
    template <typename F>
    void draw(const IntRect& touched, F paint) {
        // An image surface is painted under the image's own lock, and nothing is invalidated for
        // it.
        if (image) {
            std::lock_guard<std::mutex> hold(image->lock);
            draw::Painter p(image->bitmap);
            if (clipped) p.setClip(clip);
            p.setRasterOp(draw::rasterOpFor(drawOp));
            paint(p, image->bitmap);
            return;
        }
        platform::HostWindow* host = window->hostWindow();
        // A window with no host window draws nothing.
        if (!host) return;
        IntRect shown;
        {
            std::lock_guard<std::mutex> hold(host->bitmapLock());
            draw::Painter p(host->bitmap());
            if (clipped) p.setClip(clip);
            p.setRasterOp(draw::rasterOpFor(drawOp));
            paint(p, host->bitmap());
            // Only the part of `touched` inside the painter's clip area is kept for repainting,
            // and it is computed while the bitmap lock is still held.
            shown = draw::intersect(touched, p.clipArea());
        }
        // The invalidation is requested after the lock is released. An area wholly outside the
        // clip asks for no repaint.
        if (!shown.empty()) host->invalidate(shown);
    }

protected:
    // Being protected, the destructor cannot be reached through delete from outside the class
    // hierarchy. It balances the peer reference the constructor took.
    ~GraphicsContext() override {
        if (window) dropPeerReference(window);
        if (image) dropPeerReference(image);
    }
};

// Returns null for a null Graphics object; otherwise it returns whatever peerAs yields for the id
// in field nativeGraphics.
GraphicsContext* contextOf(ObjectHandle g) {
    return storageOf(g) ? peerAs<GraphicsContext>(static_cast<uint32_t>(readField(g, "nativeGraphics"))) : nullptr;
}

// Gives the inclusive box of the points, grown by margin on every side. Points (2,3) and (5,3)
// with margin 1 give x 1, y 2, width 6, height 3. An empty list gives a default rect.
IntRect boundsOf(const std::vector<Point>& pts, int margin) {
    if (pts.empty()) return {};
    int x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0 - margin, y0 - margin, x1 - x0 + 1 + 2 * margin, y1 - y0 + 1 + 2 * margin};
}

// Reads `count` points from the arrays by the library's rules: ys null or
// the same array as xs with yOffset equal to xOffset or xOffset + 1 means
// interleaved x, y pairs. False (with an exception raised) on bad arguments.
bool readPoints(ObjectHandle xs, ObjectHandle ys, int32_t xOff, int32_t yOff, int32_t count, int tx, int ty,
                std::vector<Point>* out) {
    if (!storageOf(xs)) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    // A zero or negative count reads nothing and succeeds, so the caller sees an empty list.
    if (count <= 0) return true;
    int64_t xLen = arrayLength(xs);
    const int32_t* x = reinterpret_cast<const int32_t*>(arrayElements(xs));
    bool sameArray = !storageOf(ys) || ys == xs;
    auto bad = [] {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    };
    // The sums are done in int64_t so that a large offset plus count cannot wrap past the length
    // check.
    if (xOff < 0 || int64_t{xOff} + count > xLen) return bad();
    // In interleaved mode yOff only selects the mode. With xOff 4 and count 3, elements 4 to 9 are
    // read as x, y pairs, so 4 + 6 must not exceed the length.
    if (sameArray && (yOff == xOff || yOff == xOff + 1)) {
        if (int64_t{xOff} + 2 * int64_t{count} > xLen) return bad();
        for (int32_t i = 0; i < count; ++i) out->push_back({x[xOff + 2 * i] + tx, x[xOff + 2 * i + 1] + ty});
        return true;
    }
    // Here the coordinates come from separate arrays, or from one array at unrelated offsets, and
    // each array supplies count elements from its own offset.
    ObjectHandle yArray = sameArray ? xs : ys;
    int64_t yLen = arrayLength(yArray);
    if (yOff < 0 || int64_t{yOff} + count > yLen) return bad();
    const int32_t* y = reinterpret_cast<const int32_t*>(arrayElements(yArray));
    for (int32_t i = 0; i < count; ++i) out->push_back({x[xOff + i] + tx, y[yOff + i] + ty});
    return true;
}

}  // namespace

// nativeSetup(int surfaceType, Object target, boolean)
Slot graphicsNativeSetup(Slot* args) {
    ObjectHandle self = argObject(args, 0), target = argObject(args, 2);
    int32_t type = argInt(args, 1);
    if (type == IMAGE_SURFACE) {
        gui::NativeImage* image = fx::imageOf(target);
        if (!image) {
            throwException("java/lang/IllegalArgumentException", "Image was freed.");
            return 0;
        }
        // The context keeps the image alive by its peer reference for as long as the context
        // exists.
        writeField(self, "nativeGraphics", registerPeer(new GraphicsContext(image)));
        return 0;
    }
    if (type != WINDOW_SURFACE) {
        throwException("java/lang/UnsupportedOperationException", "No drawing on this surface");
        return 0;
    }
    // The window's peer id is read from the target's nativeWindow field. A null target, or an id
    // that peerAs does not resolve, raises IllegalArgumentException.
    auto* window = storageOf(target) ? peerAs<gui::NativeWindow>(static_cast<uint32_t>(readField(target, "nativeWindow"))) : nullptr;
    if (!window) {
        throwException("java/lang/IllegalArgumentException", "The window has no native window");
        return 0;
    }
    uint32_t id = registerPeer(new GraphicsContext(window));
    writeField(self, "nativeGraphics", id);
    return 0;
}

Slot graphicsNativeSetPen(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    ObjectHandle pen = argObject(args, 1);
    if (!g) return 0;
    // A null pen only clears hasPen. Every pen field is overwritten when a pen is set again.
    g->hasPen = storageOf(pen) != nullptr;
    if (!g->hasPen) return 0;
    int32_t style = static_cast<int32_t>(readField(pen, "style"));
    g->pen.color = fx::colorOf(readField(pen, "color"));
    // A thickness of zero or less draws one pixel wide.
    g->pen.width = std::max(1, static_cast<int32_t>(readField(pen, "thickness")));
    int dash = style & 0xFF;
    g->pen.dash = dash == PEN_DASH ? draw::DashStyle::Dash : dash == PEN_DOT ? draw::DashStyle::Dot : draw::DashStyle::Solid;
    int cap = style & 0x300;
    g->pen.cap = cap == PEN_CAP_ROUND ? draw::LineCap::Round : cap == PEN_CAP_SQUARE ? draw::LineCap::Square : draw::LineCap::Flat;
    return 0;
}

Slot graphicsNativeSetBrush(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    ObjectHandle brush = argObject(args, 1);
    if (!g) return 0;
    g->hasBrush = storageOf(brush) != nullptr;
    // A null brush keeps the old colour, which fills ignore while hasBrush is false.
    if (g->hasBrush) g->brush = fx::colorOf(readField(brush, "color"));
    return 0;
}

Slot graphicsNativeSetFont(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    if (!g) return 0;
    g->fontRequest = fx::fontRequestOf(argObject(args, 1));
    // Dropping the loaded font makes currentFont load the new request on the next text draw.
    g->font.reset();
    return 0;
}

Slot graphicsNativeSetDrawOp(Slot* args) {
    if (GraphicsContext* g = contextOf(argObject(args, 0))) g->drawOp = argInt(args, 1);
    return 0;
}

// Accepted and ignored, like the capability check below; both return 0.
Slot graphicsNativeSetGamma(Slot*) { return 0; }

Slot graphicsNativeCheckCapabilities(Slot*) { return 0; }

// Translations add up: translate(5, 0) twice shifts later drawing by 10. A clip set earlier keeps
// its device position.
Slot graphicsTranslate(Slot* args) {
    if (GraphicsContext* g = contextOf(argObject(args, 0))) {
        g->tx += argInt(args, 1);
        g->ty += argInt(args, 2);
    }
    return 0;
}

Slot graphicsSetClip(Slot* args) {
    if (GraphicsContext* g = contextOf(argObject(args, 0))) {
        // The clip is fixed in device coordinates using the translation in force at this call, so
        // a later translate does not move it.
        g->clip = {argInt(args, 1) + g->tx, argInt(args, 2) + g->ty, argInt(args, 3), argInt(args, 4)};
        g->clipped = true;
    }
    return 0;
}

Slot graphicsClearClip(Slot* args) {
    if (GraphicsContext* g = contextOf(argObject(args, 0))) g->clipped = false;
    return 0;
}

// Writes the clip into rect in the current user coordinates and returns rect. A clip set at
// (10,10) under translation (5,5) is stored as (15,15); after a further translate(5, 0) it reads
// back as (5,10). With no clip, no context or a null rect it returns 0 and leaves rect unchanged.
Slot graphicsGetClip(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    ObjectHandle rect = argObject(args, 1);
    if (!g || !g->clipped || !storageOf(rect)) return 0;
    writeField(rect, "x", static_cast<Slot>(g->clip.x - g->tx));
    writeField(rect, "y", static_cast<Slot>(g->clip.y - g->ty));
    writeField(rect, "width", static_cast<Slot>(g->clip.width));
    writeField(rect, "height", static_cast<Slot>(g->clip.height));
    return rect;
}

// Removes the clip and the translation but keeps the pen, brush, font and draw op.
Slot graphicsNativeReset(Slot* args) {
    if (GraphicsContext* g = contextOf(argObject(args, 0))) {
        g->clipped = false;
        g->tx = g->ty = 0;
    }
    return 0;
}

// drawLine(x1, y1, x2, y2): both end pixels drawn.
Slot graphicsDrawLine(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    if (!g || !g->hasPen) return 0;
    int x1 = argInt(args, 1) + g->tx, y1 = argInt(args, 2) + g->ty, x2 = argInt(args, 3) + g->tx, y2 = argInt(args, 4) + g->ty;
    // The extra point one pixel past (x2, y2) extends the polyline so that the end pixel (x2, y2)
    // itself is drawn.
    std::vector<Point> pts = {{x1, y1}, {x2, y2}, {x2 + 1, y2}};
    // The repaint area is the box of the points grown by the pen width, to cover thick lines and
    // their caps.
    g->draw(boundsOf(pts, g->pen.width), [&](draw::Painter& p, draw::ArgbBitmap&) { p.polyline(pts, g->pen); });
    return 0;
}

// paintRect(x, y, width, height, fill, outline): the fill covers width x
// height pixels, the outline runs round x .. x + width and y .. y + height.
Slot graphicsPaintRect(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    if (!g) return 0;
    int x = argInt(args, 1) + g->tx, y = argInt(args, 2) + g->ty, w = argInt(args, 3), h = argInt(args, 4);
    bool fill = argBool(args, 5) && g->hasBrush, outline = argBool(args, 6) && g->hasPen;
    if (!fill && !outline) return 0;
    // An outline may spread out by the pen width, so the repaint area grows by that much. A fill
    // alone touches x to x + w and y to y + h.
    int margin = outline ? g->pen.width : 0;
    g->draw({x - margin, y - margin, w + 1 + 2 * margin, h + 1 + 2 * margin}, [&](draw::Painter& p, draw::ArgbBitmap&) {
        p.rectangle(x, y, x + w + 1, y + h + 1, outline ? &g->pen : nullptr, fill ? &g->brush : nullptr);
    });
    return 0;
}

Slot graphicsPaintEllipse(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    if (!g) return 0;
    int x = argInt(args, 1) + g->tx, y = argInt(args, 2) + g->ty, w = argInt(args, 3), h = argInt(args, 4);
    bool fill = argBool(args, 5) && g->hasBrush, outline = argBool(args, 6) && g->hasPen;
    if (!fill && !outline) return 0;
    // The ellipse fits in x to x + w - 1 and y to y + h - 1, exactly w by h pixels, and the
    // repaint area adds no margin for the pen.
    g->draw({x, y, w, h}, [&](draw::Painter& p, draw::ArgbBitmap&) {
        p.ellipse(x, y, x + w - 1, y + h - 1, outline ? &g->pen : nullptr, fill ? &g->brush : nullptr);
    });
    return 0;
}

// paintPolygon(xs, ys, xOffset, yOffset, count, fill, outline)
Slot graphicsPaintPolygon(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    if (!g) return 0;
    std::vector<Point> pts;
    if (!readPoints(argObject(args, 1), argObject(args, 2), argInt(args, 3), argInt(args, 4), argInt(args, 5), g->tx, g->ty, &pts))
        return 0;
    bool fill = argBool(args, 6) && g->hasBrush, outline = argBool(args, 7) && g->hasPen;
    // A false from readPoints has already raised an exception. An empty list, as from a count of
    // 0, draws nothing.
    if (pts.empty() || (!fill && !outline)) return 0;
    g->draw(boundsOf(pts, g->pen.width), [&](draw::Painter& p, draw::ArgbBitmap&) {
        // Alternate is the even-odd rule: where the outline crosses itself, regions enclosed an
        // odd number of times are filled.
        p.polygon(pts, draw::FillRule::Alternate, outline ? &g->pen : nullptr, fill ? &g->brush : nullptr);
    });
    return 0;
}

// drawLines(xs, ys, xOffset, yOffset, count, separateSegments)
Slot graphicsDrawLines(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    if (!g) return 0;
    std::vector<Point> pts;
    if (!readPoints(argObject(args, 1), argObject(args, 2), argInt(args, 3), argInt(args, 4), argInt(args, 5), g->tx, g->ty, &pts))
        return 0;
    if (pts.empty() || !g->hasPen) return 0;
    bool separate = argBool(args, 6);
    // The margin is one more than the pen width to allow for the one-pixel step added after each
    // end point.
    g->draw(boundsOf(pts, g->pen.width + 1), [&](draw::Painter& p, draw::ArgbBitmap&) {
        if (separate) {
            // In separate mode the pairs (0,1), (2,3) and so on each form a segment that includes
            // its end pixel, and an odd last point is ignored: 5 points draw 2 segments.
            for (size_t i = 0; i + 1 < pts.size(); i += 2)
                p.polyline({pts[i], pts[i + 1], {pts[i + 1].x + 1, pts[i + 1].y}}, g->pen);
        } else {
            // A copy of the points with the one-pixel step appended after the last point, so that
            // the final pixel is drawn.
            std::vector<Point> line = pts;
            line.push_back({pts.back().x + 1, pts.back().y});
            p.polyline(line, g->pen);
        }
    });
    return 0;
}

// drawRawText(chars, start, length, x, y): the pen colour, the cell's top-left
// at (x, y). A text ending in 0 has a mnemonic before it: neither is drawn and
// the first equal character (letters in either case) is underlined.
Slot graphicsDrawRawText(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    ObjectHandle chars = argObject(args, 1);
    if (!g || !storageOf(chars)) return 0;
    int32_t start = argInt(args, 2), length = argInt(args, 3);
    int64_t n = arrayLength(chars);
    // The sum is done in int64_t so that start + length cannot wrap past the array length.
    if (start < 0 || length < 0 || int64_t{start} + length > n) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    std::u16string text(reinterpret_cast<const char16_t*>(arrayElements(chars)) + start, static_cast<size_t>(length));
    int x = argInt(args, 4) + g->tx, y = argInt(args, 5) + g->ty;
    platform::LoadedFont* font = g->currentFont();
    if (!font || text.empty()) return 0;
    char16_t mnemonic = 0;
    // With chars "File", 'i', 0, the text "File" is drawn with its i underlined. The pair is
    // removed before any measuring.
    if (text.size() >= 2 && text.back() == 0) {
        mnemonic = text[text.size() - 2];
        text.resize(text.size() - 2);
    }
    // Only ASCII lower case is folded to upper case, so f matches F while other characters must
    // match exactly.
    auto fold = [](char16_t c) { return c >= 'a' && c <= 'z' ? static_cast<char16_t>(c - 32) : c; };
    size_t underlined = std::u16string::npos;
    if (mnemonic)
        for (size_t i = 0; i < text.size() && underlined == std::u16string::npos; ++i)
            if (fold(text[i]) == fold(mnemonic)) underlined = i;
    int width = font->textWidth(text.data(), text.size());
    int height = font->ascent() + font->descent();
    uint32_t color = g->hasPen ? g->pen.color : 0xFF000000;
    // The repaint area for height 20, width 100 at x 50 spans x 45 to 154 (x - 5, width 110) and
    // 21 rows.
    g->draw({x - height / 4, y, width + height / 2, height + 1}, [&](draw::Painter& p, draw::ArgbBitmap&) {
        p.setRasterOp(draw::RasterOp::Copy);   // text is always drawn over
        font->draw(p, x, y, text.data(), text.size(), color);
        if (underlined != std::u16string::npos) {
            int before = font->textWidth(text.data(), underlined);
            int cw = font->charWidth(text[underlined]);
            // The thickness is height / 20 and the inset height / 40, both rounded up: height 20
            // gives 1 and 0, and height 30 gives 2 and 1.
            int thick = (height + 19) / 20, inset = (height + 19) / 40;
            // The bar covers the bottom rows of the cell. It starts inset - 1 pixels into the
            // character and is cw - 2 * inset + 1 wide, so with inset 0 it begins one pixel left
            // of the glyph and is cw + 1 wide.
            p.fillRect({x + before + inset - 1, y + height - thick, cw - 2 * inset + 1, thick}, color);
        }
    });
    return 0;
}

// moveRect(x, y, width, height, destX, destY): a block copy within the surface.
Slot graphicsMoveRect(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    if (!g) return 0;
    // Both the source and the destination get the translation, but only the destination area is
    // repainted.
    IntRect from{argInt(args, 1) + g->tx, argInt(args, 2) + g->ty, argInt(args, 3), argInt(args, 4)};
    int dx = argInt(args, 5) + g->tx, dy = argInt(args, 6) + g->ty;
    g->draw({dx, dy, from.width, from.height}, [&](draw::Painter& p, draw::ArgbBitmap& surface) {
        // The copy runs inside the very bitmap being painted, which draw passes in.
        p.copyArea(surface, from, dx, dy);
    });
    return 0;
}

}  // namespace kiv::natives

namespace kiv::natives {

namespace {

// Draws the pixels of an image or picture at (x, y) in user coordinates.
void drawImageObject(Slot* args, draw::Painter::PixelMode mode) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    ObjectHandle source = argObject(args, 1);
    if (!g) return;
    // A null source raises NullPointerException. A source with no image behind it raises
    // IllegalArgumentException.
    if (!fx::imageOf(source)) {
        throwException(storageOf(source) ? "java/lang/IllegalArgumentException" : "java/lang/NullPointerException",
                       storageOf(source) ? "Image was freed." : nullptr);
        return;
    }
    // A copy first: the image may be the surface itself, whose lock draw() takes.
    fx::ImagePixels pixels;
    // If the pixels cannot be read, nothing is drawn.
    if (!fx::readImageData(source, &pixels)) return;
    int x = argInt(args, 2) + g->tx, y = argInt(args, 3) + g->ty;
    g->draw({x, y, pixels.width, pixels.height}, [&](draw::Painter& p, draw::ArgbBitmap&) {
        // The copied pixels are packed, so the row stride equals the width.
        p.putPixels(pixels.pixels.data(), pixels.width, pixels.height, pixels.width, x, y, mode);
    });
}

}  // namespace

// drawImage(image, x, y): the image's colours, its alpha ignored.
Slot graphicsDrawImage(Slot* args) {
    drawImageObject(args, draw::Painter::PixelMode::Opaque);
    return 0;
}

// drawPicture(picture, x, y): the picture's opaque pixels; its transparent
// ones leave the surface as it was.
Slot graphicsDrawPicture(Slot* args) {
    drawImageObject(args, draw::Painter::PixelMode::Masked);
    return 0;
}

// drawRGB(pixels, offset, scanLineLength, x, y, width, height, blend): ARGB
// pixels from an int array; with blend their alpha mixes them with the
// surface, else they replace it.
Slot graphicsDrawRGB(Slot* args) {
    GraphicsContext* g = contextOf(argObject(args, 0));
    ObjectHandle array = argObject(args, 1);
    int32_t offset = argInt(args, 2), stride = argInt(args, 3), width = argInt(args, 6), height = argInt(args, 7);
    // A zero or negative scanLineLength means packed rows: with width 8, row r starts at offset +
    // 8r.
    if (stride <= 0) stride = width;
    // An area that checkIntArea rejects, a missing context, or a zero or negative size draws
    // nothing.
    if (!fx::checkIntArea(array, offset, width, height, stride) || !g || width <= 0 || height <= 0) return 0;
    // The rows are gathered into a packed buffer before draw takes the surface lock.
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    const auto* in = reinterpret_cast<const uint32_t*>(arrayElements(array));
    for (int32_t r = 0; r < height; ++r)
        std::copy_n(in + offset + int64_t{r} * stride, width, pixels.data() + size_t(r) * size_t(width));
    int x = argInt(args, 4) + g->tx, y = argInt(args, 5) + g->ty;
    auto mode = argBool(args, 8) ? draw::Painter::PixelMode::Blend : draw::Painter::PixelMode::Opaque;
    g->draw({x, y, width, height}, [&](draw::Painter& p, draw::ArgbBitmap&) { p.putPixels(pixels.data(), width, height, width, x, y, mode); });
    return 0;
}

}  // namespace kiv::natives
