// MemoryStream and SubStream: reads clamp to the block or region, a
// positioned sub-stream does not disturb other readers of its parent, and a
// sub-stream keeps its parent alive.
#include <gtest/gtest.h>

#include <string>

#include "io/memory_stream.h"
#include "io/sub_stream.h"

namespace kiv {
namespace {

TEST(MemoryStreamTest, ReadsCopyAndStopAtTheEnd) {
    const uint8_t data[] = {1, 2, 3, 4, 5};
    // The stream is reference counted; the creator's reference is dropped at the end instead of
    // being deleted.
    auto* s = new MemoryStream(data, 5);
    uint8_t b[8] = {};
    // A read of zero bytes reports -1, the same as the end.
    EXPECT_EQ(s->read(b, 0), -1);
    EXPECT_EQ(s->read(b, 3), 3);
    // Only two bytes remain, so 4 and 5 land at the start of b and b[1] is 5.
    EXPECT_EQ(s->read(b, 8), 2);
    EXPECT_EQ(b[1], 5);
    EXPECT_EQ(s->read(b, 8), -1);
    EXPECT_FALSE(s->writeGuarded(b, 1));
    EXPECT_EQ(s->lastError(), "Cannot write to this Stream.");
    EXPECT_TRUE(s->setPosition(1));
    EXPECT_TRUE(s->mark(2));
    // From position 1 of 5 the skip moves 4, more than the mark's limit of 2, so the reset fails.
    EXPECT_EQ(s->skip(100), 4);
    EXPECT_FALSE(s->reset());
    dropPeerReference(s);
}

TEST(SubStreamTest, RegionsClampAndPositionTheParent) {
    auto* parent = new MemoryStream(std::string("0123456789"));
    struct Case {
        int64_t start, length;
        std::string expected;
    };
    // A length of -1 reaches the parent's end, a region past the end is cut short, and a start
    // beyond the end gives nothing.
    const Case cases[] = {{2, 3, "234"}, {7, -1, "789"}, {8, 10, "89"}, {12, 2, ""}};
    for (const Case& c : cases) {
        PlatformStream* sub = parent->subStream(c.start, c.length);
        // Moving the parent after the sub-stream was made does not change what the sub-stream
        // reads.
        ASSERT_TRUE(parent->setPosition(1));
        std::string got;
        EXPECT_EQ(readAll(sub, &got, 2), static_cast<int64_t>(c.expected.size()));
        EXPECT_EQ(got, c.expected) << c.start << " " << c.length;
        if (c.length >= 0) {
            // The reported length is the one asked for, 10 for the region at 8, even though only
            // two bytes are read.
            EXPECT_EQ(sub->length(), c.length);
        }
        dropPeerReference(sub);
    }
    dropPeerReference(parent);
}

TEST(SubStreamTest, KeepsItsParentAliveAndClosesItOnlyWhenOwning) {
    auto* parent = new MemoryStream(std::string("abcdef"));
    auto* sub = new SubStream(parent, 1, 2, true);
    // The sub-stream holds its own reference, so the parent stays readable after the creator's is
    // dropped.
    dropPeerReference(parent);   // the sub-stream's reference remains
    char b[4] = {};
    // The region ends after two bytes; b was zeroed, so the string stops after "bc".
    EXPECT_EQ(readFully(sub, b, 4), 2);
    EXPECT_EQ(std::string(b), "bc");

    closeOnce(sub);
    EXPECT_FALSE(parent->isClosed());
    dropPeerReference(sub);

    auto* owner = new MemoryStream(std::string("x"));
    auto* owning = new SubStream(owner, 0, -1, false);
    // Only with setOwnsParent does closing the sub-stream close its parent; the first sub-stream
    // left its parent open.
    owning->setOwnsParent(true);
    closeOnce(owning);
    EXPECT_TRUE(owner->isClosed());
    dropPeerReference(owning);
    dropPeerReference(owner);
}

}  // namespace
}  // namespace kiv
