// Native of kiv/sys/FinalizerThread.
#include "engine/native_list.h"
#include "memory/finalize_queue.h"

namespace kiv::natives {

// getNext(): the oldest object waiting for finalize(), or null. It never
// blocks: the library's loop waits on its own monitor when it gets null, and
// the collector wakes it when it queues more.
Slot finalizerThreadGetNext(Slot*) { return takeNextToFinalize(); }

}  // namespace kiv::natives
