// Arithmetic and conversion rules of the bytecode that differ from plain C++
// (undefined behaviour on overflow, out-of-range conversions). The
// interpreter, the Math natives and the unit tests share these.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace kiv::numeric {

// Division by zero is tested by the caller; MIN / -1 wraps to MIN with remainder 0.
inline int32_t idiv(int32_t a, int32_t b) { return (b == -1) ? static_cast<int32_t>(0u - static_cast<uint32_t>(a)) : a / b; }
inline int32_t irem(int32_t a, int32_t b) { return (b == -1) ? 0 : a % b; }
inline int64_t ldiv(int64_t a, int64_t b) { return (b == -1) ? static_cast<int64_t>(0ull - static_cast<uint64_t>(a)) : a / b; }
inline int64_t lrem(int64_t a, int64_t b) { return (b == -1) ? 0 : a % b; }

// Two's-complement arithmetic without signed overflow.
inline int32_t iadd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t isub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int32_t imul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
inline int64_t ladd(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); }
inline int64_t lsub(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); }
inline int64_t lmul(int64_t a, int64_t b) { return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)); }

// Shifts: the count is masked to 5 (int) or 6 (long) bits.
inline int32_t ishl(int32_t a, int32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(a) << (n & 0x1F)); }
inline int32_t ishr(int32_t a, int32_t n) { return a >> (n & 0x1F); }
inline int32_t iushr(int32_t a, int32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(a) >> (n & 0x1F)); }
inline int64_t lshl(int64_t a, int32_t n) { return static_cast<int64_t>(static_cast<uint64_t>(a) << (n & 0x3F)); }
inline int64_t lshr(int64_t a, int32_t n) { return a >> (n & 0x3F); }
inline int64_t lushr(int64_t a, int32_t n) { return static_cast<int64_t>(static_cast<uint64_t>(a) >> (n & 0x3F)); }

// Conversions to int and long as Java defines them: NaN gives 0, a value
// beyond the target range saturates to its minimum or maximum, anything else
// is truncated toward zero. The range tests come first because a C++ cast of
// an out-of-range value is undefined.
template <typename Int, typename Float>
inline Int toIntegral(Float v) {
    if (std::isnan(v)) return 0;
    // -2^31 and -2^63 are exact in float and double; 2^31 and 2^63 bound the range from above.
    constexpr Float low = static_cast<Float>(std::numeric_limits<Int>::min());
    constexpr Float high = -low;
    if (v >= high) return std::numeric_limits<Int>::max();
    if (v <= low) return std::numeric_limits<Int>::min();
    return static_cast<Int>(v);
}
inline int32_t f2i(float f) { return toIntegral<int32_t>(f); }
inline int32_t d2i(double d) { return toIntegral<int32_t>(d); }
inline int64_t f2l(float f) { return toIntegral<int64_t>(f); }
inline int64_t d2l(double d) { return toIntegral<int64_t>(d); }

// frem and drem are the IEEE fmod: the quotient truncated toward zero, the
// result exact and with the sign of the dividend. A zero divisor, an infinite
// dividend or a NaN gives NaN; an infinite divisor gives the dividend.
inline float frem(float a, float b) { return std::fmod(a, b); }
inline double drem(double a, double b) { return std::fmod(a, b); }

// Comparisons: NaN gives `nanResult` (-1 for the l forms, 1 for the g forms).
inline int32_t lcmp(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
template <typename T>
inline int32_t fcmp(T a, T b, int32_t nanResult) {
    if (a < b) return -1;
    if (a > b) return 1;
    if (a == b) return 0;
    return nanResult;
}

}  // namespace kiv::numeric
