// Arithmetic and conversion rules of the bytecode that differ from plain C++
// (undefined behaviour on overflow, out-of-range conversions) or follow the
// VM's own rules. The interpreter and the unit tests share these.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace kiv::numeric {

constexpr int32_t INT_MIN32 = std::numeric_limits<int32_t>::min();
constexpr int64_t LONG_MIN64 = std::numeric_limits<int64_t>::min();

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

// f2i: above the int range gives MAX, below it MIN, NaN gives MIN.
inline int32_t f2i(float f) {
    if (std::isnan(f)) return INT_MIN32;
    if (f >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (f < -2147483648.0f) return INT_MIN32;
    return static_cast<int32_t>(f);
}
// d2i: NaN or any value outside the int range gives MIN.
inline int32_t d2i(double d) {
    if (std::isnan(d) || d >= 2147483648.0 || d <= -2147483649.0) return INT_MIN32;
    return static_cast<int32_t>(d);
}
// f2l, d2l: NaN or a value outside the long range gives MIN.
inline int64_t d2l(double d) {
    if (std::isnan(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0) return LONG_MIN64;
    return static_cast<int64_t>(d);
}
inline int64_t f2l(float f) { return d2l(static_cast<double>(f)); }

// frem with the VM's rule (the zero divisor is tested by the caller): the
// quotient is truncated to an int (out of range or NaN: MIN), multiplied back
// and subtracted, each step rounded to float.
inline float frem(float a, float b) {
    float q = a / b;
    int32_t qi = (std::isnan(q) || q >= 2147483648.0f || q < -2147483648.0f) ? INT_MIN32
                                                                             : static_cast<int32_t>(q);
    float p = static_cast<float>(qi) * b;
    return a - p;
}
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
