// Monitor records: recursion, the direct hand-over and its order, wait and
// notify, and the lookup of records through the handle entries.
#include <gtest/gtest.h>

#include <vector>

#include "engine/vm_thread.h"
#include "threads/monitors.h"
#include "../memory/memory_fixture.h"

namespace kiv {
namespace {

// Green threads that are never scheduled: the monitor operations only move
// them between queues and set their wake-up fields.
struct Threads {
    // Only system has mayBlock cleared; the tests rely on a default VmThread being able to block,
    // since monitorStartWait returns MAY_NOT_BLOCK for a thread that cannot.
    VmThread a, b, c, system;
    Threads() { system.mayBlock = 0; }
};

// Walks a queue from its head through queueLink into a vector, so a queue's order can be compared
// in one EXPECT_EQ; a null head gives an empty vector.
std::vector<VmThread*> queueOf(VmThread* head) {
    std::vector<VmThread*> list;
    for (VmThread* t = head; t; t = t->queueLink) list.push_back(t);
    return list;
}

// monitorEnter by the owner only increments count, and monitorExit clears owner only when count
// drops to 0; an exit by a non-owner or on a free monitor returns false and changes nothing.
TEST(Monitor, ReleasedOnlyAtTheLastOfNestedExits) {
    MonitorRecord m;
    Threads t;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(monitorEnter(&m, &t.a, true), EnterResult::ACQUIRED);
    EXPECT_EQ(m.count, 3);
    EXPECT_FALSE(monitorExit(&m, &t.b));   // not the owner
    EXPECT_TRUE(monitorExit(&m, &t.a));
    EXPECT_TRUE(monitorExit(&m, &t.a));
    EXPECT_EQ(m.owner, &t.a);
    EXPECT_TRUE(monitorExit(&m, &t.a));
    EXPECT_EQ(m.owner, nullptr);
    EXPECT_FALSE(monitorExit(&m, &t.a));   // free: nobody owns it
}

// While the monitor is held, mayBlock false makes monitorEnter return REFUSED without queuing,
// while mayBlock true appends the thread to entryQueue, marks it blocked and sets wakeTime to -1
// so no timeout ends the block.
TEST(Monitor, BusyMonitorQueuesOrRefuses) {
    MonitorRecord m;
    Threads t;
    ASSERT_EQ(monitorEnter(&m, &t.a, true), EnterResult::ACQUIRED);
    EXPECT_EQ(monitorEnter(&m, &t.system, false), EnterResult::REFUSED);
    EXPECT_EQ(m.entryQueue, nullptr);
    EXPECT_EQ(monitorEnter(&m, &t.b, true), EnterResult::QUEUED);
    EXPECT_EQ(t.b.state, THREAD_BLOCKED_ON_ENTRY);
    EXPECT_EQ(t.b.wakeTime, -1);
}

TEST(Monitor, ExitHandsOverToEntryQueueInArrivalOrder) {
    MonitorRecord m;
    Threads t;
    monitorEnter(&m, &t.a, true);
    ASSERT_EQ(monitorEnter(&m, &t.b, true), EnterResult::QUEUED);
    ASSERT_EQ(monitorEnter(&m, &t.c, true), EnterResult::QUEUED);
    EXPECT_EQ(queueOf(m.entryQueue), (std::vector<VmThread*>{&t.b, &t.c}));

    // The last exit calls handOver: with reentryQueue empty, the first entrant gets the monitor
    // with count 1, becomes runnable with wakeRequested set, and has monitorGranted pointing at
    // the monitor.
    EXPECT_TRUE(monitorExit(&m, &t.a));
    EXPECT_EQ(m.owner, &t.b);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(t.b.state, THREAD_RUNNABLE);
    EXPECT_EQ(t.b.wakeRequested, 1);
    EXPECT_EQ(t.b.monitor, nullptr);
    EXPECT_EQ(queueOf(m.entryQueue), (std::vector<VmThread*>{&t.c}));

    // B resumes and retries its monitorenter: that takes the grant, it does
    // not count a second level.
    EXPECT_EQ(monitorEnter(&m, &t.b, true), EnterResult::ACQUIRED);
    // Count stays 1 because monitorEnter sees monitorGranted, clears it and returns without
    // incrementing; the enter after it is ordinary recursion and raises the count to 2.
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(monitorEnter(&m, &t.b, true), EnterResult::ACQUIRED);
    EXPECT_EQ(m.count, 2);
    monitorExit(&m, &t.b);
    monitorExit(&m, &t.b);
    // Two exits bring the count to 0, and the hand-over goes to c, the remaining entrant.
    EXPECT_EQ(m.owner, &t.c);
}

TEST(Monitor, NotifiedWaiterGetsTheMonitorBeforeBlockedEntrants) {
    MonitorRecord m;
    Threads t;
    monitorEnter(&m, &t.a, true);
    monitorEnter(&m, &t.a, true);
    // The wait saves count 2 in savedMonitorCount, moves a to waitSet and frees the monitor; with
    // both queues empty, handOver grants nobody.
    ASSERT_EQ(monitorStartWait(&m, &t.a, -1, 1000), WaitResult::OK);
    EXPECT_EQ(t.a.state, THREAD_WAITING);
    EXPECT_EQ(t.a.savedMonitorCount, 2);
    EXPECT_EQ(t.a.monitor, &m);
    EXPECT_EQ(m.owner, nullptr);

    ASSERT_EQ(monitorEnter(&m, &t.b, true), EnterResult::ACQUIRED);
    // Because b owns the monitor, notify moves the first waiter from waitSet to reentryQueue as
    // NOTIFIED instead of granting it.
    EXPECT_TRUE(monitorNotify(&m, &t.b, false));
    EXPECT_EQ(t.a.state, THREAD_NOTIFIED);
    EXPECT_EQ(queueOf(m.reentryQueue), (std::vector<VmThread*>{&t.a}));
    ASSERT_EQ(monitorEnter(&m, &t.c, true), EnterResult::QUEUED);

    // handOver takes reentryQueue before entryQueue, so a wins over the queued c and gets back its
    // saved count 2 rather than 1.
    monitorExit(&m, &t.b);
    EXPECT_EQ(m.owner, &t.a);
    EXPECT_EQ(m.count, 2);   // the count it gave up
    EXPECT_EQ(t.a.state, THREAD_RUNNABLE);
    EXPECT_EQ(t.a.monitor, nullptr);
    EXPECT_EQ(t.c.state, THREAD_BLOCKED_ON_ENTRY);
    monitorExit(&m, &t.a);
    monitorExit(&m, &t.a);
    // Only after a's two exits does c, from the entry queue, get the monitor.
    EXPECT_EQ(m.owner, &t.c);
}

TEST(Monitor, NotifyAllReturnsOwnershipInWaitOrderWithEachCount) {
    MonitorRecord m;
    Threads t;
    // Threads wait in this order with these recursion levels, so wait order differs from
    // declaration order and each saved count is distinct.
    VmThread* order[] = {&t.b, &t.a, &t.c};
    int levels[] = {1, 3, 2};
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < levels[i]; ++k) monitorEnter(&m, order[i], true);
        // Each thread can enter because the previous one's wait released the monitor; the wait
        // saves that thread's level.
        ASSERT_EQ(monitorStartWait(&m, order[i], -1, 0), WaitResult::OK);
    }
    EXPECT_EQ(queueOf(m.waitSet), (std::vector<VmThread*>{&t.b, &t.a, &t.c}));
    VmThread notifier;
    monitorEnter(&m, &notifier, true);
    // With all set, monitorNotify loops monitorEndWait while the notifier owns the monitor, so
    // every waiter lands in reentryQueue in wait order.
    EXPECT_TRUE(monitorNotify(&m, &notifier, true));
    EXPECT_EQ(m.waitSet, nullptr);
    EXPECT_EQ(queueOf(m.reentryQueue), (std::vector<VmThread*>{&t.b, &t.a, &t.c}));
    monitorExit(&m, &notifier);
    // Each owner's last exit hands over to the next in reentryQueue with its own saved count: b 1,
    // then a 3, then c 2.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(m.owner, order[i]);
        EXPECT_EQ(m.count, levels[i]);
        for (int k = 0; k < levels[i]; ++k) monitorExit(&m, order[i]);
    }
    EXPECT_EQ(m.owner, nullptr);
}

