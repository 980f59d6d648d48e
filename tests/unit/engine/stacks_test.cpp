// Growth of thread stacks: 1000 slots at first, capacity * 4 + 1000 bytes per
// step, never beyond 25,000 slots, and only for the growable stack.
#include <gtest/gtest.h>

#include "engine/interpreter_state.h"
#include "engine/stacks.h"

namespace kiv {
namespace {

struct CurrentStackGuard {
    ThreadStack* savedCurrent = CurrentStack;
    ThreadStack* savedGrowable = GrowableStack;
    ~CurrentStackGuard() {
        CurrentStack = savedCurrent;
        GrowableStack = savedGrowable;
    }
};

TEST(Stacks, ThreadStackGrowsStepwiseAndKeepsItsSlots) {
    CurrentStackGuard guard;
    ThreadStack stack;
    ASSERT_TRUE(initThreadStack(stack, nullptr));
    EXPECT_EQ(stack.capacity, 1000u);
    stack.base[999] = 77;
    stack.top = 990;
    CurrentStack = &stack;
    GrowableStack = &stack;
    EXPECT_TRUE(ensureStackRoom(5));
    EXPECT_EQ(stack.capacity, 1000u);   // 995 < 1000: no growth
    EXPECT_TRUE(ensureStackRoom(200));
    EXPECT_EQ(stack.capacity, 1250u);   // one step: 4000 + 1000 bytes
    EXPECT_TRUE(ensureStackRoom(600));
    EXPECT_EQ(stack.capacity, 1750u);   // two more steps: 1500, then 1750 slots
    EXPECT_EQ(stack.base[999], 77u);
    EXPECT_EQ(stack.base[1100], 0u);    // new slots are zero
    releaseThreadStack(stack);
}

TEST(Stacks, GrowthStopsAtTheMaximum) {
    CurrentStackGuard guard;
    ThreadStack stack;
    ASSERT_TRUE(initThreadStack(stack, nullptr));
    CurrentStack = &stack;
    GrowableStack = &stack;
    stack.top = 24000;
    EXPECT_TRUE(ensureStackRoom(900));
    EXPECT_EQ(stack.capacity, 25000u);
    EXPECT_FALSE(ensureStackRoom(1000));   // 25000 is not below the capacity
    EXPECT_EQ(stack.capacity, 25000u);
    releaseThreadStack(stack);
}

TEST(Stacks, OnlyTheGrowableStackGrows) {
    CurrentStackGuard guard;
    ThreadStack stack;
    ASSERT_TRUE(initThreadStack(stack, nullptr));
    CurrentStack = &stack;
    GrowableStack = nullptr;
    stack.top = 900;
    EXPECT_FALSE(ensureStackRoom(200));
    EXPECT_EQ(stack.capacity, 1000u);
    releaseThreadStack(stack);
}

}  // namespace
}  // namespace kiv
