/*
 * Formats a double as text in either fixed or exponent form. formatVmDouble handles NaN and
 * infinity first. It then chooses exponent form from the flags and the magnitude; otherwise it
 * builds the fixed text from a 64-bit integer part plus fraction digits peeled off by repeated
 * multiplication by ten. exponentForm splits the base-ten logarithm into an integer exponent and a
 * mantissa. It then calls formatVmDouble again with NEVER_EXPONENT forced, so the recursion stops
 * after one level.
 */
#include "natives/text/double_formatter.h"

#include <cmath>
#include <cstdint>

namespace kiv::text {

namespace {

using Extended = long double;  // 80-bit on x86, as the digits expect

// Counts decimal digits by repeated division. Zero counts as one digit, so a zero integer part
// still takes a column.
int digitCount(uint64_t v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// Position (1-based) of the last non-zero digit among the first n fraction
// digits of x; 0 when all are zero.
int lastNonZeroDigit(Extended x, int n) {
    // Each step shifts one digit out of the fraction. For example, x = 2.25 and n = 3 gives digits
    // 2, 5, 0 and returns 2.
    Extended fraction = x - std::floor(x);
    int last = 0;
    for (int i = 1; i <= n; ++i) {
        fraction *= 10;
        int digit = static_cast<int>(fraction);
        fraction -= digit;
        if (digit != 0) last = i;
    }
    return last;
}

std::string hashes(int width) { return std::string(static_cast<size_t>(width), '#'); }

std::string exponentForm(Extended magnitude, bool negative, int width, int precision, int flags) {
    // For example, magnitude 0.002 gives l ≈ -2.699, so k = 2 and f ≈ 0.699. That yields m ≈ 0.301
    // and e = 3, and the mantissa 10^m ≈ 2 prints before "E-3".
    Extended l = std::log(magnitude) / std::log(Extended{10});
    Extended m;
    uint64_t e;
    char sign;
    if (l >= 0) {
        e = static_cast<uint64_t>(l);
        m = l - static_cast<Extended>(e);
        sign = '+';
    } else {
        auto k = static_cast<uint64_t>(-l);
        Extended f = -l - static_cast<Extended>(k);
        // Zero f means an exact power of ten, such as 0.01, so the mantissa is 1. Otherwise one is
        // borrowed from the exponent to keep m in (0, 1).
        if (f > 0) {
            m = 1 - f;
            e = k + 1;
        } else {
            m = 0;
            e = k;
        }
        sign = '-';
    }
    auto mantissa = static_cast<double>(std::pow(Extended{10}, m));
    std::string exponent = std::to_string(e);
    int mantissaWidth = 0;
    if (width > 0) {
        // The mantissa gets the width left after 'E', the sign and the exponent digits.
        mantissaWidth = width - (static_cast<int>(exponent.size()) + 2);
        if (mantissaWidth <= 0) return hashes(width);
    }
    std::string text = formatVmDouble(negative ? -mantissa : mantissa, mantissaWidth, precision,
                                      flags | NEVER_EXPONENT | FRACTION_DIGIT);
    // A mantissa that cannot fit its share turns the whole field into hashes.
    if (!text.empty() && text[0] == '#') return hashes(width);
    return text + 'E' + sign + exponent;
}

}  // namespace

std::string formatVmDouble(double value, int width, int precision, int flags) {
    // "NaN" needs three columns and a signed "Inf" needs four; narrower non-zero widths get
    // hashes.
    if (std::isnan(value)) return width == 0 || width >= 3 ? "NaN" : hashes(width);
    if (std::isinf(value)) return width == 0 || width >= 4 ? (value < 0 ? "-Inf" : "+Inf") : hashes(width);
    bool negative = value < 0;
    Extended magnitude = std::fabs(static_cast<Extended>(value));
    // A negative precision means the same digit count with trailing zeros trimmed.
    if (precision < 0) {
        precision = -precision;
        flags |= TRIM;
    }
    // Exponent form is used when it is forced, or when the value is at least 2^60 or at most
    // 2^-50. Zero and NEVER_EXPONENT always stay fixed.
    if (magnitude != 0 && !(flags & NEVER_EXPONENT) &&
        ((flags & ALWAYS_EXPONENT) || magnitude >= std::ldexp(Extended{1}, 60) ||
         magnitude <= std::ldexp(Extended{1}, -50)))
        return exponentForm(magnitude, negative, width, precision, flags);

    // Only a forced fixed form reaches here with a magnitude beyond 64 bits.
    const Extended limit = std::ldexp(Extended{1}, 64);
    // Clamping to the largest value below 2^64 keeps the uint64_t conversion defined.
    if (magnitude >= limit) magnitude = std::nextafter(limit, Extended{0});
    auto ipart = static_cast<uint64_t>(magnitude);
    // With precision 0, twenty digits are scanned so that a small value can still be told apart
    // from zero.
    int last = lastNonZeroDigit(magnitude, precision == 0 ? 20 : precision);
    // A value whose kept digits are all zero switches to exponent form. For example, 1e-10 at
    // precision 2 prints as exponent form rather than "0.00".
    if (last == 0 && ipart == 0 && magnitude != 0 && !(flags & NEVER_EXPONENT))
        return exponentForm(magnitude, negative, width, precision, flags);
    if (flags & TRIM) precision = last;
    if (precision == 0 && (flags & FRACTION_DIGIT)) precision = 1;
    if (!(flags & NO_ROUNDING)) {
        Extended half = 0.5555555555L;
        // With precision 2, the amount added is 0.0055555555.
        for (int i = 0; i < precision; ++i) half /= 10;
        magnitude += half;
    }
    if (flags & TRIM) {
        // Rounding can change the trailing digits, so the trim point is found again.
        precision = lastNonZeroDigit(magnitude, precision);
        if (precision == 0 && (flags & FRACTION_DIGIT)) precision = 1;
    }
    // The rounding addition can push the value back to 2^64 or above.
    if (magnitude >= limit) magnitude = std::nextafter(limit, Extended{0});
    ipart = static_cast<uint64_t>(magnitude);
    // For example, 12.5 at precision 2 rounds to about 12.5056. That gives length 2 + 3 = 5 and
    // the text "12.50".
    int length = digitCount(ipart) + (negative ? 1 : 0) + (precision > 0 ? precision + 1 : 0);
    if (width > 0 && length > width) {
        int excess = length - width;
        // Only a trimmed form may shed fraction digits, and always keeps at least one. For
        // example, length 8, width 6 and precision 4 drops two digits.
        if (!(flags & TRIM) || excess > precision - 1) return hashes(width);
        precision -= excess;
        length = width;
    }

    std::string text;
    // Space padding goes before the sign, while zero padding goes between the sign and the digits.
    if (width > 0 && length < width && !(flags & ZERO_PAD)) text.append(static_cast<size_t>(width - length), ' ');
    if (negative) text += '-';
    if (width > 0 && length < width && (flags & ZERO_PAD)) text.append(static_cast<size_t>(width - length), '0');
    text += std::to_string(ipart);
    if (precision > 0) {
        text += '.';
        Extended fraction = magnitude - static_cast<Extended>(ipart);
        for (int i = 0; i < precision; ++i) {
            fraction *= 10;
            int digit = static_cast<int>(fraction);
            // The % 10 keeps one character even if floating error yields a digit of ten.
            text += static_cast<char>('0' + digit % 10);
            fraction -= digit;
        }
    }
    return text;
}

}  // namespace kiv::text
