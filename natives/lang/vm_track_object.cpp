// Native of kiv/sys/Vm that explains why an object is alive.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/object_tracking.h"
#include "memory/objects.h"

namespace kiv::natives {

// trackObject(key, value, caller): key is the complement of the handle
// (Vm.getTrackKey), so holding it keeps nothing alive. The value and the
// calling thread take no part in the search.
Slot vmTrackObject(Slot* args) { return newStringUtf8(explainWhyAlive(argInt(args, 0))); }

}  // namespace kiv::natives
