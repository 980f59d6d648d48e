// Waking the threads that wait on an object's monitor from VM code that does
// not own the monitor: the collector (finalizer thread, reference queues)
// and the notification queue. Works through the thread records and the
// monitor table of the thread layer.
#pragma once
#include "memory/object_handle.h"

namespace kiv {

// When nobody owns the object's monitor, every thread waiting on it is moved
// to the notified state, as notifyAll would; true when the monitor was free.
bool wakeWaitersIfUnowned(ObjectHandle object);

}  // namespace kiv
