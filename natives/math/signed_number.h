// Signed big integers as a sign and a magnitude, with the conversions from
// and to the library's two's-complement word arrays and the truncated
// arithmetic (quotient toward zero, remainder with the dividend's sign) that
// the library's work numbers use.
#pragma once
#include "natives/math/word_arithmetic.h"

namespace kiv::math {

struct SignedNumber {
    bool negative = false;
    Words magnitude;  // no leading zero words; empty for zero

    bool isZero() const { return magnitude.empty(); }
    bool isOne() const { return !negative && magnitude.size() == 1 && magnitude[0] == 1; }
};

// The value of the first `length` words taken as a two's-complement number.
SignedNumber fromTwosComplement(const Word* words, size_t length);
// The normalised two's-complement words of the value: top words that only
// extend the sign are dropped, at least one word remains.
Words toTwosComplement(const SignedNumber& n);

SignedNumber multiply(const SignedNumber& a, const SignedNumber& b);
// Truncated division; b must not be zero.
void divide(const SignedNumber& a, const SignedNumber& b, SignedNumber* quotient, SignedNumber* remainder);
SignedNumber remainder(const SignedNumber& a, const SignedNumber& b);
// Right-to-left binary exponentiation: result = 1; for each exponent bit from
// the lowest, result = result·base mod m when the bit is set, then
// base = base·base mod m. The exponent must be non-negative, m not zero.
SignedNumber modPow(SignedNumber base, const SignedNumber& exponent, const SignedNumber& m);

}  // namespace kiv::math
