// Opcode semantics that C++ does not give for free: division overflow,
// saturating conversions, fmod remainders, shift masks and NaN comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/numeric.h"

namespace kiv::numeric {
namespace {

constexpr int32_t IMIN = std::numeric_limits<int32_t>::min();
constexpr int32_t IMAX = std::numeric_limits<int32_t>::max();
constexpr int64_t LMIN = std::numeric_limits<int64_t>::min();
constexpr int64_t LMAX = std::numeric_limits<int64_t>::max();
const float FNAN = std::numeric_limits<float>::quiet_NaN();
const double DNAN = std::numeric_limits<double>::quiet_NaN();

TEST(Numeric, IntegerDivisionOverflowAndSigns) {
    // Java integer arithmetic wraps: MIN / -1 gives MIN with remainder 0, which C++ division
    // leaves undefined.
    EXPECT_EQ(idiv(IMIN, -1), IMIN);
    EXPECT_EQ(irem(IMIN, -1), 0);
    EXPECT_EQ(ldiv(LMIN, -1), LMIN);
    EXPECT_EQ(lrem(LMIN, -1), 0);
    // Division truncates toward zero, and the remainder takes the dividend's sign: -7 % 2 is -1
    // and 7 % -2 is 1.
    EXPECT_EQ(idiv(-7, 2), -3);
    EXPECT_EQ(irem(-7, 2), -1);
    EXPECT_EQ(irem(7, -2), 1);
    EXPECT_EQ(iadd(IMAX, 1), IMIN);
    EXPECT_EQ(imul(IMIN, -1), IMIN);
    EXPECT_EQ(lmul(LMAX, 2), -2);
}

TEST(Numeric, ConversionsSaturateAndNaNGivesZero) {
    const float FINF = std::numeric_limits<float>::infinity();
    const double DINF = std::numeric_limits<double>::infinity();
    // NaN converts to 0, values beyond the target range saturate to its limits, and the rest
    // truncate toward zero; 3.0e10f is exactly 30000001024 as a float, which f2l keeps.
    struct FloatCase { float in; int32_t i; int64_t l; } floats[] = {
        {3.0e10f, IMAX, 30000001024LL}, {-3.0e10f, IMIN, -30000001024LL}, {FNAN, 0, 0},
        {2147483648.0f, IMAX, 2147483648LL}, {-2147483648.0f, IMIN, -2147483648LL},
        {2147483520.0f, 2147483520, 2147483520LL}, {2.9f, 2, 2}, {-2.9f, -2, -2}, {-0.0f, 0, 0},
        {FINF, IMAX, LMAX}, {-FINF, IMIN, LMIN}, {1.0e20f, IMAX, LMAX}, {-1.0e20f, IMIN, LMIN},
        {9.223372e18f, IMAX, LMAX}, {9.2233715e18f, IMAX, 9223371487098961920LL},
        {std::numeric_limits<float>::denorm_min(), 0, 0},
    };
    // 2147483520 is the largest float below 2^31 and 9.2233715e18f the largest below 2^63, so both
    // convert exactly, while 9.223372e18f rounds to 2^63 and saturates to LMAX.
    for (const FloatCase& c : floats) {
        EXPECT_EQ(f2i(c.in), c.i) << c.in;
        EXPECT_EQ(f2l(c.in), c.l) << c.in;
    }
    struct DoubleCase { double in; int32_t i; int64_t l; } doubles[] = {
        {3.0e10, IMAX, 30000000000LL}, {-3.0e10, IMIN, -30000000000LL}, {DNAN, 0, 0},
        {2147483647.9, IMAX, 2147483647LL}, {2147483648.0, IMAX, 2147483648LL},
        {-2147483648.9, IMIN, -2147483648LL}, {-2147483649.0, IMIN, -2147483649LL}, {-1.5, -1, -1},
        {1e30, IMAX, LMAX}, {-1e30, IMIN, LMIN}, {-9223372036854775808.0, IMIN, LMIN},
        {9223372036854774784.0, IMAX, 9223372036854774784LL}, {4294967298.75, IMAX, 4294967298LL},
        {DINF, IMAX, LMAX}, {-DINF, IMIN, LMIN}, {-0.0, 0, 0}, {std::numeric_limits<double>::denorm_min(), 0, 0},
    };
    // 9223372036854774784 is the largest double below 2^63 and converts exactly; 4294967298.75
    // fits a long but not an int.
    for (const DoubleCase& c : doubles) {
        EXPECT_EQ(d2i(c.in), c.i) << c.in;
        EXPECT_EQ(d2l(c.in), c.l) << c.in;
    }
}

TEST(Numeric, RemaindersAreFmod) {
    const float FINF = std::numeric_limits<float>::infinity();
    // The remainder takes the dividend's sign, so -7.5 rem 2 is -1.5 and 7.5 rem -2 is 1.5.
    EXPECT_EQ(frem(7.5f, 2.0f), 1.5f);
    EXPECT_EQ(frem(-7.5f, 2.0f), -1.5f);
    EXPECT_EQ(frem(7.5f, -2.0f), 1.5f);
    // A quotient beyond the int range: the remainder stays below the divisor.
    EXPECT_EQ(frem(1e10f, 3.0f), 1.0f);
    // An infinite divisor gives the dividend back; an infinite dividend or a zero divisor gives
    // NaN, and -0 stays negative.
    EXPECT_EQ(frem(1.0f, FINF), 1.0f);
    EXPECT_TRUE(std::isnan(frem(FINF, 1.0f)));
    EXPECT_TRUE(std::isnan(frem(1.0f, 0.0f)));
    EXPECT_TRUE(std::signbit(frem(-0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(frem(FNAN, 2.0f)));
    EXPECT_EQ(drem(7.5, 2.0), 1.5);
    EXPECT_EQ(drem(-7.5, 2.0), -1.5);
    EXPECT_EQ(drem(5.0, 3.0), 2.0);
    EXPECT_TRUE(std::isnan(drem(5.0, -0.0)));
}

TEST(Numeric, ShiftCountsAreMasked) {
    // Int shift counts keep their low five bits, so 32 acts as 0 and 33 as 1; long counts keep
    // six, so 65 acts as 1; the unsigned shifts fill with zeros, turning -1 into the maximum.
    EXPECT_EQ(iushr(-1, 1), IMAX);
    EXPECT_EQ(iushr(12345, 32), 12345);
    EXPECT_EQ(ishl(1, 33), 2);
    EXPECT_EQ(ishr(-8, 33), -4);
    EXPECT_EQ(lushr(-1, 1), LMAX);
    EXPECT_EQ(lshl(1, 65), 2);
    EXPECT_EQ(lshr(-8, 65), -4);
    EXPECT_EQ(lushr(LMIN, 63), 1);
}

TEST(Numeric, ComparisonsWithNaN) {
    EXPECT_EQ(lcmp(LMIN, LMAX), -1);
    EXPECT_EQ(lcmp(5, 5), 0);
    EXPECT_EQ(lcmp(LMAX, -1), 1);
    // The third argument is the answer when either operand is NaN: -1 for fcmpl, 1 for fcmpg; -0
    // and 0 compare equal.
    EXPECT_EQ(fcmp(FNAN, 1.0f, -1), -1);   // fcmpl
    EXPECT_EQ(fcmp(1.0f, FNAN, 1), 1);     // fcmpg
    EXPECT_EQ(fcmp(DNAN, DNAN, -1), -1);
    EXPECT_EQ(fcmp(DNAN, 0.0, 1), 1);
    EXPECT_EQ(fcmp(-0.0f, 0.0f, 1), 0);
    EXPECT_EQ(fcmp(1.0, 2.0, 1), -1);
}

}  // namespace
}  // namespace kiv::numeric
