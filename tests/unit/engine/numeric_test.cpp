// Opcode semantics that C++ does not give for free: division overflow,
// out-of-range conversions, the VM's frem, shift masks and NaN comparisons.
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
    EXPECT_EQ(idiv(IMIN, -1), IMIN);
    EXPECT_EQ(irem(IMIN, -1), 0);
    EXPECT_EQ(ldiv(LMIN, -1), LMIN);
    EXPECT_EQ(lrem(LMIN, -1), 0);
    EXPECT_EQ(idiv(-7, 2), -3);
    EXPECT_EQ(irem(-7, 2), -1);
    EXPECT_EQ(irem(7, -2), 1);
    EXPECT_EQ(iadd(IMAX, 1), IMIN);
    EXPECT_EQ(imul(IMIN, -1), IMIN);
    EXPECT_EQ(lmul(LMAX, 2), -2);
}

TEST(Numeric, FloatToInt) {
    struct Case { float in; int32_t out; } cases[] = {
        {3.0e10f, IMAX}, {-3.0e10f, IMIN}, {FNAN, IMIN}, {2147483647.0f, IMAX},
        {-2147483648.0f, IMIN}, {2.9f, 2}, {-2.9f, -2}, {-0.0f, 0},
        {std::numeric_limits<float>::infinity(), IMAX}, {-std::numeric_limits<float>::infinity(), IMIN},
    };
    for (const Case& c : cases) EXPECT_EQ(f2i(c.in), c.out) << c.in;
}

TEST(Numeric, DoubleToIntGivesMinOutsideTheRange) {
    struct Case { double in; int32_t out; } cases[] = {
        {3.0e10, IMIN}, {-3.0e10, IMIN}, {DNAN, IMIN}, {2147483647.9, IMAX},
        {2147483648.0, IMIN}, {-2147483648.9, IMIN}, {-2147483649.0, IMIN}, {-1.5, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(d2i(c.in), c.out) << c.in;
}

TEST(Numeric, ToLong) {
    EXPECT_EQ(d2l(DNAN), LMIN);
    EXPECT_EQ(d2l(1e30), LMIN);
    EXPECT_EQ(d2l(-1e30), LMIN);
    EXPECT_EQ(d2l(-9223372036854775808.0), LMIN);
    EXPECT_EQ(d2l(-2.5), -2);
    EXPECT_EQ(d2l(4294967298.75), 4294967298LL);
    EXPECT_EQ(f2l(FNAN), LMIN);
    EXPECT_EQ(f2l(1.0e20f), LMIN);
    EXPECT_EQ(f2l(-3.5f), -3);
}

TEST(Numeric, Remainders) {
    EXPECT_EQ(frem(7.5f, 2.0f), 1.5f);
    EXPECT_EQ(frem(-7.5f, 2.0f), -1.5f);
    EXPECT_EQ(frem(7.5f, -2.0f), 1.5f);
    EXPECT_TRUE(std::isnan(frem(FNAN, 2.0f)));
    EXPECT_EQ(drem(7.5, 2.0), 1.5);
    EXPECT_EQ(drem(-7.5, 2.0), -1.5);
    EXPECT_EQ(drem(5.0, 3.0), 2.0);
}

TEST(Numeric, ShiftCountsAreMasked) {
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
    EXPECT_EQ(fcmp(FNAN, 1.0f, -1), -1);   // fcmpl
    EXPECT_EQ(fcmp(1.0f, FNAN, 1), 1);     // fcmpg
    EXPECT_EQ(fcmp(DNAN, DNAN, -1), -1);
    EXPECT_EQ(fcmp(DNAN, 0.0, 1), 1);
    EXPECT_EQ(fcmp(-0.0f, 0.0f, 1), 0);
    EXPECT_EQ(fcmp(1.0, 2.0, 1), -1);
}

}  // namespace
}  // namespace kiv::numeric
