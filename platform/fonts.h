// Fonts of the desktop: families listed and faces matched by name and style,
// measured and drawn into an ArgbBitmap. A font's size is its cell height in
// pixels (ascent + descent).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/draw/painter.h"

namespace kiv::platform {

enum FontStyle : int32_t { FONT_BOLD = 1, FONT_ITALIC = 2, FONT_UNDERLINE = 4, FONT_STRIKEOUT = 8 };

struct FontRequest {
    std::string name;   // a family name; unknown names get the closest match
    int size = 12;
    int style = 0;
    bool operator==(const FontRequest&) const = default;
};

class LoadedFont {
public:
    virtual ~LoadedFont() = default;
    virtual int ascent() const = 0;
    virtual int descent() const = 0;
    virtual int leading() const = 0;
    virtual std::string familyName() const = 0;
    virtual bool isBold() const = 0;
    virtual bool isItalic() const = 0;
    // Advance of one UTF-16 unit measured alone (surrogate halves count 0 and
    // the pair's advance sits on the high half).
    virtual int charWidth(char16_t c) = 0;
    virtual int textWidth(const char16_t* text, size_t length) = 0;
    // Draws the text with the top-left corner of its cell at (x, y).
    virtual void draw(draw::Painter& painter, int x, int y, const char16_t* text, size_t length, uint32_t argb) = 0;
};

// The font for a request, shared and kept for the life of the process;
// nullptr with a reason when the font libraries or any font are missing.
std::shared_ptr<LoadedFont> loadFont(const FontRequest& request, std::string* error);
// Family names of the installed fonts, sorted, without repeats.
std::vector<std::string> fontFamilies();

}  // namespace kiv::platform
