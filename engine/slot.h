// Interpreter slots: all interpreter storage is 32-bit slots. A long or double
// takes two consecutive slots; every 64-bit access goes through these helpers.
// Longs keep the low word in the lower slot; doubles follow the double word
// order measured at start-up (0 on every platform we build for: low word first).
#pragma once
#include <cstdint>
#include <cstring>

namespace kiv {

using Slot = uint32_t;

extern int doubleWordOrder;   // 1 when the high word of a double comes first

inline int64_t loadLong(const Slot* s) {
    return static_cast<int64_t>(static_cast<uint64_t>(s[0]) | (static_cast<uint64_t>(s[1]) << 32));
}
inline void storeLong(Slot* s, int64_t v) {
    s[0] = static_cast<Slot>(static_cast<uint64_t>(v));
    s[1] = static_cast<Slot>(static_cast<uint64_t>(v) >> 32);
}
inline double loadDouble(const Slot* s) {
    uint64_t bits = doubleWordOrder ? (static_cast<uint64_t>(s[0]) << 32) | s[1]
                                    : (static_cast<uint64_t>(s[1]) << 32) | s[0];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
inline void storeDouble(Slot* s, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    Slot lo = static_cast<Slot>(bits), hi = static_cast<Slot>(bits >> 32);
    if (doubleWordOrder) { s[0] = hi; s[1] = lo; } else { s[0] = lo; s[1] = hi; }
}
inline float slotToFloat(Slot s) { float f; std::memcpy(&f, &s, sizeof f); return f; }
inline Slot floatToSlot(float f) { Slot s; std::memcpy(&s, &f, sizeof s); return s; }

}  // namespace kiv
