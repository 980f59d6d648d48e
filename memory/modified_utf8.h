// Modified UTF-8, the 8-bit form of texts in class files and images: char 0
// is the two bytes C0 80, chars 1-127 one byte, 128-2047 two bytes, all others
// three bytes; no surrogate processing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kiv {

// Decodes the char at bytes[pos] and advances pos past it. 110xxxxx 10yyyyyy
// gives 11 bits and 1110xxxx 10yyyyyy 10zzzzzz 16 bits. Any other byte (a
// lone continuation byte, 11110xxx, or a lead byte whose continuation bytes
// are missing or malformed) is one char of that byte's value, so decoding
// never reads past `count` and never fails.
inline uint16_t decodeModifiedUtf8(const uint8_t* bytes, size_t count, size_t& pos) {
    auto continuation = [&](size_t at) { return at < count && (bytes[at] & 0xC0) == 0x80; };
    uint8_t lead = bytes[pos];
    if ((lead & 0xE0) == 0xC0 && continuation(pos + 1)) {
        uint16_t c = static_cast<uint16_t>((lead & 0x1F) << 6 | (bytes[pos + 1] & 0x3F));
        pos += 2;
        return c;
    }
    if ((lead & 0xF0) == 0xE0 && continuation(pos + 1) && continuation(pos + 2)) {
        uint16_t c = static_cast<uint16_t>((lead & 0x0F) << 12 | (bytes[pos + 1] & 0x3F) << 6 |
                                           (bytes[pos + 2] & 0x3F));
        pos += 3;
        return c;
    }
    pos += 1;
    return lead;
}

// Number of chars the bytes decode to.
size_t countModifiedUtf8Chars(const uint8_t* bytes, size_t count);
// Decodes all bytes into `chars` (room for countModifiedUtf8Chars chars).
void decodeModifiedUtf8Text(const uint8_t* bytes, size_t count, uint16_t* chars);
// The modified UTF-8 form of the chars.
std::string encodeModifiedUtf8(const uint16_t* chars, size_t count);

}  // namespace kiv
