// Natives of kiv/nativeaccess/NativeAccess that reach platform objects'
// reference counts. Their int arguments are peer ids; an unknown or stale id
// counts as null.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/peer_table.h"

namespace kiv::natives {

Slot nativeAccessRefCount(Slot* args) { return peerReferenceCount(static_cast<uint32_t>(argInt(args, 0))); }

Slot nativeAccessUnref(Slot* args) {
    dropPeerReference(peerById(static_cast<uint32_t>(argInt(args, 0))));
    return 0;
}

}  // namespace kiv::natives
