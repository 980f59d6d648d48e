// The NativeRootStack: growth, order and underflow.
#include "memory_fixture.h"

namespace kiv::testing {
namespace {

using NativeRootStackTest = MemoryTest;

// Each case gives the stack a byte budget, pushes one value more than the starting capacity, then
// pops everything. Capacity is the budget divided by four, truncated: 1000 bytes gives 250 slots,
// and the 251st push doubles it to 500. A budget of 0 or 3 bytes gives 0 slots, and the first push
// jumps straight to 100.
TEST_F(NativeRootStackTest, GrowsByDoublingAndKeepsItsValues) {
    struct Case {
        int64_t bytes;
        size_t initial;
        size_t afterOneMore;
    } cases[] = {{1000, 250, 500}, {8, 2, 4}, {0, 0, 100}, {3, 0, 100}};
    for (const Case& c : cases) {
        ASSERT_TRUE(createNativeRootStack(c.bytes));
        EXPECT_EQ(nativeRootStackCapacity(), c.initial) << c.bytes;
        for (uint32_t v = 0; v <= c.initial; ++v) ASSERT_EQ(pushRoot(v * 7), 0);
        EXPECT_EQ(nativeRootStackCapacity(), c.afterOneMore) << c.bytes;
        // v counts down from initial to 0 through the post-decrement, so the values must come back
        // last pushed first.
        for (uint32_t v = static_cast<uint32_t>(c.initial) + 1; v-- > 0;) ASSERT_EQ(popRoot(), v * 7);
    }
}

TEST_F(NativeRootStackTest, ContentsListValuesBottomFirstAndPopUnderflows) {
    ASSERT_EQ(pushRoot(100001), 0);
    ASSERT_EQ(pushRoot(42), 0);
    auto contents = nativeRootStackContents();
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0], 100001u);
    EXPECT_EQ(contents[1], 42u);
    EXPECT_EQ(popRoot(), 42u);
    EXPECT_EQ(popRoot(), 100001u);
    // Popping an empty stack returns all ones rather than failing.
    EXPECT_EQ(popRoot(), static_cast<uint32_t>(-1));
    EXPECT_EQ(nativeRootStackContents().size(), 0u);
}

TEST_F(NativeRootStackTest, RootScopePopsWhatItPushed) {
    {
        // The scope pushes the value without an entry existing for it. Leaving the block pops it,
        // which the check after the block confirms.
        RootScope keep(FIRST_HANDLE);
        EXPECT_TRUE(keep.ok());
        EXPECT_EQ(nativeRootStackContents().size(), 1u);
    }
    EXPECT_EQ(nativeRootStackContents().size(), 0u);
}

}  // namespace
}  // namespace kiv::testing
