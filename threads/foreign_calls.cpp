// The gate for call-ins from other OS threads: which thread runs the
// interpreter, the completion records call-ins wait on, and closing the gate
// at shutdown.
#include "threads/foreign_calls.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "threads/scheduler.h"
#include "threads/vm_lock.h"

namespace kiv {

namespace {

// Set by noteInterpreterThread; until then it holds the default id, which matches no running
// thread.
std::atomic<std::thread::id> interpreterThread{};
// Set by closeForeignCalls and checked by awaitCompletion as a second wake condition.
std::atomic<bool> closed{false};

struct Completion {
    bool done = false;
};

// completionLock guards completions and lastId, and closed is set under it, so a waiter cannot
// miss the close between its check and its sleep.
std::mutex completionLock;
std::condition_variable completionChanged;
std::map<int32_t, Completion> completions;
int32_t lastId = 0;

}  // namespace

bool onInterpreterThread() {
    // Once the scheduler runs, only the noted thread counts; before that, the holder of the VM
    // lock does.
    if (schedulerRunning()) return interpreterThread.load() == std::this_thread::get_id();
    return vmLock().heldByCurrentThread();
}

void noteInterpreterThread() { interpreterThread.store(std::this_thread::get_id()); }

void closeForeignCalls() {
    {
        std::lock_guard<std::mutex> guard(completionLock);
        closed.store(true);
    }
    completionChanged.notify_all();
}

bool foreignCallsClosed() { return closed.load(); }

int32_t openCompletion() {
    std::lock_guard<std::mutex> guard(completionLock);
    do {
        // Ids wrap from INT32_MAX to 1, so 0 and negative ids are never returned, and ids still
        // open are skipped.
        lastId = lastId == INT32_MAX ? 1 : lastId + 1;
    } while (completions.count(lastId));
    completions[lastId] = Completion{};
    return lastId;
}

void completeCompletion(int32_t id) {
    {
        std::lock_guard<std::mutex> guard(completionLock);
        auto it = completions.find(id);
        // An unknown id, such as one already awaited and erased, is ignored.
        if (it == completions.end()) return;
        it->second.done = true;
    }
    completionChanged.notify_all();
}

bool awaitCompletion(int32_t id) {
    std::unique_lock<std::mutex> guard(completionLock);
    auto it = completions.find(id);
    if (it == completions.end()) return false;
    completionChanged.wait(guard, [&] { return it->second.done || closed.load(); });
    // done is read after the wait, so a record completed before the close still returns true.
    bool done = it->second.done;
    // The record is erased in either case, so a second await of the same id returns false.
    completions.erase(it);
    return done;
}

}  // namespace kiv
