// VmLock on a standard mutex and condition variable. The lock keeps its own
// owner and count so that it can be released completely and re-taken to the
// same depth (the scheduler does that while it waits) and so that it can tell
// whether another thread is waiting for it.
#include "threads/vm_lock.h"

namespace kiv {

void VmLock::lock() {
    std::unique_lock<std::mutex> guard(mutex_);
    const std::thread::id me = std::this_thread::get_id();
    if (count_ > 0 && owner_ == me) {
        ++count_;
        return;
    }
    if (count_ > 0) {
        ++waiters_;
        changed_.wait(guard, [this] { return count_ == 0; });
        --waiters_;
        ++handovers_;
        changed_.notify_all();   // a yielding owner waits for this
    }
    owner_ = me;
    count_ = 1;
}

void VmLock::unlock() {
    std::lock_guard<std::mutex> guard(mutex_);
    // An unlock by a thread that does not own the lock is a caller bug;
    // ignoring it keeps the rightful owner's state intact.
    if (count_ == 0 || owner_ != std::this_thread::get_id()) return;
    if (--count_ == 0) {
        owner_ = std::thread::id{};
        changed_.notify_all();
    }
}

int VmLock::releaseAll() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (count_ == 0 || owner_ != std::this_thread::get_id()) return 0;
    int released = count_;
    count_ = 0;
    owner_ = std::thread::id{};
    changed_.notify_all();
    return released;
}

void VmLock::relock(int count) {
    if (count <= 0) return;
    lock();
    std::lock_guard<std::mutex> guard(mutex_);
    count_ += count - 1;
}

bool VmLock::yieldIfContended() {
    int count;
    {
        std::unique_lock<std::mutex> guard(mutex_);
        if (waiters_ == 0 || count_ == 0 || owner_ != std::this_thread::get_id()) return false;
        count = count_;
        count_ = 0;
        owner_ = std::thread::id{};
        const unsigned long before = handovers_;
        changed_.notify_all();
        // Without this wait the yielding thread would usually take the lock
        // straight back before a woken waiter gets to run.
        changed_.wait(guard, [&] { return handovers_ != before || waiters_ == 0; });
    }
    relock(count);
    return true;
}

bool VmLock::heldByCurrentThread() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return count_ > 0 && owner_ == std::this_thread::get_id();
}

bool VmLock::contended() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return waiters_ > 0;
}

int VmLock::count() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return count_;
}

VmLock& vmLock() {
    static VmLock lock;
    return lock;
}

}  // namespace kiv
