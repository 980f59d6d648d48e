// Address-space reservation, commitment and decommitment.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/virtual_memory.h"

namespace kiv::platform {
namespace {

TEST(VirtualMemory, ReserveCommitDecommitRecommitReadsZero) {
    const size_t unit = allocationGranularity();
    // The sizes below assume 64 KiB granularity, so the reservation spans three units.
    ASSERT_EQ(unit, 65536u);
    const size_t size = 3 * unit;
    auto* base = static_cast<uint8_t*>(reserveAddressSpace(size));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(base) % unit, 0u);

    ASSERT_TRUE(commitMemory(base, 2 * unit));
    // Freshly committed memory reads zero; the loop samples every 4096th byte.
    for (size_t i = 0; i < 2 * unit; i += 4096) EXPECT_EQ(base[i], 0);
    std::memset(base, 0xAB, 2 * unit);
    // Committing committed memory again keeps its contents.
    ASSERT_TRUE(commitMemory(base + unit, unit));
    EXPECT_EQ(base[unit + 17], 0xAB);

    // Decommitting the second unit discards its contents, so after recommitting it reads zero,
    // while the first unit keeps 0xAB.
    ASSERT_TRUE(decommitMemory(base + unit, unit));
    EXPECT_EQ(base[unit - 1], 0xAB);   // outside the decommitted range
    ASSERT_TRUE(commitMemory(base + unit, unit));
    for (size_t i = unit; i < 2 * unit; i += 1024) EXPECT_EQ(base[i], 0) << i;

    // Commit rounds an unaligned range out to whole pages.
    ASSERT_TRUE(commitMemory(base + 2 * unit + 100, 10));
    // This write works only if committing 10 bytes at offset 100 made the whole containing page
    // usable.
    base[2 * unit + 105] = 1;
    releaseAddressSpace(base, size);
}

TEST(VirtualMemory, ZeroSizedRequests) {
    // A zero-byte reservation returns nullptr while a one-byte one succeeds, and zero-length
    // commit and decommit both report success.
    EXPECT_EQ(reserveAddressSpace(0), nullptr);
    void* base = reserveAddressSpace(1);
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(commitMemory(base, 0));
    EXPECT_TRUE(decommitMemory(base, 0));
    releaseAddressSpace(base, 1);
}

}  // namespace
}  // namespace kiv::platform
