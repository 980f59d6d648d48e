// The FinalizeQueue and the wake-up of the finalizer thread.
#include "memory/finalize_queue.h"

#include "memory/handle_ring.h"
#include "memory/monitor_wakeup.h"
#include "startup/boot.h"

namespace kiv {

namespace {
HandleRing& queue() {
    static HandleRing ring{100};
    return ring;
}
}  // namespace

void queueForFinalization(ObjectHandle object) { queue().push(object); }
ObjectHandle takeNextToFinalize() { return queue().pop(); }
size_t finalizeQueueLength() { return queue().size(); }
void clearFinalizeQueue() { queue().clear(); }

void forEachAwaitingFinalization(void (*visit)(ObjectHandle, void*), void* context) {
    queue().forEach([&](ObjectHandle h) { visit(h, context); });
}

ObjectHandle finalizerThreadObject() { return coreClasses().finalizerThread; }

// The library's loop holds its own monitor except while it waits, so a busy
// finalizer thread is not notified; it looks at the queue again after its
// next sleep anyway.
void wakeFinalizerThread() {
    if (ObjectHandle thread = finalizerThreadObject()) wakeWaitersIfUnowned(thread);
}

}  // namespace kiv
