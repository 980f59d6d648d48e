// RecursiveLock ownership and recursion, and Event semantics.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/clock.h"
#include "platform/sync.h"

namespace kiv::platform {
namespace {

// Waits (bounded) until `condition` holds.
template <typename Condition>
bool eventually(Condition condition) {
    // Polls up to 2000 times, 1 ms apart, which gives the condition about two seconds. The check
    // after the loop catches a condition that turned true during the last sleep.
    for (int i = 0; i < 2000; ++i) {
        if (condition()) return true;
        sleepMillis(1);
    }
    return condition();
}

TEST(RecursiveLock, RecursionOwnerAndReleaseAll) {
    RecursiveLock lock;
    EXPECT_FALSE(lock.heldByCurrentThread());
    EXPECT_EQ(lock.owner(), ThreadId{});
    lock.lock();
    lock.lock();
    // tryLock by the owner succeeds and adds a level, so two locks plus this call give depth 3.
    EXPECT_TRUE(lock.tryLock());
    EXPECT_EQ(lock.depth(), 3);
    EXPECT_EQ(lock.owner(), currentThreadId());

    bool otherGotIt = true;
    // Another thread's tryLock must fail while this thread holds the lock at any depth.
    std::thread([&] { otherGotIt = lock.tryLock(); }).join();
    EXPECT_FALSE(otherGotIt);

    // releaseAll drops every level at once and returns the depth it dropped, here 3, which
    // reacquire can later restore.
    EXPECT_EQ(lock.releaseAll(), 3);
    EXPECT_FALSE(lock.heldByCurrentThread());
    std::thread([&] {
        otherGotIt = lock.tryLock();
        lock.unlock();
    }).join();
    EXPECT_TRUE(otherGotIt);

    // reacquire(3) restores the full depth, so three unlocks are needed before the lock is free
    // again.
    lock.reacquire(3);
    EXPECT_EQ(lock.depth(), 3);
    lock.unlock();
    lock.unlock();
    EXPECT_TRUE(lock.heldByCurrentThread());
    lock.unlock();
    EXPECT_FALSE(lock.heldByCurrentThread());
    EXPECT_EQ(lock.releaseAll(), 0);   // nothing held
}

TEST(RecursiveLock, WaiterMakesItContendedAndGetsItOnFullRelease) {
    RecursiveLock lock;
    lock.lock();
    lock.lock();
    std::atomic<bool> acquired{false};
    std::thread waiter([&] {
        lock.lock();
        acquired = true;
        lock.unlock();
    });
    // contended becomes true once the waiter blocks in lock. eventually bounds this wait, so a
    // hang fails the test instead of stalling it.
    ASSERT_TRUE(eventually([&] { return lock.contended(); }));
    lock.unlock();                      // still one level held
    sleepMillis(20);
    // After 20 ms the waiter still has not acquired the lock, because one level is still held.
    EXPECT_FALSE(acquired);
    lock.unlock();
    waiter.join();
    EXPECT_TRUE(acquired);
    EXPECT_FALSE(lock.contended());
}

TEST(Event, AutoResetReleasesOneWaitManualStaysSignalled) {
    Event automatic;
    // An auto-reset event starts unsignalled, and waitFor(0) polls without blocking.
    EXPECT_FALSE(automatic.waitFor(0));
    automatic.signal();
    EXPECT_TRUE(automatic.waitFor(0));
    EXPECT_FALSE(automatic.waitFor(0));   // consumed by the first wait

    Event manual(true);
    manual.signal();
    EXPECT_TRUE(manual.waitFor(0));
    // A manual event, built with true, stays signalled across waits until reset clears it.
    EXPECT_TRUE(manual.waitFor(0));
    manual.reset();
    EXPECT_FALSE(manual.waitFor(0));

    int64_t start = monotonicMillis();
    EXPECT_FALSE(manual.waitFor(30));
    // The timeout must really elapse; 29 rather than 30 allows for millisecond rounding.
    EXPECT_GE(monotonicMillis() - start, 29);

    std::thread signaller([&] {
        sleepMillis(10);
        automatic.signal();
    });
    automatic.wait();
    signaller.join();
}

}  // namespace
}  // namespace kiv::platform
