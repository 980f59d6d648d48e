// Modified UTF-8 decoding and encoding, and the StringHash. Decoding and
// counting share decodeModifiedUtf8, so they can never disagree on where a
// char ends.
#include "memory/modified_utf8.h"

#include "memory/objects.h"

namespace kiv {

namespace {

// Adds the modified UTF-8 bytes of one char to a running byte count and sum.
inline void addEncodedChar(uint16_t c, uint32_t& length, uint32_t& sum) {
    if (c != 0 && c < 0x80) {
        length += 1;
        sum += c;
    } else if (c < 0x800) {
        length += 2;
        sum += (0xC0u | c >> 6) + (0x80u | (c & 0x3F));
    } else {
        length += 3;
        sum += (0xE0u | c >> 12) + (0x80u | (c >> 6 & 0x3F)) + (0x80u | (c & 0x3F));
    }
}

}  // namespace

size_t countModifiedUtf8Chars(const uint8_t* bytes, size_t count) {
    size_t chars = 0;
    for (size_t pos = 0; pos < count; ++chars) decodeModifiedUtf8(bytes, count, pos);
    return chars;
}

void decodeModifiedUtf8Text(const uint8_t* bytes, size_t count, uint16_t* chars) {
    for (size_t pos = 0; pos < count;) *chars++ = decodeModifiedUtf8(bytes, count, pos);
}

std::string encodeModifiedUtf8(const uint16_t* chars, size_t count) {
    std::string out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        uint16_t c = chars[i];
        if (c != 0 && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// StringHash: (byte length of the modified UTF-8 form) | (byte sum << 6).
// Both forms hash the text the input stands for, so well-formed bytes hash
// exactly as their bytes are, and bytes that decode leniently (a raw 0, a
// lone continuation byte) hash like the chars they become: equal texts meet
// in the same InternTable bucket whichever way they arrive.
uint32_t stringHashChars(const uint16_t* chars, size_t count) {
    uint32_t length = 0, sum = 0;
    for (size_t i = 0; i < count; ++i) addEncodedChar(chars[i], length, sum);
    return length | sum << 6;
}

uint32_t stringHashUtf8(const uint8_t* bytes, size_t count) {
    uint32_t length = 0, sum = 0;
    for (size_t pos = 0; pos < count;) addEncodedChar(decodeModifiedUtf8(bytes, count, pos), length, sum);
    return length | sum << 6;
}

}  // namespace kiv
