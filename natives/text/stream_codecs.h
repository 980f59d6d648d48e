// Streaming text converters of kiv/io/TextCodecObject: modified UTF-8,
// 8-bit and UTF-16, each carrying two state words between calls so that a
// character split across calls is completed by the next one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kiv::text {

enum CodecCode : int { UTF8_CODEC = 1, EIGHT_BIT_CODEC = 2, UTF16_CODEC = 3 };

enum CodecFlags : int {
    STRIP_CR_ON_DECODE = 0x1,
    STRIP_CR_ON_ENCODE = 0x2,
    ZERO_AS_ONE_BYTE = 0x4,         // UTF-8 encoder: char 0 as a single zero byte
    UTF16_BIG_ENDIAN = 0x100,
    UTF16_MARK_REQUIRED = 0x200,    // decoder: a byte-order mark must come first
    UTF16_WRITE_MARK = 0x400,       // encoder: U+FEFF before the first output
    UTF16_IGNORE_MARK = 0x800,      // decoder: do not look for a mark
};

// Two state words, -1 when nothing is pending.
struct CodecState {
    int32_t one = -1;
    int32_t two = -1;
};

// Appends the chars of the bytes to `out`; false when the bytes are not valid
// for the codec (an incomplete sequence at the end counts only with `end`).
// On false, `state` and `out` are unspecified.
bool decodeText(int codec, int flags, const uint8_t* bytes, size_t count, bool end, CodecState& state,
                std::u16string& out);
// Appends the bytes of the chars to `out`.
void encodeText(int codec, int flags, const char16_t* chars, size_t count, CodecState& state, std::string& out);

}  // namespace kiv::text
