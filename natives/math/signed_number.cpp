/*
 * Converts between two's-complement word arrays and sign-magnitude SignedNumbers. Signed multiply,
 * truncated divide, remainder and modPow pass the magnitudes to the unsigned word routines, then
 * fix the sign. Every result goes through make, which trims leading zero words and clears the sign
 * of a zero result, so a negative zero never appears.
 */
#include "natives/math/signed_number.h"

#include <bit>

namespace kiv::math {

namespace {

// Two's-complement negation in place over all the words.
void negateWords(Words& w) {
    // Negation is ~x + 1, with the +1 carried up the words. For example, {5} becomes {0xFFFFFFFB}.
    uint64_t carry = 1;
    for (Word& x : w) {
        uint64_t t = uint64_t{static_cast<Word>(~x)} + carry;
        x = static_cast<Word>(t);
        carry = t >> 32;
    }
}

SignedNumber make(bool negative, Words magnitude) {
    trim(magnitude);
    SignedNumber n;
    n.negative = negative && !magnitude.empty();
    n.magnitude = std::move(magnitude);
    return n;
}

}  // namespace

SignedNumber fromTwosComplement(const Word* words, size_t length) {
    Words w(words, words + length);
    // The sign is the top bit of the last word; a length of 0 yields zero.
    bool negative = length > 0 && (w.back() & 0x80000000u);
    if (negative) {
        // One more word so that the most negative value of a length has room
        // for its magnitude.
        w.push_back(0xFFFFFFFFu);
        // For example, {0x80000000} extends to {0x80000000, 0xFFFFFFFF}, which negates to
        // {0x80000000, 0}: a magnitude of 2^31, negative.
        negateWords(w);
    }
    return make(negative, std::move(w));
}

Words toTwosComplement(const SignedNumber& n) {
    Words w = n.magnitude;
    // The extra zero word makes room for the sign bit. A positive {0x80000000} keeps {0x80000000,
    // 0}, because dropping the zero would read as negative.
    w.push_back(0);
    if (n.negative) negateWords(w);
    while (w.size() > 1) {
        Word top = w.back(), below = w[w.size() - 2];
        bool signExtension = (top == 0 && !(below & 0x80000000u)) || (top == 0xFFFFFFFFu && (below & 0x80000000u));
        if (!signExtension) break;
        w.pop_back();
    }
    return w;
}

SignedNumber multiply(const SignedNumber& a, const SignedNumber& b) {
    return make(a.negative != b.negative, multiplyMagnitudes(a.magnitude, b.magnitude));
}

void divide(const SignedNumber& a, const SignedNumber& b, SignedNumber* quotient, SignedNumber* remainder) {
    Words q, r;
    divideMagnitudes(a.magnitude, b.magnitude, &q, &r);
    *quotient = make(a.negative != b.negative, std::move(q));
    *remainder = make(a.negative, std::move(r));
}

SignedNumber remainder(const SignedNumber& a, const SignedNumber& b) {
    SignedNumber q, r;
    divide(a, b, &q, &r);
    return r;
}

SignedNumber modPow(SignedNumber base, const SignedNumber& exponent, const SignedNumber& m) {
    SignedNumber result;
    result.magnitude = {1};
    const Words& e = exponent.magnitude;
    // bits is the position of the exponent's highest set bit plus one. A zero exponent gives 0
    // bits, so the loop is skipped and 1 is returned.
    size_t bits = e.empty() ? 0 : (e.size() - 1) * 32 + (32 - static_cast<size_t>(std::countl_zero(e.back())));
    for (size_t i = 0; i < bits; ++i) {
        if ((e[i / 32] >> (i % 32)) & 1) result = remainder(multiply(result, base), m);
        // The last squaring would not be used.
        if (i + 1 < bits) base = remainder(multiply(base, base), m);
    }
    return result;
}

}  // namespace kiv::math
