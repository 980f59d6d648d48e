// The VM clock: anchored to the wall clock at first use, then advanced by the
// tick; anchored again when the tick goes back.
#include <gtest/gtest.h>

#include "threads/vm_clock.h"

namespace kiv {
namespace {

TEST(VmClock, FollowsTheTickFromAWallClockAnchor) {
    struct Step {
        int64_t tick, wall, expected;
    };
    const Step steps[] = {
        {5000, 1'700'000'000'000, 1'700'000'000'000},   // first use: the wall clock
        {5010, 1'600'000'000'000, 1'700'000'000'010},   // the wall clock moving back is ignored
        {5010, 1'800'000'000'000, 1'700'000'000'010},   // ...and so is it jumping ahead
        {7500, 0, 1'700'000'002'500},
        {100, 1'750'000'000'000, 1'750'000'000'000},    // the tick wrapped: anchored again
        {160, 0, 1'750'000'000'060},
    };
    VmClock clock;
    int wallReads = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tick);
        int64_t value = clock.read(s.tick, [&] {
            ++wallReads;
            return s.wall;
        });
        EXPECT_EQ(value, s.expected);
    }
    EXPECT_EQ(wallReads, 2);   // only for the two anchors
}

TEST(VmClock, ProcessClockNeverGoesBack) {
    int64_t last = vmClockMillis();
    for (int i = 0; i < 1000; ++i) {
        int64_t now = vmClockMillis();
        ASSERT_GE(now, last);
        last = now;
    }
}

}  // namespace
}  // namespace kiv
