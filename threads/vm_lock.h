// VmLock: the recursive, owner-tracked lock that guards the interpreter and
// every Java object and monitor (the VM lock). Whoever runs Java code holds the VM lock: the scheduler thread while
// it runs time slices, the start-up thread during boot, and other OS threads
// around call-ins. Lock order: VM lock, then the thread-list lock.
#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kiv {

class VmLock {
public:
    VmLock() = default;
    VmLock(const VmLock&) = delete;
    VmLock& operator=(const VmLock&) = delete;

    // Waits while another thread owns the lock; recursion counts.
    void lock();
    // Only by the owner; the last level frees the lock for one waiter.
    void unlock();
    // The owner gives up every level at once and gets the count back, for a
    // later relock(count). 0 when the caller does not own the lock.
    int releaseAll();
    // Takes the lock and restores a count returned by releaseAll.
    void relock(int count);
    // When another thread waits, lets it have the lock before taking it again
    // with the same count; true when the lock was handed over.
    bool yieldIfContended();

    bool heldByCurrentThread() const;
    bool contended() const;
    int count() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::thread::id owner_{};
    int count_ = 0;
    int waiters_ = 0;
    // Counts the times a waiter became owner, so that a yielding owner can
    // tell that some other thread really had its turn.
    unsigned long handovers_ = 0;
};

// The VM lock of the process.
VmLock& vmLock();

// Holds a VmLock for a scope.
class VmLockGuard {
public:
    explicit VmLockGuard(VmLock& lock) : lock_(lock) { lock_.lock(); }
    ~VmLockGuard() { lock_.unlock(); }
    VmLockGuard(const VmLockGuard&) = delete;
    VmLockGuard& operator=(const VmLockGuard&) = delete;

private:
    VmLock& lock_;
};

}  // namespace kiv
