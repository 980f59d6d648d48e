// The thread-list lock, the work-posted byte and the scheduler event.
#include "threads/thread_list_lock.h"

#include "platform/sync.h"

namespace kiv {

namespace {
bool workPosted = false;

platform::Event& schedulerEvent() {
    static platform::Event event;   // auto-reset: one wake-up per signal
    return event;
}
}  // namespace

std::mutex& threadListLock() {
    static std::mutex lock;
    return lock;
}

void wakeSchedulerLocked() {
    workPosted = true;
    schedulerEvent().signal();
}

void wakeScheduler() {
    ThreadListGuard guard(threadListLock());
    wakeSchedulerLocked();
}

bool takeWorkPostedLocked() {
    bool posted = workPosted;
    workPosted = false;
    return posted;
}

void resetSchedulerEventLocked() { schedulerEvent().reset(); }

bool waitForSchedulerEvent(int64_t ms) { return schedulerEvent().waitFor(ms); }

}  // namespace kiv
