// Natives of kiv/fx/FontMetrics and kiv/fx/Font: fonts matched, measured and
// listed. Field `nativeFontMetrics` (slot 0) holds the metrics' peer id.
#include <memory>
#include <string>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "memory/peer_table.h"
#include "natives/fx/fx_support.h"

namespace kiv::natives {

namespace {

// The peer owns a share of the loaded font, so the font stays alive for as long as the peer does.
class NativeFontMetrics : public PlatformObject {
public:
    explicit NativeFontMetrics(std::shared_ptr<platform::LoadedFont> f) : font(std::move(f)) {}
    std::shared_ptr<platform::LoadedFont> font;
};

platform::LoadedFont* fontOf(ObjectHandle fm) {
    // This reads the peer id from field nativeFontMetrics. The result is nullptr when fm has no
    // storage or peerAs finds no metrics for that id.
    auto* m = storageOf(fm) ? peerAs<NativeFontMetrics>(static_cast<uint32_t>(readField(fm, "nativeFontMetrics"))) : nullptr;
    return m ? m->font.get() : nullptr;
}

// Width of a text; one ending in 0 is the mnemonic form and is measured without its last two characters.
int measure(platform::LoadedFont* font, const char16_t* text, size_t n) {
    if (!font) return 0;
    // For example, a 6-char text whose last char is 0 is measured as its first 4 chars.
    if (n >= 2 && text[n - 1] == 0) n -= 2;
    return font->textWidth(text, n);
}

// The chars of a String or of a char[] range; false with an exception raised.
bool textArgs(ObjectHandle source, bool isArrayForm, int32_t start, int32_t length, std::u16string* out) {
    if (!storageOf(source)) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    // The String form ignores start and length. A String without chars yields an empty text.
    if (!isArrayForm) {
        const uint16_t* c = stringChars(source);
        out->assign(reinterpret_cast<const char16_t*>(c), stringLength(source));
        return true;
    }
    int64_t n = arrayLength(source);
    // The sum is taken in 64 bits, so start 2000000000 with length 2000000000 cannot wrap around
    // and pass the check.
    if (start < 0 || length < 0 || int64_t{start} + length > n) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    }
    out->assign(reinterpret_cast<const char16_t*>(arrayElements(source)) + start, static_cast<size_t>(length));
    return true;
}

void positions(platform::LoadedFont* font, const std::u16string& text, ObjectHandle positions, int32_t tabWidth) {
    if (!storageOf(positions)) {
        throwException("java/lang/NullPointerException");
        return;
    }
    // Every char needs one output slot.
    if (arrayLength(positions) < text.size()) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return;
    }
    int32_t* out = reinterpret_cast<int32_t*>(arrayElements(positions));
    int32_t sum = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A tab moves to the next multiple of tabWidth. With width 8, a sum of 13 becomes 13 + 8 -
        // 21 % 8 = 16, and a tab at 16 goes to 24. Without a font, other chars add nothing.
        if (text[i] == 9 && tabWidth > 0)
            sum += tabWidth - (sum + tabWidth) % tabWidth;
        else if (font)
            sum += font->charWidth(text[i]);
        // Each entry is the running width up to and including char i.
        out[i] = sum;
    }
}

}  // namespace

// nativeCreate(int surfaceType, Object surface, Font font)
Slot fontMetricsNativeCreate(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    std::string error;
    // Argument 3 is the Font. Arguments 1 and 2, the surface type and the surface, are not read
    // here.
    auto font = platform::loadFont(fx::fontRequestOf(argObject(args, 3)), &error);
    if (!font) {
        throwException("java/lang/RuntimeException", std::string_view("No font: " + error));
        return 0;
    }
    const char16_t w[] = u"W", dot[] = u".", pattern[] = u"W.W.W.W.W.";
    // This compares the 10-char pattern's width with the sum of its parts; with W at 10 and the
    // dot at 3, that sum is 65. Any difference marks the font uneven.
    bool additive = font->textWidth(pattern, 10) == 5 * font->textWidth(w, 1) + 5 * font->textWidth(dot, 1);
    uint32_t id = registerPeer(new NativeFontMetrics(font));
    // The id is stored so that fontOf can later find the font through this field.
    writeField(self, "nativeFontMetrics", id);
    writeField(self, "ascent", static_cast<Slot>(font->ascent()));
    writeField(self, "descent", static_cast<Slot>(font->descent()));
    writeField(self, "leading", static_cast<Slot>(font->leading()));
    writeField(self, "isUneven", additive ? 0 : 1);
    return 0;
}

