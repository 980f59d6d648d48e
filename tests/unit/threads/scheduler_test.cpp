// Choosing the threads of a scheduling round.
#include <gtest/gtest.h>

#include <vector>

#include "engine/vm_thread.h"
#include "threads/scheduler.h"

namespace kiv {
namespace {

// Starting fields of one thread; a wakeTime of -1 means no timed wake-up.
struct Setup {
    bool alive;
    bool wakeRequested;
    int64_t wakeTime;
};

// A case's threads are chained through next in list order; runnable holds the expected runnableNow
// of each thread, and result the expected return of markRunnableThreads.
struct Case {
    const char* what;
    std::vector<Setup> threads;
    int64_t now;
    std::vector<bool> runnable;
    int64_t result;
};

// A live thread is marked when wakeRequested is set or wakeTime <= now. The result is 0 when any
// thread is marked, otherwise the smallest wakeTime - now among live threads (130 and 105 at now
// 100 give 5), or SCHEDULER_IDLE_MILLIS when nothing waits; dead threads are ignored even with a
// wake-up requested.
TEST(Scheduler, MarksThreadsWhoseWakeUpCame) {
    const Case cases[] = {
        {"nothing to do: one day", {{true, false, -1}, {false, true, 5}}, 100, {false, false}, SCHEDULER_IDLE_MILLIS},
        {"requested wake-up", {{true, true, -1}, {true, false, -1}}, 100, {true, false}, 0},
        {"wake time reached, exactly and past", {{true, false, 100}, {true, false, 40}, {true, false, 101}}, 100,
         {true, true, false}, 0},
        {"earliest remaining time", {{true, false, 130}, {true, false, 105}, {true, false, -1}}, 100,
         {false, false, false}, 5},
        {"dead records are skipped", {{false, false, 50}, {true, false, 400}}, 100, {false, false}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<VmThread> threads(c.threads.size());
        for (size_t i = 0; i < threads.size(); ++i) {
            threads[i].alive = c.threads[i].alive;
            threads[i].wakeRequested = c.threads[i].wakeRequested;
            threads[i].wakeTime = c.threads[i].wakeTime;
            // The vector is never resized after this, so the next pointers into it stay valid.
            threads[i].next = i + 1 < threads.size() ? &threads[i + 1] : nullptr;
        }
        EXPECT_EQ(markRunnableThreads(&threads[0], c.now), c.result);
        for (size_t i = 0; i < threads.size(); ++i) {
            EXPECT_EQ(threads[i].runnableNow != 0, c.runnable[i]) << "thread " << i;
            if (c.runnable[i]) {
                EXPECT_EQ(threads[i].wakeRequested, 0);
                EXPECT_EQ(threads[i].wakeTime, -1);
            } else {
                // An unmarked thread keeps its wakeTime.
                EXPECT_EQ(threads[i].wakeTime, c.threads[i].wakeTime);
            }
        }
    }
}

}  // namespace
}  // namespace kiv
