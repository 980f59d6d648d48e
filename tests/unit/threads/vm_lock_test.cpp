// The VM lock: recursion, giving up every level and taking them back, and
// yielding to a waiting thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "threads/vm_lock.h"

namespace kiv {
namespace {

TEST(VmLock, ReleaseAllGivesBackTheCountForRelock) {
    VmLock lock;
    lock.lock();
    lock.lock();
    lock.lock();
    EXPECT_EQ(lock.count(), 3);
    int count = lock.releaseAll();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(lock.heldByCurrentThread());
    EXPECT_EQ(lock.releaseAll(), 0);   // not held any more

    // Another thread can take it meanwhile.
    std::thread other([&] {
        lock.lock();
        EXPECT_TRUE(lock.heldByCurrentThread());
        lock.unlock();
    });
    other.join();

    lock.relock(count);
    EXPECT_EQ(lock.count(), 3);
    for (int i = 0; i < 3; ++i) lock.unlock();
    EXPECT_FALSE(lock.heldByCurrentThread());
}

TEST(VmLock, UnlockByAnotherThreadIsIgnored) {
    VmLock lock;
    lock.lock();
    std::thread other([&] { lock.unlock(); });
    other.join();
    EXPECT_TRUE(lock.heldByCurrentThread());
    lock.unlock();
}

TEST(VmLock, YieldLetsTheWaitingThreadRunFirst) {
    VmLock lock;
    EXPECT_FALSE(lock.yieldIfContended());   // not held
    lock.lock();
    lock.lock();
    EXPECT_FALSE(lock.yieldIfContended());   // nobody waits
    std::atomic<bool> ranInside{false};
    std::thread waiter([&] {
        lock.lock();
        ranInside = true;
        lock.unlock();
    });
    while (!lock.contended()) std::this_thread::yield();
    EXPECT_TRUE(lock.yieldIfContended());
    // The waiter had the lock before the yielding owner got it back.
    EXPECT_TRUE(ranInside.load());
    EXPECT_TRUE(lock.heldByCurrentThread());
    EXPECT_EQ(lock.count(), 2);
    lock.unlock();
    lock.unlock();
    waiter.join();
}

}  // namespace
}  // namespace kiv
