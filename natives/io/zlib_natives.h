// What the Inflater and Deflater natives share: the Java fields they refresh
// after every call, the range checks of their array arguments, and the
// natives whose behaviour is the same on both sides.
#pragma once
#include <cstdint>

#include "engine/slot.h"
#include "io/zlib_stream.h"
#include "memory/object_handle.h"

namespace kiv::natives {

// The ZlibStream named by the object's `nativeObject`, nullptr when none.
ZlibStream* zlibStreamOf(ObjectHandle object);
// Makes a stream for the object (when it has none) and stores its id.
ZlibStream* attachZlibStream(ObjectHandle object, bool inflating);
// Copies status, remaining, totalRead, totalWritten and adler into the fields.
void refreshZlibFields(ObjectHandle object, const ZlibStream* stream);
// The byte[] range, or false after raising NullPointerException or
// ArrayIndexOutOfBoundsException.
bool checkZlibRange(ObjectHandle array, int32_t offset, int32_t length);

Slot zlibSetInput(Slot* args);
Slot zlibSetDictionary(Slot* args);
Slot zlibEnd(Slot* args);
Slot zlibFinalize(Slot* args);
Slot zlibErrorText(Slot* args);

}  // namespace kiv::natives
