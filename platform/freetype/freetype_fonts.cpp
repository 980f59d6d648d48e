// Fonts through fontconfig (matching and listing) and FreeType (metrics and
// glyphs), both loaded with dlopen at first use like the X library. Glyphs
// are rendered as one-bit masks so text is pixel-exact on every screen.
// Bold and italic are synthesised (emboldened outline, sheared outline)
// when the matched face lacks them.
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/fonts.h"

namespace kiv::platform {

namespace {

// Every FreeType and fontconfig function the code calls, as X-macro lists; each list is expanded
// once to declare a pointer member in Libraries and once to resolve it with dlsym, so a new call
// needs its name added here only.
#define KIV_FT_FUNCTIONS(F) \
    F(FT_Init_FreeType) F(FT_New_Face) F(FT_Request_Size) F(FT_Load_Char) F(FT_Render_Glyph) F(FT_Outline_Embolden) F(FT_Set_Transform)
#define KIV_FC_FUNCTIONS(F)                                                                                       \
    F(FcInitLoadConfigAndFonts) F(FcPatternCreate) F(FcPatternAddString) F(FcPatternAddInteger)                 \
    F(FcConfigSubstitute) F(FcDefaultSubstitute) F(FcFontMatch) F(FcPatternGetString) F(FcPatternGetInteger)    \
    F(FcPatternDestroy) F(FcObjectSetBuild) F(FcFontList) F(FcFontSetDestroy) F(FcObjectSetDestroy)

// Resolved function pointers plus the one FreeType library handle and fontconfig configuration;
// libraries() fills them once and nothing writes them afterwards.
struct Libraries {
// Each member has the exact type of the library function it stands for, so calls through it are
// type-checked like direct calls.
#define KIV_MEMBER(name) decltype(&::name) name = nullptr;
    KIV_FT_FUNCTIONS(KIV_MEMBER)
    KIV_FC_FUNCTIONS(KIV_MEMBER)
#undef KIV_MEMBER
    FT_Library ft = nullptr;
    FcConfig* config = nullptr;
};

// Everything here runs under this lock: FreeType faces are not thread-safe.
std::mutex& fontLock() {
    static std::mutex m;
    return m;
}

// Loads both libraries once per process; the first failing step is recorded and returned on every
// later call, so a missing library is not retried and callers just get nullptr with the same
// reason.
const Libraries* libraries(std::string* error) {
    static Libraries libs;
    static std::string failure;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        void* ft = dlopen("libfreetype.so.6", RTLD_NOW);
        void* fc = dlopen("libfontconfig.so.1", RTLD_NOW);
        if (!ft || !fc) {
            // dlerror describes the most recent failed dlopen; when both fail it is the fontconfig
            // one.
            failure = std::string("cannot load the font libraries: ") + dlerror();
            return;
        }
// The first unresolved symbol names itself in the failure text, and its return leaves the
// call_once lambda with loaded still false.
#define KIV_LOAD(lib, name)                                                    \
    libs.name = reinterpret_cast<decltype(libs.name)>(dlsym(lib, #name));      \
    if (!libs.name) {                                                          \
        failure = "the font libraries lack " #name;                            \
        return;                                                                \
    }
#define KIV_LOAD_FT(name) KIV_LOAD(ft, name)
#define KIV_LOAD_FC(name) KIV_LOAD(fc, name)
        KIV_FT_FUNCTIONS(KIV_LOAD_FT)
        KIV_FC_FUNCTIONS(KIV_LOAD_FC)
#undef KIV_LOAD_FT
#undef KIV_LOAD_FC
#undef KIV_LOAD
        if (libs.FT_Init_FreeType(&libs.ft) != 0) {
            failure = "FreeType did not start";
            return;
        }
        libs.config = libs.FcInitLoadConfigAndFonts();
        if (!libs.config) {
            failure = "fontconfig found no configuration";
            return;
        }
        // Set only after every symbol, FreeType and the fontconfig configuration are ready; any
        // early return leaves the whole loader failed.
        loaded = true;
    });
    if (!loaded) {
        if (error) *error = failure;
        return nullptr;
    }
    return &libs;
}

// One matched face at one pixel size, with per-code-point caches of advances and rendered masks;
// each public method that touches the face takes fontLock first, and the private helpers assume it
// is held.
class FreeTypeFont : public LoadedFont {
public:
    FreeTypeFont(const Libraries& libs, FT_Face face, const FontRequest& request) : libs_(libs), face_(face), request_(request) {
        FT_Size_RequestRec size{};
        size.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;   // the cell height: ascender - descender
        // Sizes are in 26.6 fixed point: a request of 16 pixels asks for 1024; sizes below 1 are
        // raised to 1.
        size.height = std::max(request.size, 1) * 64;
        libs_.FT_Request_Size(face_, &size);
        // Metrics are 26.6 values; adding 63 before dividing rounds up, so an ascender of 830
        // gives 13 pixels. The descender is negative, hence the negation.
        ascent_ = static_cast<int>((face_->size->metrics.ascender + 63) / 64);
        descent_ = static_cast<int>((-face_->size->metrics.descender + 63) / 64);
        // Whatever part of the face's line height exceeds ascent plus descent; never negative.
        leading_ = std::max(0, static_cast<int>((face_->size->metrics.height + 63) / 64) - ascent_ - descent_);
        synthBold_ = (request.style & FONT_BOLD) && !(face_->style_flags & FT_STYLE_FLAG_BOLD);
        synthItalic_ = (request.style & FONT_ITALIC) && !(face_->style_flags & FT_STYLE_FLAG_ITALIC);
        family_ = face_->family_name ? face_->family_name : request.name;
    }

