// wakeWaitersIfUnowned: notifyAll on behalf of the VM. The threads layer
// moves the waiters towards the monitor (the first owns it at once, the
// others queue for re-entry), so nothing here waits or runs Java code; that
// is what makes it safe inside a sweep.
#include "memory/monitor_wakeup.h"

#include "threads/monitors.h"

namespace kiv {

bool wakeWaitersIfUnowned(ObjectHandle object) { return object != 0 && notifyAllIfUnowned(object); }

}  // namespace kiv
