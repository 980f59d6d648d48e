// Natives of kiv/sys/Convert: the IEEE bit conversions behind
// Float/Double.floatToIntBits and friends.
#include <cmath>
#include <cstring>

#include "engine/native_list.h"
#include "engine/native_support.h"

namespace kiv::natives {

// toIntBitwise(f, raw): the float's bits; without raw every NaN is 0x7FC00000.
Slot convertToIntBitwise(Slot* args) {
    Slot bits = args[0];
    if (!argBool(args, 1) && std::isnan(slotToFloat(bits))) return 0x7FC00000u;
    return bits;
}

Slot convertToFloatBitwise(Slot* args) {
    return std::isnan(slotToFloat(args[0])) ? 0x7FC00000u : args[0];
}

// toLongBitwise(d, raw): the double's bits; without raw every NaN is 0x7FF8000000000000.
Slot convertToLongBitwise(Slot* args) {
    double d = argDouble(args, 0);
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    if (!argBool(args, 2) && std::isnan(d)) bits = 0x7FF8000000000000ull;
    return returnLong(static_cast<int64_t>(bits));
}

Slot convertToDoubleBitwise(Slot* args) {
    uint64_t bits = static_cast<uint64_t>(argLong(args, 0));
    if ((bits & 0x7FF0000000000000ull) == 0x7FF0000000000000ull && (bits & 0x000FFFFFFFFFFFFFull))
        bits = 0x7FF8000000000000ull;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return returnDouble(d);
}

}  // namespace kiv::natives
