// Natives of java/lang/Math: the platform math library, with the VM's
// rounding of tiny sin/cos/tan results and huge tan results.
#include <cmath>
#include <limits>

#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/numeric.h"

namespace kiv::natives {

namespace {
// Any sin, cos or tan result smaller than 1e-15 in magnitude becomes 0.0; for example, sin of the
// double nearest pi is about 1.22e-16 and so returns 0.
double tinyToZero(double r) { return std::fabs(r) < 1e-15 ? 0.0 : r; }

// Ceiling, unless that lies more than one half above the value.
double vmRint(double a) {
    // Halves go upward: 2.5 has ceiling 3 at distance 0.5, which is kept; 2.4 has ceiling 3 at
    // distance 0.6, so floor gives 2; -2.5 gives -2.
    double c = std::ceil(a);
    return c - a > 0.5 ? std::floor(a) : c;
}
}  // namespace

Slot mathSin(Slot* a) { return returnDouble(tinyToZero(std::sin(argDouble(a, 0)))); }
Slot mathCos(Slot* a) { return returnDouble(tinyToZero(std::cos(argDouble(a, 0)))); }
Slot mathTan(Slot* a) {
    double r = tinyToZero(std::tan(argDouble(a, 0)));
    // Results above 1e15 in magnitude become infinity with the same sign, so tan of the double
    // nearest pi/2 (about 1.63e16) returns positive infinity.
    if (std::fabs(r) > 1e15) r = std::copysign(std::numeric_limits<double>::infinity(), r);
    return returnDouble(r);
}
Slot mathAsin(Slot* a) { return returnDouble(std::asin(argDouble(a, 0))); }
Slot mathAcos(Slot* a) { return returnDouble(std::acos(argDouble(a, 0))); }
Slot mathAtan(Slot* a) { return returnDouble(std::atan(argDouble(a, 0))); }
// The second double is read from slot 2 because each double argument fills two slots.
Slot mathAtan2(Slot* a) { return returnDouble(std::atan2(argDouble(a, 0), argDouble(a, 2))); }
Slot mathSqrt(Slot* a) { return returnDouble(std::sqrt(argDouble(a, 0))); }
Slot mathFloor(Slot* a) { return returnDouble(std::floor(argDouble(a, 0))); }
Slot mathCeil(Slot* a) { return returnDouble(std::ceil(argDouble(a, 0))); }
Slot mathLog(Slot* a) { return returnDouble(std::log(argDouble(a, 0))); }
Slot mathExp(Slot* a) { return returnDouble(std::exp(argDouble(a, 0))); }
Slot mathPow(Slot* a) { return returnDouble(std::pow(argDouble(a, 0), argDouble(a, 2))); }
Slot mathIEEEremainder(Slot* a) { return returnDouble(std::fmod(argDouble(a, 0), argDouble(a, 2))); }
Slot mathRint(Slot* a) { return returnDouble(vmRint(argDouble(a, 0))); }
Slot mathRoundFloat(Slot* a) {
    // The float is widened to double before rounding, and d2i then converts the result to an int.
    return static_cast<Slot>(numeric::d2i(vmRint(static_cast<double>(argFloat(a, 0)))));
}
Slot mathRoundDouble(Slot* a) { return returnLong(numeric::d2l(vmRint(argDouble(a, 0)))); }

}  // namespace kiv::natives
