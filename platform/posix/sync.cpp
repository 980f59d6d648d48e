// RecursiveLock and Event on the standard mutex and condition variable. The
// lock keeps its own owner and depth (rather than wrapping a recursive mutex)
// so that it can be released completely and re-taken to the same depth, which
// the VM does around blocking calls, and so that it can tell whether another
// thread is waiting for it.
#include <chrono>

#include "platform/sync.h"

namespace kiv::platform {

ThreadId currentThreadId() { return std::this_thread::get_id(); }

void RecursiveLock::lock() {
    std::unique_lock<std::mutex> guard(mutex_);
    ThreadId me = currentThreadId();
    if (depth_ > 0 && owner_ == me) {
        ++depth_;
        return;
    }
    if (depth_ > 0) {
        ++waiters_;
        released_.wait(guard, [this] { return depth_ == 0; });
        --waiters_;
    }
    owner_ = me;
    depth_ = 1;
}

bool RecursiveLock::tryLock() {
    std::lock_guard<std::mutex> guard(mutex_);
    ThreadId me = currentThreadId();
    if (depth_ > 0 && owner_ != me) return false;
    owner_ = me;
    ++depth_;
    return true;
}

void RecursiveLock::unlock() {
    std::lock_guard<std::mutex> guard(mutex_);
    // Unlocking a lock the caller does not hold is a caller bug; ignoring it
    // keeps the rightful owner's state intact.
    if (depth_ == 0 || owner_ != currentThreadId()) return;
    if (--depth_ == 0) {
        owner_ = ThreadId{};
        released_.notify_one();
    }
}

bool RecursiveLock::heldByCurrentThread() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return depth_ > 0 && owner_ == currentThreadId();
}

ThreadId RecursiveLock::owner() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return depth_ > 0 ? owner_ : ThreadId{};
}

int RecursiveLock::releaseAll() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (depth_ == 0 || owner_ != currentThreadId()) return 0;
    int released = depth_;
    depth_ = 0;
    owner_ = ThreadId{};
    released_.notify_one();
    return released;
}

void RecursiveLock::reacquire(int depth) {
    if (depth <= 0) return;
    lock();
    std::lock_guard<std::mutex> guard(mutex_);
    depth_ += depth - 1;
}

bool RecursiveLock::contended() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return waiters_ > 0;
}

void Event::signal() {
    std::lock_guard<std::mutex> guard(mutex_);
    signalled_ = true;
    // A manual-reset event releases every waiter; an auto-reset one just one.
    if (manualReset_)
        cond_.notify_all();
    else
        cond_.notify_one();
}

void Event::reset() {
    std::lock_guard<std::mutex> guard(mutex_);
    signalled_ = false;
}

void Event::wait() {
    std::unique_lock<std::mutex> guard(mutex_);
    cond_.wait(guard, [this] { return signalled_; });
    if (!manualReset_) signalled_ = false;
}

bool Event::waitFor(int64_t ms) {
    std::unique_lock<std::mutex> guard(mutex_);
    if (ms < 0) ms = 0;
    if (!cond_.wait_for(guard, std::chrono::milliseconds(ms), [this] { return signalled_; }))
        return false;
    if (!manualReset_) signalled_ = false;
    return true;
}

}  // namespace kiv::platform
