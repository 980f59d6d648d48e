/*
 * Converts between byte streams and UTF-16 code units for three codecs: UTF-8 limited to
 * three-byte sequences, a one-byte-per-unit code, and UTF-16 with an optional byte order mark.
 * Decoding may arrive in chunks. Bytes of an unfinished sequence wait in CodecState for the next
 * call, and end set to true marks the last chunk, so a leftover partial sequence then fails. A
 * decoder that returns false may already have appended units to out. For UTF-16, the state also
 * carries the detected byte order, and for encoding it records that the mark was written.
 */
#include "natives/text/stream_codecs.h"

#include <vector>

namespace kiv::text {

namespace {

// Every decoded unit passes through here, so STRIP_CR_ON_DECODE drops carriage returns for all
// codecs.
void put(std::u16string& out, int flags, char16_t c) {
    if (c == 13 && (flags & STRIP_CR_ON_DECODE)) return;
    out += c;
}

// Lead byte -> sequence length (1..3); 0 for a byte that cannot start one.
int sequenceLength(uint8_t lead) {
    // Continuation bytes and leads of four-byte sequences return 0, so every decoded sequence fits
    // in one UTF-16 unit.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    return 0;
}

// Up to two bytes of an incomplete sequence wait in the state words.
bool decodeUtf8(int flags, const uint8_t* bytes, size_t count, bool end, CodecState& state, std::u16string& out) {
    std::vector<uint8_t> in;
    in.reserve(count + 2);
    // Pending bytes from the previous call come first, in their original order.
    if (state.one >= 0) in.push_back(static_cast<uint8_t>(state.one));
    if (state.two >= 0) in.push_back(static_cast<uint8_t>(state.two));
    in.insert(in.end(), bytes, bytes + count);
    // The state is cleared so that it holds only what this call leaves unfinished.
    state = {};
    size_t i = 0;
    while (i < in.size()) {
        uint8_t lead = in[i];
        int n = sequenceLength(lead);
        if (n == 0) return false;
        // Since n is at most three, at most two bytes are ever left over. For example, a lone
        // trailing 0xE2 is saved in one.
        if (i + static_cast<size_t>(n) > in.size()) {
            if (end) return false;
            state.one = in[i];
            if (i + 1 < in.size()) state.two = in[i + 1];
            return true;
        }
        // Continuation bytes give their low six bits as they are.
        char16_t c = n == 1 ? lead
                     : n == 2 ? static_cast<char16_t>((lead & 0x1F) << 6 | (in[i + 1] & 0x3F))
                              : static_cast<char16_t>((lead & 0x0F) << 12 | (in[i + 1] & 0x3F) << 6 | (in[i + 2] & 0x3F));
        // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        put(out, flags, c);
        i += static_cast<size_t>(n);
    }
    return true;
}

// State: one = a pending odd byte, two = the byte order (-1 unknown, 0 little, 1 big).
bool decodeUtf16(int flags, const uint8_t* bytes, size_t count, bool end, CodecState& state, std::u16string& out) {
    size_t i = 0;
    // Takes a byte held over from the last call before reading new input.
    auto next = [&](int* b) {
        if (state.one >= 0) {
            *b = state.one;
            state.one = -1;
            return true;
        }
        if (i >= count) return false;
        *b = bytes[i++];
        return true;
    };
    for (;;) {
        int first;
        if (!next(&first)) break;
        int second;
        // An odd trailing byte waits in one until the next chunk.
        if (!next(&second)) {
            if (end) return false;
            state.one = first;
            break;
        }
        // Only the first byte pair can be a mark. A recognised mark sets the order and produces no
        // unit.
        if (state.two < 0) {
            if (!(flags & UTF16_IGNORE_MARK) && first == 0xFF && second == 0xFE) {
                state.two = 0;
                continue;
            }
            if (!(flags & UTF16_IGNORE_MARK) && first == 0xFE && second == 0xFF) {
                state.two = 1;
                continue;
            }
            // Without a mark, the order comes from UTF16_BIG_ENDIAN, defaulting to little-endian.
            if (flags & UTF16_MARK_REQUIRED) return false;
            state.two = (flags & UTF16_BIG_ENDIAN) ? 1 : 0;
        }
        // For example, 00 41 is 'A' big-endian and 0x4100 little-endian.
        char16_t c = state.two == 1 ? static_cast<char16_t>(first << 8 | second)
                                    : static_cast<char16_t>(second << 8 | first);
        put(out, flags, c);
    }
    return true;
}

}  // namespace

bool decodeText(int codec, int flags, const uint8_t* bytes, size_t count, bool end, CodecState& state,
                std::u16string& out) {
    switch (codec) {
    case UTF8_CODEC: return decodeUtf8(flags, bytes, count, end, state, out);
    case EIGHT_BIT_CODEC:
        // Each byte becomes the unit of the same value.
        for (size_t i = 0; i < count; ++i) put(out, flags, bytes[i]);
        return true;
    case UTF16_CODEC: return decodeUtf16(flags, bytes, count, end, state, out);
    // An unknown codec fails without consuming anything.
    default: return false;
    }
}

// UTF-16 encoder state: one = 1 once the first output (and any mark) is written.
void encodeText(int codec, int flags, const char16_t* chars, size_t count, CodecState& state, std::string& out) {
    for (size_t i = 0; i < count; ++i) {
        char16_t c = chars[i];
        // Carriage returns are dropped before any codec sees them.
        if (c == 13 && (flags & STRIP_CR_ON_ENCODE)) continue;
        switch (codec) {
        case UTF8_CODEC:
            // Without ZERO_AS_ONE_BYTE, a zero unit falls to the two-byte branch and is written as
            // C0 80.
            if (c == 0 && (flags & ZERO_AS_ONE_BYTE)) {
                out += '\0';
            } else if (c >= 1 && c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | c >> 6);
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                // For example, 0x20AC becomes E2 82 AC.
                out += static_cast<char>(0xE0 | c >> 12);
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
            break;
        // Only the low byte is kept, so a unit above 0xFF loses its high byte.
        case EIGHT_BIT_CODEC: out += static_cast<char>(c & 0xFF); break;
        case UTF16_CODEC: {
            auto emit = [&](char16_t u) {
                if (flags & UTF16_BIG_ENDIAN) {
                    out += static_cast<char>(u >> 8);
                    out += static_cast<char>(u & 0xFF);
                } else {
                    out += static_cast<char>(u & 0xFF);
                    out += static_cast<char>(u >> 8);
                }
            };
            // The state persists across calls, so the mark is written at most once per stream,
            // before the first unit. The state is set even when no mark is requested.
            if (state.one < 0) {
                if (flags & UTF16_WRITE_MARK) emit(0xFEFF);
                state.one = 1;
            }
            emit(c);
            break;
        }
        default: break;
        }
    }
}

}  // namespace kiv::text
