// kiv/sys/Wrapper boxing between Java values and slots. Fields: type (the
// descriptor letter), objValue, longValue (2 slots), doubleValue (2 slots).
#pragma once
#include <cstdint>

#include "engine/slot.h"
#include "memory/object_handle.h"

namespace kiv {

// Wrapper to slots for a descriptor letter; returns the slot count written (1 or 2).
int wrapperToSlots(ObjectHandle wrapper, char letter, Slot* out);
// Slots to Wrapper for a descriptor letter (V stores nothing); sets `type`.
void slotsToWrapper(ObjectHandle wrapper, char letter, const Slot* in);

// Reading a Wrapper from native code: 0 (false, null) for a null Wrapper or another type.
int32_t wrapperInt(ObjectHandle wrapper);
int64_t wrapperLong(ObjectHandle wrapper);
double wrapperDouble(ObjectHandle wrapper);
bool wrapperBoolean(ObjectHandle wrapper);
ObjectHandle wrapperObject(ObjectHandle wrapper);

}  // namespace kiv