    int ascent() const override { return ascent_; }
    int descent() const override { return descent_; }
    int leading() const override { return leading_; }
    std::string familyName() const override { return family_; }
    // Reports the requested style even when it is synthesised, not only what the face itself
    // carries.
    bool isBold() const override { return (request_.style & FONT_BOLD) || (face_->style_flags & FT_STYLE_FLAG_BOLD); }
    bool isItalic() const override { return (request_.style & FONT_ITALIC) || (face_->style_flags & FT_STYLE_FLAG_ITALIC); }

    int charWidth(char16_t c) override {
        std::lock_guard<std::mutex> hold(fontLock());
        return advanceLocked(c);
    }

    int textWidth(const char16_t* text, size_t length) override {
        std::lock_guard<std::mutex> hold(fontLock());
        int w = 0;
        // advanceAt counts a surrogate pair once, on its high half, so a pair adds one glyph's
        // advance.
        for (size_t i = 0; i < length; ++i) w += advanceAt(text, length, i);
        return w;
    }

    void draw(draw::Painter& painter, int x, int y, const char16_t* text, size_t length, uint32_t argb) override {
        std::lock_guard<std::mutex> hold(fontLock());
        int baseline = y + ascent_;
        int pen = x;
        for (size_t i = 0; i < length; ++i) {
            char32_t c = codePointAt(text, length, i);
            if (c == 0xFFFF) continue;   // the low half of a pair, drawn with the high half
            const Glyph* g = glyph(c);
            if (g && g->width > 0)
                painter.fillMask(pen + g->left, baseline - g->top, g->mask.data(), g->width, g->height, g->width, argb);
            pen += advanceAt(text, length, i);
        }
        // A line thickness of one twentieth of the cell, at least 1: a 40-pixel cell gives 2,
        // anything under 40 gives 1.
        int thickness = std::max(1, (ascent_ + descent_) / 20);
        // Underline and strikeout span from x to the final pen, so they cover the measured width
        // of the whole text.
        if (request_.style & FONT_UNDERLINE) painter.fillRect({x, baseline + std::max(1, descent_ / 3), pen - x, thickness}, argb);
        if (request_.style & FONT_STRIKEOUT) painter.fillRect({x, baseline - ascent_ / 3, pen - x, thickness}, argb);
    }

private:
    // The code point at index i; 0xFFFF for the low half of a valid pair.
    static char32_t codePointAt(const char16_t* t, size_t n, size_t i) {
        char16_t c = t[i];
        // A high half followed by a low half is combined: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && t[i + 1] >= 0xDC00 && t[i + 1] < 0xE000)
            return 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (t[i + 1] - 0xDC00);
        // A low half is marked only when preceded by a high half; an unpaired half is returned as
        // the unit itself.
        if (c >= 0xDC00 && c < 0xE000 && i > 0 && t[i - 1] >= 0xD800 && t[i - 1] < 0xDC00) return 0xFFFF;
        return c;
    }
    int advanceAt(const char16_t* t, size_t n, size_t i) {
        char32_t c = codePointAt(t, n, i);
        return c == 0xFFFF ? 0 : advanceOf(c);
    }
    // A single unit measured alone: any surrogate half is measured as U+FFFD.
    int advanceLocked(char16_t c) { return advanceOf(c >= 0xD800 && c < 0xE000 ? 0xFFFD : c); }
    int advanceOf(char32_t c) {
        auto it = advances_.find(c);
        if (it != advances_.end()) return it->second;
        // The advance is rounded to the nearest pixel (640 in 26.6 gives 10), plus one pixel when
        // bold is synthesised; a code point the face cannot load is cached as 0.
        int a = load(c, false) ? static_cast<int>((face_->glyph->advance.x + 32) / 64) + (synthBold_ ? 1 : 0) : 0;
        advances_.emplace(c, a);
        return a;
    }
    struct Glyph {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<uint8_t> mask;   // one byte per pixel, 0 or 1
    };

    // The rendered glyph of a code point, made once; nullptr when the face cannot render it.
    const Glyph* glyph(char32_t c) {
        auto it = glyphs_.find(c);
        if (it != glyphs_.end()) return it->second.get();
        std::unique_ptr<Glyph> g;
        if (load(c, true)) {
            g = std::make_unique<Glyph>();
            FT_Bitmap& b = face_->glyph->bitmap;
            g->width = static_cast<int>(b.width);
            g->height = static_cast<int>(b.rows);
            g->left = face_->glyph->bitmap_left;
            g->top = face_->glyph->bitmap_top;
            g->mask.assign(static_cast<size_t>(g->width) * static_cast<size_t>(g->height), 0);
            for (int row = 0; row < g->height; ++row) {
                // FreeType's pitch is the byte stride of a row and may be negative; the signed
                // multiply keeps that case pointing at the right row.
                const uint8_t* src = b.buffer + static_cast<ptrdiff_t>(row) * b.pitch;
                for (int col = 0; col < g->width; ++col)
                    g->mask[static_cast<size_t>(row * g->width + col)] = (src[col >> 3] >> (7 - (col & 7))) & 1;
            }
        }
        const Glyph* result = g.get();
        glyphs_.emplace(c, std::move(g));
        return result;
    }

