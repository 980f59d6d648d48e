/*
 * Writes and reads the compact integers: appendCompactInt picks a form from the range the value
 * falls in, and readCompactInt recognises the form from the top bits of the first byte, so each
 * value read back equals the one that was appended.
 */
#include "database/compact_ints.h"

namespace kiv::database {

void appendCompactInt(std::vector<uint8_t>& out, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    // Values from 0x20000000 up and negatives other than -1 take the long form.
    if (u + 1u > 0x20000000u) {
        out.push_back(0xE0);
        out.push_back(static_cast<uint8_t>(u >> 24));
        out.push_back(static_cast<uint8_t>(u >> 16));
        out.push_back(static_cast<uint8_t>(u >> 8));
        out.push_back(static_cast<uint8_t>(u));
    } else if (v == -1 || v <= 63) {
        out.push_back(static_cast<uint8_t>(u));
    } else if (v <= 0x3FFF) {
        out.push_back(static_cast<uint8_t>(0x40 | (u >> 8)));
        out.push_back(static_cast<uint8_t>(u));
    } else if (v <= 0x3FFFFF) {
        out.push_back(static_cast<uint8_t>(0x80 | (u >> 16)));
        out.push_back(static_cast<uint8_t>(u >> 8));
        out.push_back(static_cast<uint8_t>(u));
    } else {
        // Values up to 0x1FFFFFFF: u >> 24 is at most 0x1F, so the first byte starts with 110 and
        // stays apart from the 111 marker of the long form.
        out.push_back(static_cast<uint8_t>(0xC0 | (u >> 24)));
        out.push_back(static_cast<uint8_t>(u >> 16));
        out.push_back(static_cast<uint8_t>(u >> 8));
        out.push_back(static_cast<uint8_t>(u));
    }
}

bool readCompactInt(const uint8_t* data, size_t size, size_t* pos, int32_t* value) {
    size_t at = *pos;
    if (at >= size) return false;
    uint8_t first = data[at];
    size_t length;
    uint32_t v;
    // 0xFF is tested first because its top bits 111 would otherwise select the five-byte form.
    if (first == 0xFF) {
        length = 1;
        v = 0xFFFFFFFFu;
    } else if ((first & 0xC0) == 0x00) {
        length = 1;
        v = first;
    } else if ((first & 0xC0) == 0x40) {
        length = 2;
        v = first & 0x3Fu;
    } else if ((first & 0xC0) == 0x80) {
        length = 3;
        v = first & 0x3Fu;
    } else if ((first & 0xE0) == 0xC0) {
        length = 4;
        v = first & 0x1Fu;
    } else {
        // First bytes 0xE0 to 0xFE: the next four bytes hold the whole value.
        length = 5;
        v = 0;
    }
    if (size - at < length) return false;
    for (size_t i = 1; i < length; ++i) v = v << 8 | data[at + i];
    *value = static_cast<int32_t>(v);
    *pos = at + length;
    return true;
}

}  // namespace kiv::database
