// Natives of kiv/math/MPN: word-array multiplication and long division, and
// the signed work-number operations (modular exponentiation and the `test`
// entry) of the library's big integers. Each has a Java fallback in MPN.java
// that computes the same words.
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "natives/math/number_objects.h"

namespace kiv::natives {

using math::SignedNumber;
using math::Word;
using math::Words;

namespace {

// The dividend's top ny words must be below the divisor, so that every
// quotient word fits in one word.
bool topBelowDivisor(const Word* zds, int32_t nx, const Word* y, int32_t ny) {
    for (int32_t i = ny - 1; i >= 0; --i) {
        Word u = zds[nx - ny + 1 + i];
        if (u != y[i]) return u < y[i];
    }
    return false;
}

// Exponentiation with the errors of the library: the modulus must be
// positive, the exponent not negative.
bool checkedModPow(const SignedNumber& base, const SignedNumber& exponent, const SignedNumber& modulus,
                   SignedNumber* out) {
    if (modulus.negative || modulus.isZero()) {
        throwException("java/lang/ArithmeticException", "non-positive modulo");
        return false;
    }
    if (exponent.negative) {
        throwException("java/lang/ArithmeticException", "negative exponent");
        return false;
    }
    *out = math::modPow(base, exponent, modulus);
    return true;
}

}  // namespace

// nativeMul(dest, x, xlen, y, ylen): dest[0 .. xlen+ylen-1] = x·y unsigned.
Slot mpnNativeMul(Slot* args) {
    int32_t xlen = argInt(args, 2), ylen = argInt(args, 4);
    if (xlen < 1 || ylen < 1) {
        throwException("java/lang/IllegalArgumentException", "empty operand");
        return 0;
    }
    ObjectHandle destArray = argObject(args, 0), xArray = argObject(args, 1), yArray = argObject(args, 3);
    Word* dest = math::wordsOf(destArray, int64_t{xlen} + ylen);
    Word* x = dest ? math::wordsOf(xArray, xlen) : nullptr;
    Word* y = x ? math::wordsOf(yArray, ylen) : nullptr;
    if (!y) return 0;
    // An operand that is also the destination is read from a copy.
    Words xCopy, yCopy;
    if (xArray == destArray) {
        xCopy.assign(x, x + xlen);
        x = xCopy.data();
    }
    if (yArray == destArray) {
        yCopy.assign(y, y + ylen);
        y = yCopy.data();
    }
    if (xlen >= ylen)
        math::multiplyWords(dest, x, static_cast<size_t>(xlen), y, static_cast<size_t>(ylen));
    else
        math::multiplyWords(dest, y, static_cast<size_t>(ylen), x, static_cast<size_t>(xlen));
    return 0;
}

// nativeDivide(zds, nx, y, ny): quotient to zds[ny .. nx], remainder to zds[0 .. ny-1].
Slot mpnNativeDivide(Slot* args) {
    int32_t nx = argInt(args, 1), ny = argInt(args, 3);
    if (ny < 1 || nx < ny) {
        throwException("java/lang/IllegalArgumentException", "bad lengths");
        return 0;
    }
    ObjectHandle zdsArray = argObject(args, 0), yArray = argObject(args, 2);
    Word* zds = math::wordsOf(zdsArray, int64_t{nx} + 1);
    Word* y = zds ? math::wordsOf(yArray, ny) : nullptr;
    if (!y) return 0;
    if (!(y[ny - 1] & 0x80000000u) || !topBelowDivisor(zds, nx, y, ny)) {
        throwException("java/lang/IllegalArgumentException", "divisor not normalised");
        return 0;
    }
    Words yCopy;
    if (yArray == zdsArray) {
        yCopy.assign(y, y + ny);
        y = yCopy.data();
    }
    math::divideWords(zds, static_cast<size_t>(nx), y, static_cast<size_t>(ny));
    return 0;
}

// this.native_modPow(exponent, modulus): this = this^exponent mod modulus.
Slot mpnNativeModPow(Slot* args) {
    SignedNumber base, exponent, modulus, result;
    if (!math::readWorkNumber(argObject(args, 0), &base) || !math::readWorkNumber(argObject(args, 1), &exponent) ||
        !math::readWorkNumber(argObject(args, 2), &modulus))
        return 0;
    if (!checkedModPow(base, exponent, modulus, &result)) return 0;
    math::writeWorkNumber(argObject(args, 0), result);
    return 0;
}

// test(a, b, c, d, op): op 0 c = a·b; op 1 c = a / b, d = a % b; op 2 d = a^b mod c.
// d is rewritten with its value in every case.
Slot mpnTest(Slot* args) {
    ObjectHandle c = argObject(args, 2), d = argObject(args, 3);
    int32_t op = argInt(args, 4);
    SignedNumber a, b, cValue, dValue;
    if (!math::readWorkNumber(argObject(args, 0), &a) || !math::readWorkNumber(argObject(args, 1), &b) ||
        !math::readWorkNumber(c, &cValue) || !math::readWorkNumber(d, &dValue))
        return 0;
    switch (op) {
    case 0:
        cValue = math::multiply(a, b);
        break;
    case 1:
        if (b.isZero()) {
            throwException("java/lang/ArithmeticException", "/ by zero");
            return 0;
        }
        math::divide(a, b, &cValue, &dValue);
        break;
    case 2:
        if (!checkedModPow(a, b, cValue, &dValue)) return 0;
        break;
    default:
        throwException("java/lang/IllegalArgumentException", "unknown operation");
        return 0;
    }
    if (op != 2 && !math::writeWorkNumber(c, cValue)) return 0;
    math::writeWorkNumber(d, dValue);
    return 0;
}

}  // namespace kiv::natives
