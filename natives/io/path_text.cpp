// Java string and host path text conversions.
#include "natives/io/path_text.h"

namespace kiv::natives {

std::string utf8Of(const uint16_t* chars, size_t count) {
    std::string out;
    // Reserves count bytes, enough for all-ASCII text; longer output grows the string.
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        uint32_t c = chars[i];
        // A high surrogate followed by a low one combines, e.g. D83D DE00 gives 0x10000 + (0x3D <<
        // 10) + 0x200 = 0x1F600, which is then written as four bytes.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count && chars[i + 1] >= 0xDC00 && chars[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (chars[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string stringText(ObjectHandle string) {
    // A null string gives the empty text.
    if (!storageOf(string)) return {};
    return utf8Of(stringChars(string), stringLength(string));
}

void appendUtf16(std::vector<uint16_t>& out, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<uint8_t>(text[i]);
        // The lead byte sets the count of continuation bytes: F0 to F7 three, otherwise E0 and up
        // two, C0 and up one, lower bytes none.
        int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        uint32_t c = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
        // ASCII bytes have extra 0, so they take the !ok path and are pushed unchanged, like any
        // byte whose sequence is broken or cut short; this is how bad bytes become Latin-1.
        bool ok = extra > 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= text.size() || (static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) {
                ok = false;
            } else {
                c = c << 6 | (static_cast<uint8_t>(text[i + k]) & 0x3F);
            }
        }
        if (!ok) {
            out.push_back(b);
            ++i;
            continue;
        }
        // Code points above 0xFFFF become a surrogate pair, e.g. 0x1F600 - 0x10000 = 0xF600 gives
        // D83D and DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<uint16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(c));
        }
        i += extra + 1;
    }
}

ObjectHandle newPathString(const std::string& text) {
    std::vector<uint16_t> chars;
    appendUtf16(chars, text);
    return newString(static_cast<int32_t>(chars.size()), chars.data());
}

}  // namespace kiv::natives