    bool load(char32_t c, bool render) {
        // The transform is set before every load because it belongs to the shared face; 0x3333 in
        // 16.16 is about 0.2, shearing x by y.
        FT_Matrix shear{0x10000, synthItalic_ ? 0x3333 : 0, 0, 0x10000};   // 0.2 slant for italic
        libs_.FT_Set_Transform(face_, &shear, nullptr);
        // The mono target makes hinting suit the one-bit rendering used for the masks.
        if (libs_.FT_Load_Char(face_, c, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return false;
        if (synthBold_ && face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            libs_.FT_Outline_Embolden(&face_->glyph->outline, std::max<FT_Pos>(64, request_.size * 64 / 24));
        if (!render) return true;
        return libs_.FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO) == 0;
    }

    // Refers to the function-static Libraries, which lives for the whole process.
    const Libraries& libs_;
    FT_Face face_;
    FontRequest request_;
    int ascent_ = 0, descent_ = 0, leading_ = 0;
    bool synthBold_ = false, synthItalic_ = false;
    std::string family_;
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> glyphs_;
};

// Orders requests for the cache map, since FontRequest defines only equality.
struct RequestLess {
    bool operator()(const FontRequest& a, const FontRequest& b) const {
        return std::tie(a.name, a.size, a.style) < std::tie(b.name, b.size, b.style);
    }
};

}  // namespace

// Returns the cached font for an identical request; otherwise matches a file through fontconfig,
// opens its face with FreeType and caches the result. Failed requests are not cached and are tried
// again on the next call.
std::shared_ptr<LoadedFont> loadFont(const FontRequest& request, std::string* error) {
    const Libraries* libs = libraries(error);
    if (!libs) return nullptr;
    // Held over the cache lookup and the face creation, as both share global state.
    std::lock_guard<std::mutex> hold(fontLock());
    static std::map<FontRequest, std::shared_ptr<LoadedFont>, RequestLess> cache;
    auto it = cache.find(request);
    if (it != cache.end()) return it->second;
    FcPattern* pattern = libs->FcPatternCreate();
    // An empty name asks fontconfig for its generic sans-serif family.
    std::string family = request.name.empty() ? "sans-serif" : request.name;
    libs->FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    libs->FcPatternAddInteger(pattern, FC_WEIGHT, (request.style & FONT_BOLD) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    libs->FcPatternAddInteger(pattern, FC_SLANT, (request.style & FONT_ITALIC) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Configuration and default substitution must run on the pattern before FcFontMatch, which
    // expects a fully substituted pattern.
    libs->FcConfigSubstitute(libs->config, pattern, FcMatchPattern);
    libs->FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = libs->FcFontMatch(libs->config, pattern, &result);
    libs->FcPatternDestroy(pattern);
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    if (match && libs->FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // FC_INDEX selects the face inside a collection file; index stays 0 when the match has
        // none.
        libs->FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (libs->FT_New_Face(libs->ft, reinterpret_cast<const char*>(file), index, &face) != 0) face = nullptr;
    }
    // file points into match, so it is used before match is destroyed.
    if (match) libs->FcPatternDestroy(match);
    if (!face) {
        if (error) *error = "no font matches " + family;
        return nullptr;
    }
    auto font = std::make_shared<FreeTypeFont>(*libs, face, request);
    cache.emplace(request, font);
    return font;
}

// The family list is built on the first call and reused; an empty list is rebuilt on each call.
std::vector<std::string> fontFamilies() {
    const Libraries* libs = libraries(nullptr);
    if (!libs) return {};
    std::lock_guard<std::mutex> hold(fontLock());
    static std::vector<std::string> names;
    if (!names.empty()) return names;
    FcPattern* all = libs->FcPatternCreate();
    // FcObjectSetBuild takes a null-terminated variadic list; the cast makes the terminator a
    // pointer.
    FcObjectSet* objects = libs->FcObjectSetBuild(FC_FAMILY, static_cast<char*>(nullptr));
    // An empty pattern matches every installed font, and the object set keeps only the family of
    // each.
    FcFontSet* set = libs->FcFontList(libs->config, all, objects);
    // The set sorts the names and drops families listed by several font files.
    std::set<std::string> unique;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        if (libs->FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
            unique.insert(reinterpret_cast<const char*>(family));
    }
    if (set) libs->FcFontSetDestroy(set);
    libs->FcObjectSetDestroy(objects);
    libs->FcPatternDestroy(all);
    names.assign(unique.begin(), unique.end());
    return names;
}

}  // namespace kiv::platform
