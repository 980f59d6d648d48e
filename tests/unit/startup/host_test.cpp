// The VmHost task queue, the task loop, exit requests and the wake-up timer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "startup/host_core.h"

namespace kiv {
namespace {

// A task that records its runs and its deletion.
class RecordingTask final : public HostTask {
public:
    RecordingTask(std::vector<int>* log, int id, std::atomic<int>* deleted) : log_(log), id_(id), deleted_(deleted) {}
    ~RecordingTask() override { ++*deleted_; }

protected:
    void work() override { log_->push_back(id_); }
    void done() override { log_->push_back(-id_); }

private:
    std::vector<int>* log_;
    int id_;
    std::atomic<int>* deleted_;
};

TEST(HostTasks, RunInOrderThenAreReleased) {
    VmHost host;
    EXPECT_EQ(vmHost(), &host);
    std::vector<int> log;
    std::atomic<int> deleted{0};
    for (int id = 1; id <= 3; ++id) {
        TaskRef task = TaskRef::adopt(new RecordingTask(&log, id, &deleted));
        host.post(task.get());
    }
    // The queue holds the only references left.
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(host.takePending());
    host.processPending();
    EXPECT_EQ(log, (std::vector<int>{1, -1, 2, -2, 3, -3}));
    EXPECT_EQ(deleted, 3);
}

TEST(HostTasks, CancelledTaskIsSkippedAndReleasesItsWaiters) {
    VmHost host;
    std::vector<int> log;
    std::atomic<int> deleted{0};
    TaskRef task = TaskRef::adopt(new RecordingTask(&log, 7, &deleted));
    host.post(task.get());
    task->cancel();
    task->waitUntilFinished();   // returns at once
    host.processPending();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(task->isCancelled());
    EXPECT_FALSE(task->isStarted());
}

TEST(HostTasks, QueuedTasksAreReleasedWithTheHost) {
    std::vector<int> log;
    std::atomic<int> deleted{0};
    {
        VmHost host;
        host.post(TaskRef::adopt(new RecordingTask(&log, 1, &deleted)).get());
    }
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(vmHost(), nullptr);
}

TEST(HostLoop, ExitRequestedFromAnotherThreadEndsTheLoop) {
    VmHost host;
    std::vector<int> log;
    std::atomic<int> deleted{0};
    std::thread other([&] {
        TaskRef task = TaskRef::adopt(new RecordingTask(&log, 5, &deleted));
        host.post(task.get());
        task->waitUntilFinished();
        // Waits until the loop thread has run the exit task.
        requestExit(3);
    });
    host.runEventLoop();
    other.join();
    EXPECT_TRUE(host.quit());
    EXPECT_TRUE(host.quitRequested());
    EXPECT_EQ(host.exitCode(), 3);
    EXPECT_EQ(log, (std::vector<int>{5, -5}));
}

TEST(HostLoop, ExitOnTheGuiThreadIsImmediate) {
    VmHost host;
    requestExit(9);
    EXPECT_TRUE(host.quit());
    EXPECT_EQ(host.exitCode(), 9);
    host.runEventLoop();   // returns at once: the quit is already there
    // After the loop has ended, other threads no longer wait for it.
    std::thread late([] { requestExit(4); });
    late.join();
    EXPECT_EQ(host.exitCode(), 4);
}

TEST(HostWake, TimerKeepsTheSoonerDeadline) {
    VmHost host;
    EXPECT_EQ(host.millisUntilWake(), -1);
    host.wakeAfter(5000);
    int64_t left = host.millisUntilWake();
    EXPECT_GT(left, 4000);
    EXPECT_LE(left, 5000);
    // A later deadline does not replace a sooner one.
    host.wakeAfter(20000);
    EXPECT_LE(host.millisUntilWake(), 5000);
    // A sooner one does.
    host.wakeAfter(3000);
    left = host.millisUntilWake();
    EXPECT_GT(left, 2000);
    EXPECT_LE(left, 3000);
    // Negative delays mean 10 seconds, which is not sooner.
    host.wakeAfter(-1);
    EXPECT_LE(host.millisUntilWake(), 3000);
}

TEST(HostWake, DeadlineFiresAndClears) {
    VmHost host;
    EXPECT_FALSE(host.isPending());
    host.wakeAfter(0);   // at once, without the timer
    EXPECT_TRUE(host.takePending());
    EXPECT_EQ(host.millisUntilWake(), -1);

    int64_t start = platform::monotonicMillis();
    host.wakeAfter(30);
    while (!host.isPending() && platform::monotonicMillis() - start < 5000) platform::sleepMillis(1);
    EXPECT_TRUE(host.takePending());
    EXPECT_GE(platform::monotonicMillis() - start, 30);
    // The fired deadline is gone; a new request arms the timer again.
    EXPECT_EQ(host.millisUntilWake(), -1);
    host.wakeAfter(10000);
    EXPECT_GT(host.millisUntilWake(), 9000);
}

TEST(HostWake, NegativeDelayArmsTenSeconds) {
    VmHost host;
    host.wakeAfter(-7);
    int64_t left = host.millisUntilWake();
    EXPECT_GT(left, 9000);
    EXPECT_LE(left, 10000);
}

}  // namespace
}  // namespace kiv
