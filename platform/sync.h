// Locks and events for the core. The VM lock is a RecursiveLock that knows its
// owner, so code can ask whether the calling thread holds it and release all
// of its recursion at once.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace kiv::platform {

using ThreadId = std::thread::id;
ThreadId currentThreadId();

class RecursiveLock {
public:
    void lock();
    bool tryLock();
    void unlock();
    bool heldByCurrentThread() const;
    ThreadId owner() const;
    int depth() const { return depth_; }
    // Releases every level held by the calling thread; returns the depth released.
    int releaseAll();
    // Takes the lock again `depth` times (after releaseAll).
    void reacquire(int depth);
    // True when another thread is waiting for the lock.
    bool contended() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable released_;
    ThreadId owner_{};
    int depth_ = 0;
    int waiters_ = 0;
};

// An auto- or manual-reset event.
class Event {
public:
    explicit Event(bool manualReset = false) : manualReset_(manualReset) {}
    void signal();
    void reset();
    void wait();
    // Waits at most `ms` milliseconds; true when signalled.
    bool waitFor(int64_t ms);

private:
    std::mutex mutex_;
    std::condition_variable cond_;
    bool signalled_ = false;
    bool manualReset_;
};

}  // namespace kiv::platform
