// Natives of kiv/math/BigInteger: trial division by the small primes and the
// Miller-Rabin rounds of the library's probable-prime test. BigInteger.java
// holds the Java fallbacks, which decide the same way.
#include <algorithm>
#include <array>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/math/number_objects.h"

namespace kiv::natives {

using math::SignedNumber;
using math::Word;

namespace {

// The 54 primes below 256.
constexpr std::array<Word, 54> SMALL_PRIMES = {
    2,   3,   5,   7,   11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
    67,  71,  73,  79,  83,  89,  97,  101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
    157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};

// Miller-Rabin rounds by bit length.
int roundsFor(int32_t bitLength) {
    constexpr std::array<std::pair<int32_t, int>, 11> TABLE = {{{100, 27}, {150, 18}, {200, 15}, {250, 12},
                                                                 {300, 9}, {350, 8}, {400, 7}, {500, 6},
                                                                 {600, 5}, {800, 4}, {1250, 3}}};
    for (auto [bits, rounds] : TABLE)
        if (bitLength <= bits) return rounds;
    return 2;
}

bool sameValue(const SignedNumber& a, const SignedNumber& b) {
    return a.negative == b.negative && a.magnitude == b.magnitude;
}

// smallFixNums[v + 100] holds the BigInteger of value v.
bool smallFixNum(ObjectHandle table, Word value, SignedNumber* out) {
    if (!table || !storageOf(table)) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    if (!isArray(table) || arrayElementType(table) != ELEM_OBJECT || value + 100 >= arrayLength(table)) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    }
    ObjectHandle element = reinterpret_cast<const ObjectHandle*>(arrayElements(table))[value + 100];
    return math::readBigInteger(element, out);
}

}  // namespace

// n.nativeCheckPrimes(smallFixNums): 1 when n is a small prime, -1 when a
// small prime divides it, 0 when undecided.
Slot bigIntegerNativeCheckPrimes(Slot* args) {
    SignedNumber n;
    if (!math::readBigInteger(argObject(args, 0), &n)) return 0;
    for (Word p : SMALL_PRIMES) {
        if (!n.negative && n.magnitude.size() == 1 && n.magnitude[0] == p) return 1;
        if (math::remainderByWord(n.magnitude.data(), n.magnitude.size(), p) == 0) return static_cast<Slot>(-1);
    }
    return 0;
}

// n.nativeIsProbablePrime(nMinus1, m, s, bitLength, smallFixNums, certainty)
// with n - 1 = m·2^s and m odd.
Slot bigIntegerNativeIsProbablePrime(Slot* args) {
    SignedNumber n, nMinus1, m;
    if (!math::readBigInteger(argObject(args, 0), &n) || !math::readBigInteger(argObject(args, 1), &nMinus1) ||
        !math::readBigInteger(argObject(args, 2), &m))
        return 0;
    int32_t s = argInt(args, 3), bitLength = argInt(args, 4), certainty = argInt(args, 6);
    ObjectHandle table = argObject(args, 5);
    if (n.negative || n.isZero()) {
        throwException("java/lang/ArithmeticException", "non-positive modulo");
        return 0;
    }
    if (m.negative) {
        throwException("java/lang/ArithmeticException", "negative exponent");
        return 0;
    }
    int rounds = roundsFor(bitLength);
    if (certainty > 80) rounds = std::min(2 * rounds, static_cast<int>(SMALL_PRIMES.size()));
    for (int j = 0; j < rounds; ++j) {
        SignedNumber base;
        if (!smallFixNum(table, SMALL_PRIMES[static_cast<size_t>(j)], &base)) return 0;
        SignedNumber z = math::modPow(base, m, n);
        if (z.isOne() || sameValue(z, nMinus1)) continue;
        bool passed = false;
        for (int32_t i = 0; i < s; ++i) {
            if (z.isOne()) return 0;
            if (sameValue(z, nMinus1)) {
                passed = true;
                break;
            }
            z = math::remainder(math::multiply(z, z), n);
        }
        if (!passed) return 0;
    }
    return 1;
}

}  // namespace kiv::natives