Slot fontMetricsGetTextWidthString(Slot* args) {
    std::u16string text;
    // The zero start and length are ignored in the String form.
    if (!textArgs(argObject(args, 1), false, 0, 0, &text)) return 0;
    return static_cast<Slot>(measure(fontOf(argObject(args, 0)), text.data(), text.size()));
}

Slot fontMetricsGetTextWidthChars(Slot* args) {
    std::u16string text;
    if (!textArgs(argObject(args, 1), true, argInt(args, 2), argInt(args, 3), &text)) return 0;
    return static_cast<Slot>(measure(fontOf(argObject(args, 0)), text.data(), text.size()));
}

Slot fontMetricsGetCharWidth(Slot* args) {
    platform::LoadedFont* font = fontOf(argObject(args, 0));
    // The int argument is cut to its low 16 bits to form the char.
    return font ? static_cast<Slot>(font->charWidth(static_cast<char16_t>(argInt(args, 1)))) : 0;
}

// getFormattedTextPositions(String text, FormattedTextSpecs, int[] positions, int tabWidth)
Slot fontMetricsPositionsString(Slot* args) {
    ObjectHandle text = argObject(args, 1);
    if (!storageOf(text)) return 0;   // a null text yields no positions
    std::u16string t;
    // The result is ignored: the text has storage, and the String form of textArgs always
    // succeeds.
    textArgs(text, false, 0, 0, &t);
    // Arguments 3 and 4 are the positions array and the tab width. Argument 2, the
    // FormattedTextSpecs, is not read.
    positions(fontOf(argObject(args, 0)), t, argObject(args, 3), argInt(args, 4));
    return 0;
}

// getFormattedTextPositions(char[] text, int start, int length, FormattedTextSpecs, int[] positions, int tabWidth)
Slot fontMetricsPositionsChars(Slot* args) {
    ObjectHandle text = argObject(args, 1);
    if (!storageOf(text)) return 0;
    std::u16string t;
    if (!textArgs(text, true, argInt(args, 2), argInt(args, 3), &t)) return 0;
    // Here the positions array and the tab width are arguments 5 and 6.
    positions(fontOf(argObject(args, 0)), t, argObject(args, 5), argInt(args, 6));
    return 0;
}

// Font.nativeListFonts(ISurface): the installed family names.
Slot fontNativeListFonts(Slot*) {
    std::vector<std::string> names = platform::fontFamilies();
    RuntimeClass* stringClass = findClass("java/lang/String");
    ObjectHandle a = stringClass ? newObjectArray(stringClass, static_cast<int32_t>(names.size())) : 0;
    if (!a) return 0;
    // The array is rooted while each name's String is made, because those allocations may collect.
    RootScope keep(a);
    for (size_t i = 0; i < names.size(); ++i) {
        ObjectHandle s = newStringUtf8(names[i]);
        // A failed String returns 0 and drops the partly filled array.
        if (!s) return 0;
        // The elements' address is fetched again on every pass, because the allocation may have
        // moved the array.
        reinterpret_cast<Slot*>(arrayElements(a))[i] = s;
    }
    return a;
}

// Font.getSystemFont(int which, Font font): kinds 1 (default), 2 (interface)
// and 3 (fixed pitch) fill the Font; any other kind returns false.
Slot fontGetSystemFont(Slot* args) {
    int32_t which = argInt(args, 0);
    ObjectHandle font = argObject(args, 1);
    if (which < 1 || which > 3 || !storageOf(font)) return 0;
    platform::FontRequest r = fx::systemFontRequest();
    // Kinds 1 and 2 load the same system request unchanged. Only kind 3 asks for the monospace
    // family.
    if (which == 3) r.name = "monospace";
    auto loaded = platform::loadFont(r, nullptr);
    if (!loaded) return 0;
    // The Font is rooted while its name String is allocated. If that allocation fails, no field is
    // written.
    RootScope keep(font);
    ObjectHandle name = newStringUtf8(loaded->familyName());
    if (!name) return 0;
    writeField(font, "name", name);
    // The size written is the requested size, not a size read from the loaded font.
    writeField(font, "size", static_cast<Slot>(r.size));
    // The style bits are 1 for bold and 2 for italic, so a bold italic font writes 3.
    writeField(font, "style", static_cast<Slot>((loaded->isBold() ? 1 : 0) | (loaded->isItalic() ? 2 : 0)));
    return 1;
}

}  // namespace kiv::natives