TEST(Monitor, StartWaitOutcomes) {
    struct Case {
        const char* what;
        bool mayBlock, interruptPending, owns;
        int64_t millis;
        WaitResult expected;
        int64_t wakeTime;
    };
    // monitorStartWait checks mayBlock, then a pending interrupt, which it clears as it reports
    // it, then ownership; only an OK wait sets wakeTime. With now 1000: -1 stays -1, 25 gives
    // 1025, 0 gives 1000.
    const Case cases[] = {
        {"system thread", false, false, true, 10, WaitResult::MAY_NOT_BLOCK, -1},
        {"interrupt pending", true, true, true, 10, WaitResult::INTERRUPTED, -1},
        {"not the owner", true, false, false, 10, WaitResult::NOT_OWNER, -1},
        {"forever", true, false, true, -1, WaitResult::OK, -1},
        {"timed", true, false, true, 25, WaitResult::OK, 1025},
        {"zero: next round", true, false, true, 0, WaitResult::OK, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonitorRecord m;
        VmThread t, other;
        t.mayBlock = c.mayBlock;
        t.interruptPending = c.interruptPending;
        // In the not-owner case another thread holds the monitor, so the ownership check fails and
        // that owner is kept.
        monitorEnter(&m, c.owns ? &t : &other, true);
        EXPECT_EQ(monitorStartWait(&m, &t, c.millis, 1000), c.expected);
        EXPECT_EQ(t.wakeTime, c.wakeTime);
        // Only the interrupt case set interruptPending, and monitorStartWait cleared it, so it is
        // 0 in every case.
        EXPECT_EQ(t.interruptPending, 0);   // an interrupt is used up by the failed wait
        if (c.expected == WaitResult::OK) {
            EXPECT_EQ(m.owner, nullptr);
            EXPECT_EQ(t.state, THREAD_WAITING);
        } else {
            EXPECT_EQ(m.owner, c.owns ? &t : &other);
            EXPECT_EQ(m.waitSet, nullptr);
        }
    }
}

TEST(Monitor, EndedWaitOnAFreeMonitorOwnsItAtOnce) {
    MonitorRecord m;
    Threads t;
    monitorEnter(&m, &t.a, true);
    // a waits with a timeout of 5 and b waits forever; after both waits nobody owns m.
    monitorStartWait(&m, &t.a, 5, 0);
    monitorEnter(&m, &t.b, true);
    monitorStartWait(&m, &t.b, -1, 0);
    // A's time ran out (or it was interrupted) while nobody held the monitor.
    t.a.interruptPending = 1;
    // With no owner, monitorEndWait grants at once: a gets its saved count, and because it came
    // from a wait with interruptPending set, interrupted becomes 1.
    monitorEndWait(&t.a, &m);
    EXPECT_EQ(m.owner, &t.a);
    EXPECT_EQ(t.a.state, THREAD_RUNNABLE);
    EXPECT_EQ(t.a.interrupted, 1);   // its wait throws when it resumes
    EXPECT_EQ(queueOf(m.waitSet), (std::vector<VmThread*>{&t.b}));
    // b is still in waitSet and does not own m, so monitorNotify returns false.
    EXPECT_FALSE(monitorNotify(&m, &t.b, false));   // B does not own it
}

TEST(Monitor, InterruptedWaiterRaisesOnceItHasTheMonitorBack) {
    MonitorRecord m;
    Threads t;
    monitorEnter(&m, &t.a, true);
    monitorStartWait(&m, &t.a, -1, 0);
    monitorEnter(&m, &t.b, true);
    t.a.interruptPending = 1;
    monitorEndWait(&t.a, &m);   // B owns it: A queues for re-entry
    // The wait ended while b owned the monitor, so a goes to reentryQueue as NOTIFIED and
    // interrupted is not set yet.
    EXPECT_EQ(t.a.state, THREAD_NOTIFIED);
    EXPECT_EQ(t.a.interrupted, 0);
    monitorExit(&m, &t.b);
    EXPECT_EQ(m.owner, &t.a);
    // The re-entry hand-over calls grant with fromWait, which sets interrupted only now that a has
    // the monitor back.
    EXPECT_EQ(t.a.interrupted, 1);
}

// Uses the memory fixture so real objects with handle entries exist for the lookups.
class MonitorLookup : public testing::MemoryTest {};

// monitorOf returns the same record for repeated lookups of one handle, distinct records for
// distinct objects, and null for NULL_HANDLE or a handle with no object.
TEST_F(MonitorLookup, RecordsHangOnHandleEntries) {
    ObjectHandle first = newObject(objectClass_.get());
    ObjectHandle second = newObject(objectClass_.get());
    MonitorRecord* m1 = monitorOf(first);
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(m1->object, first);
    EXPECT_EQ(monitorOf(first), m1);
    MonitorRecord* m2 = monitorOf(second);
    ASSERT_NE(m2, nullptr);
    EXPECT_NE(m1, m2);
    EXPECT_EQ(monitorOf(first), m1);
    EXPECT_EQ(monitorOf(NULL_HANDLE), nullptr);
    EXPECT_EQ(monitorOf(first + 1000), nullptr);   // no such object

    VmThread t;
    monitorEnter(m1, &t, true);
    EXPECT_EQ(monitorOwner(first), &t);
    EXPECT_EQ(monitorOwner(second), nullptr);
    // The object died: the record is cleared for the entry's next object.
    forgetMonitor(first);
    EXPECT_EQ(m1->owner, nullptr);
    EXPECT_EQ(m1->count, 0);
    EXPECT_EQ(m1->object, first);
}

TEST_F(MonitorLookup, VmNotifyAllWakesWaitersOnlyOfAFreeMonitor) {
    ObjectHandle object = newObject(objectClass_.get());
    MonitorRecord* m = monitorOf(object);
    ASSERT_NE(m, nullptr);
    Threads t;
    monitorEnter(m, &t.a, true);
    monitorStartWait(m, &t.a, -1, 0);
    monitorEnter(m, &t.b, true);
    monitorStartWait(m, &t.b, -1, 0);
    monitorEnter(m, &t.c, true);
    // c owns the monitor, so notifyAllIfUnowned returns false and leaves waitSet untouched.
    EXPECT_FALSE(notifyAllIfUnowned(object));
    EXPECT_EQ(queueOf(m->waitSet), (std::vector<VmThread*>{&t.a, &t.b}));
    monitorExit(m, &t.c);
    // The monitor is free now: the first waiter becomes owner through grant, and the second queues
    // for re-entry behind it.
    EXPECT_TRUE(notifyAllIfUnowned(object));
    EXPECT_EQ(m->owner, &t.a);
    EXPECT_EQ(queueOf(m->reentryQueue), (std::vector<VmThread*>{&t.b}));
}

}  // namespace
}  // namespace kiv
