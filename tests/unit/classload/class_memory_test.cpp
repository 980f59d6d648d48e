// ClassMemory: zeroed, aligned blocks from reserved regions, never given back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "classload/class_memory.h"

namespace kiv {
namespace {

TEST(ClassMemory, BlocksAreZeroedAlignedAndDisjoint) {
    ASSERT_TRUE(createClassMemory(1 << 20));
    uint64_t before = classMemoryHandedOut();
    auto* a = static_cast<uint8_t*>(allocateClassMemory(1));
    auto* b = static_cast<uint8_t*>(allocateClassMemory(6));
    auto* c = static_cast<uint8_t*>(allocateClassMemory(0));
    ASSERT_TRUE(a && b && c);
    for (uint8_t* p : {a, b, c}) EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 4, 0u);
    // Sizes round up to 4 (at least 4), so each block starts after the previous one's rounded end.
    EXPECT_GE(classMemoryHandedOut() - before, 4u + 8u + 4u);
    if (b > a) {
        EXPECT_GE(b - a, 4);
    }
    if (c > b) {
        EXPECT_GE(c - b, 8);
    }
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b[i], 0);
    std::memset(a, 0xFF, 4);
    std::memset(b, 0xFF, 8);
    EXPECT_EQ(c[0], 0);
}

TEST(ClassMemory, RecordsAreEightAlignedAfterOddWords) {
    ASSERT_TRUE(createClassMemory(1 << 20));
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(allocateClassMemory(4), nullptr);
        void* record = allocateClassRecord(24);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(record) % 8, 0u);
    }
}

TEST(ClassMemory, BlocksLargerThanARegionGetARegionOfTheirOwn) {
    ASSERT_TRUE(createClassMemory(1 << 20));
    const size_t big = (3u << 20) + 12;
    uint64_t before = classMemoryHandedOut();
    auto* p = static_cast<uint8_t*>(allocateClassMemory(big));
    ASSERT_NE(p, nullptr);
    std::memset(p, 0x5A, big);   // every byte committed and writable
    EXPECT_GE(classMemoryHandedOut() - before, big);
    auto* after = static_cast<uint8_t*>(allocateClassMemory(16));
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after >= p + big || after + 16 <= p);
}

TEST(ClassMemory, RewindTakesBackBlocksAndLaterRegions) {
    ASSERT_TRUE(createClassMemory(1 << 20));
    ClassMemoryMark mark = markClassMemory();
    uint64_t before = classMemoryHandedOut();
    auto* first = static_cast<uint8_t*>(allocateClassMemory(64));
    ASSERT_NE(first, nullptr);
    std::memset(first, 0xAB, 64);
    // A block larger than a region starts a new one, which the rewind releases.
    auto* big = static_cast<uint8_t*>(allocateClassMemory((2u << 20) + 4));
    ASSERT_NE(big, nullptr);
    rewindClassMemory(mark);
    EXPECT_EQ(classMemoryHandedOut(), before);
    // The sequence continues from the mark: the same block again, zeroed.
    auto* again = static_cast<uint8_t*>(allocateClassMemory(64));
    EXPECT_EQ(again, first);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(again[i], 0) << i;
    // Rewinding within the region only moves the bump pointer back.
    ClassMemoryMark inner = markClassMemory();
    auto* next = allocateClassMemory(8);
    rewindClassMemory(inner);
    EXPECT_EQ(allocateClassMemory(8), next);
}

}  // namespace
}  // namespace kiv
