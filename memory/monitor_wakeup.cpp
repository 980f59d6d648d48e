// wakeWaitersIfUnowned: notifyAll on behalf of the VM. A notified thread
// takes the monitor back when the thread runner finds it free, so nothing
// here waits or runs Java code; that is what makes it safe inside a sweep.
#include "memory/monitor_wakeup.h"

#include <cstdint>

#include "engine/monitors.h"
#include "engine/vm_threads.h"

namespace kiv {

bool wakeWaitersIfUnowned(ObjectHandle object) {
    if (object == 0 || monitorOwner(object)) return false;
    void* key = reinterpret_cast<void*>(static_cast<uintptr_t>(object));
    for (VmThread* t = firstVmThread(); t; t = t->next)
        if (t->alive && t->state == THREAD_WAITING && t->monitor == key) t->state = THREAD_NOTIFIED;
    return true;
}

}  // namespace kiv
