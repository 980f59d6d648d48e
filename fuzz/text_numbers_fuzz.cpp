// Fuzz target: the text codecs and the big-number loops of the natives.
// Byte 0 picks a codec and its flags, byte 1 where the input is split; the
// rest is decoded whole and in two pieces (the state words must carry a split
// character, so both give the same chars), and decoded chars must survive an
// encode and decode again. The same bytes, read as two numbers of 32-bit
// words, must divide back: q·y + r = x with r < y. Finally the double
// formatter prints the bytes read as doubles with any width, precision and
// flags.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "natives/math/word_arithmetic.h"
#include "natives/text/double_formatter.h"
#include "natives/text/stream_codecs.h"

namespace {

using namespace kiv;

void check(bool condition) {
    if (!condition) std::abort();
}

void codecs(const uint8_t* data, size_t size) {
    if (size < 2) return;
    int codec = 1 + data[0] % 3;
    int flags = (data[0] & 0x10) ? text::UTF16_BIG_ENDIAN : 0;
    flags |= (data[0] & 0x20) ? text::UTF16_MARK_REQUIRED : 0;
    flags |= (data[0] & 0x40) ? text::UTF16_IGNORE_MARK : 0;
    const uint8_t* bytes = data + 2;
    size_t count = size - 2;
    size_t split = count ? data[1] % (count + 1) : 0;

    text::CodecState whole;
    std::u16string all;
    bool wholeOk = text::decodeText(codec, flags, bytes, count, true, whole, all);
    text::CodecState parts;
    std::u16string pieces;
    bool firstOk = text::decodeText(codec, flags, bytes, split, false, parts, pieces);
    bool secondOk = firstOk && text::decodeText(codec, flags, bytes + split, count - split, true, parts, pieces);
    check(wholeOk == secondOk);
    if (wholeOk) check(all == pieces);

    // Stripping CR only removes chars.
    text::CodecState stripped;
    std::u16string lessCr;
    if (text::decodeText(codec, flags | text::STRIP_CR_ON_DECODE, bytes, count, true, stripped, lessCr))
        check(lessCr.size() <= all.size() || !wholeOk);

    if (!wholeOk) return;
    // Encoding what was read and reading it again gives the same chars; the
    // 8-bit codec keeps low bytes only, which decoding 8-bit text never exceeds.
    text::CodecState encoder;
    std::string again;
    int encodeFlags = codec == text::UTF16_CODEC ? (flags & text::UTF16_BIG_ENDIAN) | text::UTF16_WRITE_MARK : 0;
    text::encodeText(codec, encodeFlags, all.data(), all.size(), encoder, again);
    text::CodecState reread;
    std::u16string back;
    check(text::decodeText(codec, encodeFlags, reinterpret_cast<const uint8_t*>(again.data()), again.size(), true,
                           reread, back));
    check(back == all);
}

math::Words wordsOf(const uint8_t* data, size_t size) {
    math::Words w(size / 4);
    if (!w.empty()) std::memcpy(w.data(), data, w.size() * 4);
    math::trim(w);
    return w;
}

void numbers(const uint8_t* data, size_t size) {
    if (size < 1) return;
    size_t split = (data[0] % 16 + 1) * 4;
    if (split > size - 1) split = (size - 1) / 4 * 4;
    math::Words x = wordsOf(data + 1, split), y = wordsOf(data + 1 + split, size - 1 - split);
    if (y.empty()) return;
    math::Words q, r;
    math::divideMagnitudes(x, y, &q, &r);
    check(math::compareMagnitudes(r, y) < 0);
    math::Words back = math::multiplyMagnitudes(q, y);
    // back + r must equal x.
    back.resize(std::max(back.size(), r.size()) + 1, 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < back.size(); ++i) {
        uint64_t s = uint64_t{back[i]} + (i < r.size() ? r[i] : 0) + carry;
        back[i] = static_cast<uint32_t>(s);
        carry = s >> 32;
    }
    math::trim(back);
    check(back == x);
}

void doubles(const uint8_t* data, size_t size) {
    for (size_t at = 0; at + 11 <= size; at += 11) {
        double v;
        std::memcpy(&v, data + at, sizeof v);
        int width = data[at + 8] % 40;
        int precision = static_cast<int8_t>(data[at + 9]) % 25;
        int flags = data[at + 10] & 0x7B;
        std::string s = text::formatVmDouble(v, width, precision, flags);
        // Only NaN and the infinities keep their short text in a wider field.
        bool special = v != v || v - v != 0;
        check(width == 0 || static_cast<int>(s.size()) == width || (special && static_cast<int>(s.size()) < width));
        check(!s.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    codecs(data, size);
    numbers(data, size);
    doubles(data, size);
    return 0;
}
