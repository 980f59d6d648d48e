// The 64-bit slot helpers and the double word order.
#include <gtest/gtest.h>

#include "engine/slot.h"

namespace kiv {
namespace {

TEST(Slots, LongsKeepTheLowWordInTheLowerSlot) {
    Slot s[2];
    storeLong(s, 0x0000000100000002LL);
    EXPECT_EQ(s[0], 2u);
    EXPECT_EQ(s[1], 1u);
    EXPECT_EQ(loadLong(s), 0x0000000100000002LL);
    storeLong(s, -1);
    EXPECT_EQ(loadLong(s), -1);
}

TEST(Slots, DoublesFollowTheWordOrder) {
    Slot s[2];
    int saved = doubleWordOrder;
    for (int order : {0, 1}) {
        doubleWordOrder = order;
        storeDouble(s, 1.0);   // bits 0x3FF00000_00000000
        EXPECT_EQ(s[order ? 0 : 1], 0x3FF00000u) << "order " << order;
        EXPECT_EQ(s[order ? 1 : 0], 0u);
        EXPECT_EQ(loadDouble(s), 1.0);
        storeDouble(s, -2.5e-300);
        EXPECT_EQ(loadDouble(s), -2.5e-300);
    }
    doubleWordOrder = saved;
    EXPECT_EQ(slotToFloat(floatToSlot(-1.5f)), -1.5f);
    EXPECT_EQ(floatToSlot(1.0f), 0x3F800000u);
}

}  // namespace
}  // namespace kiv
