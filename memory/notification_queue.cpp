// The notification queue.
#include "memory/notification_queue.h"

#include <mutex>

#include "memory/handle_ring.h"
#include "memory/monitor_wakeup.h"

namespace kiv {

namespace {
std::mutex& queueLock() {
    static std::mutex lock;
    return lock;
}
// Posts go to rings[active], which the next processing drains; the other ring collects objects
// whose monitor was owned.
HandleRing rings[2] = {HandleRing{100}, HandleRing{100}};
int active = 0;
bool workPosted = false;
void (*schedulerSignal)() = nullptr;
}  // namespace

void postNotification(ObjectHandle object) {
    // The signal is copied under the lock and called after releasing it, so the scheduler's hook
    // never runs with the queue lock held.
    void (*signal)() = nullptr;
    {
        std::lock_guard<std::mutex> guard(queueLock());
        rings[active].push(object);
        workPosted = true;
        signal = schedulerSignal;
    }
    if (signal) signal();
}

void setNotificationSignal(void (*signal)()) {
    std::lock_guard<std::mutex> guard(queueLock());
    schedulerSignal = signal;
}

int64_t processNotificationQueue(int64_t waitTime) {
    std::lock_guard<std::mutex> guard(queueLock());
    // A post since the last processing alone makes the result 0, even if no waiter is woken.
    bool woke = workPosted;
    workPosted = false;
    HandleRing& current = rings[active];
    HandleRing& other = rings[1 - active];
    current.forEach([&](ObjectHandle object) {
        if (object == 0) return;
        if (wakeWaitersIfUnowned(object))
            woke = true;
        else
            other.push(object);
    });
    current.clear();
    // Swapping makes the retried objects the active ring, so they are tried first next time.
    active = 1 - active;
    return woke ? 0 : waitTime;
}

void forEachPendingNotification(void (*visit)(ObjectHandle, void*), void* context) {
    std::lock_guard<std::mutex> guard(queueLock());
    // Only the active ring is visited; after processing it holds the retried objects.
    rings[active].forEach([&](ObjectHandle h) { visit(h, context); });
}

void clearNotificationQueue() {
    std::lock_guard<std::mutex> guard(queueLock());
    rings[0].clear();
    rings[1].clear();
    active = 0;
    workPosted = false;
}

}  // namespace kiv
