// The VM's own double formatter: fixed or exponent form with a width, a
// precision and option flags, rounding only by adding 0.5555555555 below the
// last digit kept. kiv/sys/Convert.formatDouble prints through it.
#pragma once
#include <string>

namespace kiv::text {

enum DoubleFormatFlags : int {
    ZERO_PAD = 0x1,
    NO_ROUNDING = 0x2,
    TRIM = 0x8,              // the fraction ends at its last non-zero digit
    ALWAYS_EXPONENT = 0x10,
    NEVER_EXPONENT = 0x20,
    FRACTION_DIGIT = 0x40,   // at least one fraction digit
};

// width 0: no width. A text that cannot fit a non-zero width is width "#".
std::string formatVmDouble(double value, int width, int precision, int flags);

}  // namespace kiv::text
