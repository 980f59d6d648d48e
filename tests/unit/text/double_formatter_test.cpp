// The VM's double formatter: fixed and exponent forms, widths with blank or
// zero padding, the rounding by 0.5555555555 below the last digit kept,
// trimming, and fields too narrow for the text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "natives/text/double_formatter.h"

namespace kiv::text {
namespace {

struct Case {
    double value;
    int width, precision, flags;
    const char* text;
};

TEST(DoubleFormatter, Table) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const Case CASES[] = {
        // The library's Double text: width 0, precision 12, trim, one fraction digit at least.
        {0.0, 0, 12, 0x48, "0.0"},
        {-0.0, 0, 12, 0x48, "0.0"},
        {1.0, 0, 12, 0x48, "1.0"},
        {100.0, 0, 12, 0x48, "100.0"},
        {0.1, 0, 12, 0x48, "0.1"},
        {0.15, 0, 12, 0x48, "0.15"},
        {2.0 / 3, 0, 12, 0x48, "0.666666666667"},
        {-2.5, 0, 12, 0x48, "-2.5"},
        {0.00001, 0, 12, 0x48, "0.00001"},
        {1e15, 0, 12, 0x48, "1000000000000000.0"},
        {2e18, 0, 12, 0x48, "2.0E+18"},
        {1.5e-15, 0, 12, 0x48, "1.5E-15"},
        {1e-13, 0, 12, 0x48, "1.0E-13"},
        {-1e300, 0, 12, 0x48, "-1.0E+300"},
        // Widths: zero padding after the sign, blanks before it.
        {-3.14159, 8, 2, 0x1, "-0003.14"},
        {-3.14159, 8, 2, 0x0, "   -3.14"},
        {2.45, 0, 0, 0x0, "3"},
        {2.45, 0, 2, 0x2, "2.45"},          // no rounding: digits cut
        {1.23456, 0, -3, 0x0, "1.235"},     // negative precision trims
        {1.5, 0, -3, 0x0, "1.5"},
        {123456.0, 4, 2, 0x0, "####"},      // does not fit
        {123.456, 6, 3, 0x8, "123.45"},     // trimmed to fit the width, without rounding again
        {1234.5, 0, 1, 0x10, "1.2E+3"},     // always exponent form
        {1e6, 0, 2, 0x20, "1000000.00"},
        // A forced fixed form keeps the integer part within 64 bits.
        {1e20, 0, 2, 0x20, "18446744073709551615.00"},
        {nan, 0, 12, 0, "NaN"},
        {nan, 2, 12, 0, "##"},
        {nan, 5, 12, 0, "NaN"},
        {-inf, 0, 12, 0, "-Inf"},
        {inf, 3, 12, 0, "###"},
        {2e18, 5, 12, 0x48, "#####"},       // mantissa has no room beside the exponent
    };
    for (const Case& c : CASES)
        EXPECT_EQ(formatVmDouble(c.value, c.width, c.precision, c.flags), c.text)
            << c.value << " width " << c.width << " precision " << c.precision << " flags " << c.flags;
}

}  // namespace
}  // namespace kiv::text
