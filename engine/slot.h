// Interpreter slots: all interpreter storage is 32-bit slots. A long or double
// takes two consecutive slots; every 64-bit access goes through these helpers.
// Longs keep the low word in the lower slot; doubles follow the double word
// order measured at start-up, which is the host's (0 on every platform we
// build for: low word first).
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace kiv {

using Slot = uint32_t;

extern int doubleWordOrder;   // 1 when the high word of a double comes first

// A long or double is read and written as one 8-byte access wherever the
// host's memory order matches the slot order (little-endian hosts for longs;
// doubles always). Every path that moves these values between locals,
// the operand stack, fields and array elements uses 8-byte accesses too:
// mixing two 4-byte stores with one 8-byte load of the same bytes stalls the
// processor's store forwarding.
inline constexpr bool SLOTS_LITTLE_ENDIAN = std::endian::native == std::endian::little;
inline constexpr int NATIVE_DOUBLE_WORD_ORDER = SLOTS_LITTLE_ENDIAN ? 0 : 1;

inline uint64_t loadSlotPair(const Slot* s) {
    uint64_t v;
    std::memcpy(&v, s, sizeof v);
    return v;
}
inline void storeSlotPair(Slot* s, uint64_t v) { std::memcpy(s, &v, sizeof v); }
// The 8-byte value whose store puts `first` in the lower slot and `second`
// in the higher one, and the two slots of such a value.
inline uint64_t slotPair(Slot first, Slot second) {
    if constexpr (SLOTS_LITTLE_ENDIAN) return static_cast<uint64_t>(second) << 32 | first;
    return static_cast<uint64_t>(first) << 32 | second;
}
inline Slot firstSlotOf(uint64_t pair) { return static_cast<Slot>(SLOTS_LITTLE_ENDIAN ? pair : pair >> 32); }
inline Slot secondSlotOf(uint64_t pair) { return static_cast<Slot>(SLOTS_LITTLE_ENDIAN ? pair >> 32 : pair); }
// Moves a two-slot value (or two one-slot values) as one 8-byte access.
inline void copySlotPair(Slot* to, const Slot* from) { storeSlotPair(to, loadSlotPair(from)); }

inline int64_t loadLong(const Slot* s) {
    if constexpr (SLOTS_LITTLE_ENDIAN) return static_cast<int64_t>(loadSlotPair(s));
    return static_cast<int64_t>(static_cast<uint64_t>(s[0]) | (static_cast<uint64_t>(s[1]) << 32));
}
inline void storeLong(Slot* s, int64_t v) {
    if constexpr (SLOTS_LITTLE_ENDIAN) {
        storeSlotPair(s, static_cast<uint64_t>(v));
        return;
    }
    s[0] = static_cast<Slot>(static_cast<uint64_t>(v));
    s[1] = static_cast<Slot>(static_cast<uint64_t>(v) >> 32);
}
// Doubles keep the host's own word order: the order start-up measures is
// that of this host's doubles in memory, so it always equals
// NATIVE_DOUBLE_WORD_ORDER, and one 8-byte access reads or writes a double
// with no test on the way.
inline double loadDouble(const Slot* s) {
    double d;
    std::memcpy(&d, s, sizeof d);
    return d;
}
inline void storeDouble(Slot* s, double d) { std::memcpy(s, &d, sizeof d); }
inline float slotToFloat(Slot s) { float f; std::memcpy(&f, &s, sizeof f); return f; }
inline Slot floatToSlot(float f) { Slot s; std::memcpy(&s, &f, sizeof s); return s; }

}  // namespace kiv
