// The 64-bit slot helpers and the double word order.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/slot.h"
#include "startup/vm_entry.h"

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

TEST(Slots, DoublesFollowTheMeasuredWordOrder) {
    // The flag start-up measures names the word of 1.0's high half; the
    // slots hold that word where the flag says.
    const int order = measureDoubleWordOrder();
    EXPECT_EQ(order, NATIVE_DOUBLE_WORD_ORDER);
    Slot s[2];
    storeDouble(s, 1.0);   // bits 0x3FF00000_00000000
    EXPECT_EQ(s[order ? 0 : 1], 0x3FF00000u);
    EXPECT_EQ(s[order ? 1 : 0], 0u);
    EXPECT_EQ(loadDouble(s), 1.0);
    for (double d : {-2.5e-300, 1.7976931348623157e308, -0.0, 4.9e-324}) {
        storeDouble(s, d);
        EXPECT_EQ(loadDouble(s), d);
        EXPECT_EQ(std::signbit(loadDouble(s)), std::signbit(d));
        // A double moved slot by slot (dup2, a two-slot local) reads back the same.
        Slot copy[2] = {s[0], s[1]};
        EXPECT_EQ(loadDouble(copy), d);
    }
    EXPECT_EQ(slotToFloat(floatToSlot(-1.5f)), -1.5f);
    EXPECT_EQ(floatToSlot(1.0f), 0x3F800000u);
}

}  // namespace
}  // namespace kiv
