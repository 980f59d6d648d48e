// Helpers for writing built-in natives: reading arguments from the argument
// slots and returning 64-bit results through the ReturnCell.
#pragma once
#include <cstdint>

#include "engine/interpreter.h"
#include "engine/slot.h"
#include "memory/object_handle.h"

namespace kiv {

inline int32_t argInt(const Slot* args, int i) { return static_cast<int32_t>(args[i]); }
inline ObjectHandle argObject(const Slot* args, int i) { return args[i]; }
inline bool argBool(const Slot* args, int i) { return args[i] != 0; }
inline float argFloat(const Slot* args, int i) { return slotToFloat(args[i]); }
inline int64_t argLong(const Slot* args, int i) { return loadLong(args + i); }
inline double argDouble(const Slot* args, int i) { return loadDouble(args + i); }

// A long or double result: the upper slot goes to the ReturnCell, the lower
// slot is the native's return value.
inline Slot returnLong(int64_t v) {
    Slot pair[2];
    storeLong(pair, v);
    ReturnCell = pair[1];
    return pair[0];
}
inline Slot returnDouble(double v) {
    Slot pair[2];
    storeDouble(pair, v);
    ReturnCell = pair[1];
    return pair[0];
}
inline Slot returnFloat(float v) { return floatToSlot(v); }

}  // namespace kiv
