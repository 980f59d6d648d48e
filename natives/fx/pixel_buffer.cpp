// Native of kiv/fx/PixelBuffer: nativePixbufOperation(a, b, op, width,
// height, buffer), the accelerator of the library's Java operations on a
// width x height ARGB buffer, with the same results. What a and b carry for
// each operation is the library's choice (see PixelBuffer.java).
#include <algorithm>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/fx/fx_support.h"
#include "natives/fx/image_support.h"

namespace kiv::natives {

namespace {

// Operations 11 to 15 are TRANSFORM plus 1 to 5 and are handled after the switch.
constexpr int32_t SET_ALPHA = 1, SCALE_ALPHA = 2, PUT = 3, SCALE = 4, SCALE_ALPHA_BETWEEN = 5, SET_TRANSPARENT_COLOR = 6,
                  TRANSFORM = 10;
constexpr int32_t PUT_BLEND = 1, PUT_SET = 2;
// In PUT_SET, this bit skips source pixels whose alpha is 0.
constexpr uint32_t PUT_NONTRANSPARENT_ONLY = 0x80000000u;

// The int[] argument of an operation with at least `count` elements, else
// nullptr with an exception raised.
const int32_t* intsOf(ObjectHandle a, uint32_t count) {
    if (!storageOf(a) || !isArray(a) || arrayElementType(a) != ELEM_INT || arrayLength(a) < count) {
        throwException("java/lang/IllegalArgumentException", "Bad pixel operation arguments");
        return nullptr;
    }
    return reinterpret_cast<const int32_t*>(arrayElements(a));
}

// A 1-bit mask of rows padded to bytes for a width x height area; nullptr
// when absent, `bad` set when too short.
const uint8_t* maskOf(ObjectHandle m, int32_t width, int32_t height, bool* bad) {
    *bad = false;
    if (!storageOf(m)) return nullptr;
    // Each mask row takes (width + 7) / 8 bytes; e.g. width 10, height 3 needs 6 bytes.
    if (!isArray(m) || arrayElementType(m) != ELEM_BYTE || int64_t{arrayLength(m)} < (int64_t{width} + 7) / 8 * height) {
        *bad = true;
        throwException("java/lang/IllegalArgumentException", "The mask is shorter than the buffer");
        return nullptr;
    }
    return arrayElements(m);
}

bool maskBit(const uint8_t* mask, int32_t width, int32_t x, int32_t y) {
    // Bit 7 of each byte is the leftmost pixel; e.g. x = 9 reads byte 1 shifted right by 6.
    return mask[int64_t{y} * ((width + 7) / 8) + x / 8] >> (7 - x % 8) & 1;
}

// The integer mean of red, green and blue, in 0 to 255.
uint32_t brightness(uint32_t p) { return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3; }

// One channel of PUT_BLEND: S·As >> 8 + D' − D'·As >> 8, clamped at 0.
int32_t blendChannel(int32_t s, int32_t d, int32_t as, int32_t ad) {
    // D' is the destination channel scaled by its alpha, exact at 0 and 255; e.g. s 200, as 128, d
    // 100, ad 255 gives 100 + 100 − 50 = 150.
    int32_t dp = ad == 255 ? d : ad == 0 ? 0 : (ad * d) >> 8;
    return std::clamp(((s * as) >> 8) + dp - ((dp * as) >> 8), 0, 255);
}

uint32_t blend(uint32_t s, uint32_t d) {
    int32_t as = static_cast<int32_t>(s >> 24), ad = static_cast<int32_t>(d >> 24);
    // An opaque source replaces the destination and a fully transparent one keeps it.
    if (as == 255) return s;
    if (as == 0) return d;
    // The resulting alpha uses the same formula with both channels at 255, giving as + ad' −
    // ad'·as >> 8.
    uint32_t out = static_cast<uint32_t>(blendChannel(255, 255, as, ad)) << 24;
    for (int shift = 0; shift <= 16; shift += 8)
        out |= static_cast<uint32_t>(blendChannel(static_cast<int32_t>(s >> shift & 0xFF), static_cast<int32_t>(d >> shift & 0xFF), as, ad)) << shift;
    return out;
}

// PUT: a is the source PixelBuffer, b an Object[] {int[] {x, y, mode}, mask or null}.
bool put(ObjectHandle a, ObjectHandle b, int32_t width, int32_t height, uint32_t* dst) {
    fx::ImagePixels src;
    if (!fx::readImageData(a, &src)) return false;
    if (!storageOf(b) || !isArray(b) || arrayElementType(b) != ELEM_OBJECT || arrayLength(b) < 2) {
        throwException("java/lang/IllegalArgumentException", "Bad pixel operation arguments");
        return false;
    }
    const Slot* parts = reinterpret_cast<const Slot*>(arrayElements(b));
    ObjectHandle where = parts[0], maskArray = parts[1];
    const int32_t* w = intsOf(where, 3);
    if (!w) return false;
    int32_t px = w[0], py = w[1];
    uint32_t mode = static_cast<uint32_t>(w[2]);
    bool bad;
    // The mask covers the source buffer, not the destination, and is checked before the mode.
    const uint8_t* mask = maskOf(maskArray, src.width, src.height, &bad);
    if (bad) return false;
    bool onlyVisible = mode & PUT_NONTRANSPARENT_ONLY;
    bool blending = (mode & ~PUT_NONTRANSPARENT_ONLY) == PUT_BLEND;
    // Any mode other than PUT_BLEND or PUT_SET, ignoring the flag bit, raises
    // UseNonNativeMethodException and changes nothing.
    if (!blending && (mode & ~PUT_NONTRANSPARENT_ONLY) != PUT_SET) {
        throwException("kiv/sys/UseNonNativeMethodException");
        return false;
    }
    int64_t x0 = std::max<int64_t>(0, px), y0 = std::max<int64_t>(0, py);
    // Clips the source placed at (px, py) to the destination; e.g. px = −3, source width 5,
    // destination width 4 gives x from 0 to 2, read from source columns 3 and 4.
    int64_t x1 = std::min<int64_t>(width, int64_t{px} + src.width), y1 = std::min<int64_t>(height, int64_t{py} + src.height);
    for (int64_t y = y0; y < y1; ++y)
        for (int64_t x = x0; x < x1; ++x) {
            int32_t sx = static_cast<int32_t>(x - px), sy = static_cast<int32_t>(y - py);
            // Only source pixels whose mask bit is set are written.
            if (mask && !maskBit(mask, src.width, sx, sy)) continue;
            uint32_t s = src.pixels[size_t(sy) * size_t(src.width) + size_t(sx)];
            uint32_t& d = dst[y * width + x];
            if (blending) d = blend(s, d);
            else if (!onlyVisible || (s >> 24) != 0) d = s;
        }
    return true;
}

}  // namespace

Slot pixelBufferNativePixbufOperation(Slot* args) {
    ObjectHandle a = argObject(args, 0), b = argObject(args, 1), buffer = argObject(args, 5);
    int32_t op = argInt(args, 2), width = argInt(args, 3), height = argInt(args, 4);
    // The buffer must hold width × height ints; an exception raised by checkIntArea is kept, and
    // only negative sizes get this message.
    if (width < 0 || height < 0 || !fx::checkIntArea(buffer, 0, width, height, width)) {
        if (!PendingException) throwException("java/lang/IllegalArgumentException", "Bad pixel buffer size");
        return 0;
    }
    auto* p = reinterpret_cast<uint32_t*>(arrayElements(buffer));
    // Pixel count in 64 bits, so width × height cannot wrap.
    const int64_t n = int64_t{width} * height;
    switch (op) {
    case SET_ALPHA: {
        // a: int[] {alpha, excluded RGB, excluded RGB} (-1 for none); b: mask or null.
        const int32_t* v = intsOf(a, 3);
        if (!v) return 0;
        bool bad;
        const uint8_t* mask = maskOf(b, width, height, &bad);
        if (bad) return 0;
        uint32_t alpha = static_cast<uint32_t>(std::clamp(v[0], 0, 255)) << 24;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                uint32_t& q = p[int64_t{y} * width + x];
                int32_t rgb = static_cast<int32_t>(q & 0xFFFFFF);
                // A value of -1 never equals a masked 24-bit RGB, so it excludes nothing. With a
                // mask, the mask alone picks the pixels and the excluded colours are ignored.
                bool gets = mask ? maskBit(mask, width, x, y) : rgb != v[1] && rgb != v[2];
                if (gets) q = alpha | (q & 0xFFFFFF);
            }
        return 0;
    }
    case SCALE_ALPHA: {
        const int32_t* v = intsOf(a, 1);
        if (!v) return 0;
        for (int64_t i = 0; i < n; ++i) {
            // Alpha becomes alpha × factor >> 8, so 256 keeps it; e.g. alpha 200 with factor 128
            // gives 100. A negative factor clamps to 0.
            int64_t alpha = std::clamp<int64_t>((int64_t{p[i] >> 24} * v[0]) >> 8, 0, 255);
            p[i] = static_cast<uint32_t>(alpha) << 24 | (p[i] & 0xFFFFFF);
        }
        return 0;
    }
    case PUT:
        // A failed put leaves its exception pending and the buffer untouched.
        put(a, b, width, height, p);
        return 0;
    case SCALE: {
        // a: int[] {x, y, width, height, new width, new height} of this buffer; b: the int[] result.
        const int32_t* v = intsOf(a, 6);
        if (!v) return 0;
        int32_t sx = v[0], sy = v[1], sw = v[2], sh = v[3], nw = v[4], nh = v[5];
        // The source area must lie wholly inside this buffer and the new size must be positive.
        if (sx < 0 || sy < 0 || sw <= 0 || sh <= 0 || int64_t{sx} + sw > width || int64_t{sy} + sh > height || nw <= 0 || nh <= 0) {
            throwException("java/lang/IllegalArgumentException", "Bad scaling area");
            return 0;
        }
        // The result array must hold new width × new height ints.
        if (!fx::checkIntArea(b, 0, nw, nh, nw)) return 0;
        auto* out = reinterpret_cast<uint32_t*>(arrayElements(b));
        p = reinterpret_cast<uint32_t*>(arrayElements(buffer));
        for (int32_t y = 0; y < nh; ++y) {
            // Nearest-neighbour sampling, rounding down; e.g. sh 4, nh 2 reads rows sy and sy + 2.
            int64_t from = sy + int64_t{y} * sh / nh;
            for (int32_t x = 0; x < nw; ++x) out[int64_t{y} * nw + x] = p[from * width + sx + int64_t{x} * sw / nw];
        }
        return 0;
    }
    case SCALE_ALPHA_BETWEEN: {
        // a: int[] {first RGB, second RGB, full alpha, excluded RGB, excluded RGB}.
        const int32_t* v = intsOf(a, 5);
        if (!v) return 0;
        int32_t b1 = static_cast<int32_t>(brightness(static_cast<uint32_t>(v[0]))), b2 = static_cast<int32_t>(brightness(static_cast<uint32_t>(v[1])));
        int32_t lo = std::min(b1, b2), hi = std::max(b1, b2), full = std::clamp(v[2], 0, 255);
        for (int64_t i = 0; i < n; ++i) {
            int32_t rgb = static_cast<int32_t>(p[i] & 0xFFFFFF);
            // Pixels of an excluded colour keep their alpha.
            if (rgb == v[3] || rgb == v[4]) continue;
            int32_t br = static_cast<int32_t>(brightness(p[i]));
            int32_t alpha = full;
            // Alpha grows with the distance from the first colour's brightness; e.g. b1 0, b2 200,
            // full 255, brightness 100 gives 127. Pixels outside the range, or any pixel when both
            // brightnesses are equal, get full.
            if (br >= lo && br <= hi && hi > lo) alpha = full * std::abs(br - b1) / (hi - lo);
            p[i] = static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(rgb);
        }
        return 0;
    }
    case SET_TRANSPARENT_COLOR: {
        // Only fully transparent pixels are changed; they take a's RGB and stay at alpha 0.
        uint32_t rgb = fx::colorOf(a) & 0xFFFFFF;
        for (int64_t i = 0; i < n; ++i)
            if ((p[i] >> 24) == 0) p[i] = rgb;
        return 1;
    }
    default:
        break;
    }
    int32_t t = op - TRANSFORM;
    // Operations outside TRANSFORM + 1 to 5 raise UseNonNativeMethodException.
    if (t < 1 || t > 5) {
        throwException("kiv/sys/UseNonNativeMethodException");
        return 0;
    }
    // Checks that a holds n ints as one row; when n is 0 only its null and type checks apply.
    if (!fx::checkIntArea(a, 0, static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)), n > 0 ? 1 : 0, 0)) return 0;
    auto* out = reinterpret_cast<uint32_t*>(arrayElements(a));
    p = reinterpret_cast<uint32_t*>(arrayElements(buffer));
    for (int64_t y = 0; y < height; ++y)
        for (int64_t x = 0; x < width; ++x) {
            int64_t to;
            switch (t) {
            // For the rotations the result is height wide; e.g. width 3, height 2 sends (0, 0) to
            // index 1, row 0, column 1 of a 2 × 3 result.
            case 1: to = x * height + (height - 1 - y); break;                  // ROTATE_90: (h-1-y, x), h wide
            case 2: to = (height - 1 - y) * width + (width - 1 - x); break;     // ROTATE_180
            case 3: to = (width - 1 - x) * height + y; break;                   // ROTATE_270: (y, w-1-x), h wide
            case 4: to = y * width + (width - 1 - x); break;                    // MIRROR_HORIZONTAL
            default: to = (height - 1 - y) * width + x; break;                  // MIRROR_VERTICAL
            }
            out[to] = p[y * width + x];
        }
    return 1;
}

}  // namespace kiv::natives
