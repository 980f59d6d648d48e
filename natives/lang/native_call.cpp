// Native of kiv/sys/NativeCall.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/peer_table.h"

namespace kiv::natives {

// finalize(): drops the peer in the object's first slot (and zeroes it), so a
// second call does nothing.
Slot nativeCallFinalize(Slot* args) {
    releasePeerInSlot0(argObject(args, 0));
    return 0;
}

}  // namespace kiv::natives
