// Entry-point text conversions.
#include "startup/text_conversion.h"

#include <cstdint>
#include <vector>

#include "memory/modified_utf8.h"

namespace kiv {

namespace {

// A byte is a continuation when its top two bits are 10; the bounds check makes a sequence cut off
// at the end of the text fail instead of reading past it.
bool isContinuation(std::string_view text, size_t at) {
    return at < text.size() && (static_cast<uint8_t>(text[at]) & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence at text[at]; 0 bytes used means invalid.
size_t decodeUtf8(std::string_view text, size_t at, uint32_t* code) {
    uint8_t lead = static_cast<uint8_t>(text[at]);
    auto cont = [&](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(text[at + k]) & 0x3F); };
    if (lead < 0x80) {
        *code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0 && isContinuation(text, at + 1)) {
        *code = (lead & 0x1Fu) << 6 | cont(1);
        // Overlong forms are refused: C0 80 decodes to 0, below 0x80, so it returns 0 and each
        // byte then stands for itself.
        return *code >= 0x80 ? 2 : 0;
    }
    if ((lead & 0xF0) == 0xE0 && isContinuation(text, at + 1) && isContinuation(text, at + 2)) {
        *code = (lead & 0x0Fu) << 12 | cont(1) << 6 | cont(2);
        // Encoded surrogates such as ED A0 80 pass this check and yield 0xD800 unchanged.
        return *code >= 0x800 ? 3 : 0;
    }
    if ((lead & 0xF8) == 0xF0 && isContinuation(text, at + 1) && isContinuation(text, at + 2) &&
        isContinuation(text, at + 3)) {
        *code = (lead & 0x07u) << 18 | cont(1) << 12 | cont(2) << 6 | cont(3);
        // Values past 0x10FFFF are refused: F4 90 80 80 decodes to 0x110000 and returns 0.
        return *code >= 0x10000 && *code <= 0x10FFFF ? 4 : 0;
    }
    // A lone continuation byte or a lead of F8 and above matches no form.
    return 0;
}

}  // namespace

std::string modifiedUtf8FromUtf16(const char16_t* text) {
    // A null text gives an empty string.
    if (!text) return {};
    size_t length = 0;
    while (text[length] != 0) ++length;
    std::vector<uint16_t> chars(text, text + length);
    return encodeModifiedUtf8(chars.data(), chars.size());
}

std::string modifiedUtf8FromUtf8(std::string_view text) {
    std::vector<uint16_t> chars;
    // Each input byte yields at most one char, except a four-byte sequence, which yields two, so
    // the byte count is enough room.
    chars.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        uint32_t code = 0;
        size_t used = decodeUtf8(text, at, &code);
        if (used == 0) {
            // For example 0xFF becomes char U+00FF; only one byte is skipped, so the bytes after
            // it are decoded afresh.
            chars.push_back(static_cast<uint8_t>(text[at]));
            ++at;
            continue;
        }
        at += used;
        if (code < 0x10000) {
            chars.push_back(static_cast<uint16_t>(code));
        } else {
            // For U+1F600, subtracting 0x10000 gives 0xF600, which yields the high char 0xD83D and
            // the low char 0xDE00.
            code -= 0x10000;
            chars.push_back(static_cast<uint16_t>(0xD800 | (code >> 10)));
            chars.push_back(static_cast<uint16_t>(0xDC00 | (code & 0x3FF)));
        }
    }
    return encodeModifiedUtf8(chars.data(), chars.size());
}

}  // namespace kiv
