// The record database's compact integer encoding, recorder replay, ranges
// and index adjustment, against the encoding table and worked cases.
#include <gtest/gtest.h>

#include <vector>

#include "database/compact_ints.h"
#include "database/index_lists.h"

namespace kiv::database {
namespace {

// Encodes one value into a fresh buffer.
std::vector<uint8_t> encode(int32_t v) {
    std::vector<uint8_t> out;
    appendCompactInt(out, v);
    return out;
}

// Each value is encoded and decoded back; the cases sit on both sides of each change in length,
// for example 63 taking one byte and 64 two, while -1 takes one byte and -2 five.
TEST(CompactInts, EachFormAtItsBoundaries) {
    struct Case {
        int32_t value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {0, {0x00}},
        {63, {0x3F}},
        {64, {0x40, 0x40}},
        {0x3FFF, {0x7F, 0xFF}},
        {0x4000, {0x80, 0x40, 0x00}},
        {0x3FFFFF, {0xBF, 0xFF, 0xFF}},
        {0x400000, {0xC0, 0x40, 0x00, 0x00}},
        {0x1FFFFFFF, {0xDF, 0xFF, 0xFF, 0xFF}},
        {0x20000000, {0xE0, 0x20, 0x00, 0x00, 0x00}},
        {INT32_MAX, {0xE0, 0x7F, 0xFF, 0xFF, 0xFF}},
        {-1, {0xFF}},
        {-2, {0xE0, 0xFF, 0xFF, 0xFF, 0xFE}},
        {INT32_MIN, {0xE0, 0x80, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encode(c.value), c.bytes) << c.value;
        size_t pos = 0;
        // Preset so that a decode which writes nothing would show.
        int32_t back = 12345;
        ASSERT_TRUE(readCompactInt(c.bytes.data(), c.bytes.size(), &pos, &back)) << c.value;
        EXPECT_EQ(back, c.value);
        // Decoding must consume exactly the bytes of the one value.
        EXPECT_EQ(pos, c.bytes.size());
    }
}

TEST(CompactInts, ShortInputConsumesNothing) {
    // Each input begins a form from the table above but stops one byte short: 0x40 begins a
    // two-byte form, 0x80 a three-byte one, 0xC0 four and 0xE0 five.
    for (std::vector<uint8_t> cut : {std::vector<uint8_t>{0x40}, {0x80, 0x01}, {0xC0, 0, 0}, {0xE0, 0, 0, 0}}) {
        size_t pos = 0;
        int32_t v = 7;
        EXPECT_FALSE(readCompactInt(cut.data(), cut.size(), &pos, &v));
        // A failed read leaves both the position and the output untouched.
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(v, 7);
    }
}

// Builds a list whose length matches its data exactly.
IntList listOf(std::vector<int32_t> values) {
    IntList list;
    list.length = static_cast<int32_t>(values.size());
    list.data = values;
    return list;
}

// Only the first length entries count; data may hold spare room beyond them.
std::vector<int32_t> contents(const IntList& list) {
    return std::vector<int32_t>(list.data.begin(), list.data.begin() + list.length);
}

// A recorder stream: the list [5, 6] and then one change record.
std::vector<uint8_t> recorder(std::vector<int32_t> change) {
    std::vector<uint8_t> out;
    const int32_t initial[] = {5, 6};
    // Writes the list count and its values in compact form; the three change ints follow.
    encodeList(initial, 2, out);
    for (int32_t v : change) appendCompactInt(out, v);
    return out;
}

// Each change is three ints: an index to remove or -1, an index to insert at or -1, and the value;
// equal indexes replace in place. For example, {0, 1, 9} on [5, 6] removes 5, giving [6], then
// inserts 9 at 1, giving [6, 9].
TEST(Recorder, ChangeRecords) {
    struct Case {
        std::vector<int32_t> change;
        std::vector<int32_t> expected;
    } cases[] = {
        {{-1, 0, 7}, {7, 5, 6}},   // insert at the front
        {{-1, 2, 7}, {5, 6, 7}},   // insert at the end
        {{-1, 3, 7}, {5, 6}},      // insert past the end: ignored
        {{1, -1, 0}, {5}},         // delete
        {{0, 1, 9}, {6, 9}},       // move
        {{1, 1, 4}, {5, 4}},       // replace
        {{2, 2, 4}, {5, 6}},       // replace outside: ignored
        {{9, 0, 3}, {3, 5, 6}},    // remove outside the list, then insert
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = recorder(c.change);
        IntList list;
        EXPECT_TRUE(replayRecorder(bytes.data(), bytes.size(), list));
        EXPECT_EQ(contents(list), c.expected) << c.change[0] << "," << c.change[1];
    }
}

TEST(Recorder, EmptyListAndCutStreams) {
    std::vector<uint8_t> empty;
    encodeList(nullptr, 0, empty);
    // An empty list encodes as a single zero count.
    EXPECT_EQ(empty, std::vector<uint8_t>{0});
    IntList list = listOf({1, 2, 3});
    // Replay replaces whatever the list held before.
    EXPECT_TRUE(replayRecorder(empty.data(), empty.size(), list));
    EXPECT_EQ(list.length, 0);

    // Cut inside a change record: the list keeps what was replayed.
    std::vector<uint8_t> cut = recorder({-1, 0, 7});
    // 0x40 opens a two-byte form with nothing after it, so the next change record is cut.
    cut.push_back(0x40);
    EXPECT_FALSE(replayRecorder(cut.data(), cut.size(), list));
    EXPECT_EQ(contents(list), (std::vector<int32_t>{7, 5, 6}));

    // A count far beyond the bytes present allocates nothing huge.
    std::vector<uint8_t> huge;
    // Claims INT32_MAX values but supplies one; replay must fail without sizing data to the
    // claimed count.
    appendCompactInt(huge, INT32_MAX);
    appendCompactInt(huge, 4);
    EXPECT_FALSE(replayRecorder(huge.data(), huge.size(), list));
    EXPECT_LE(list.data.size(), 16u);
}

TEST(IntListGrowth, FollowsTheLibraryRule) {
    IntList list = listOf({1, 2, 3});
    list.growSize = 0;
    // The gap opened at index 0 moves 1, 2, 3 up by one.
    list.grow(1, 0);   // too small: 3 + max(1, 3 + 1) ints
    EXPECT_EQ(list.data.size(), 7u);
    EXPECT_EQ(list.length, 4);
    EXPECT_EQ(std::vector<int32_t>(list.data.begin() + 1, list.data.begin() + 4), (std::vector<int32_t>{1, 2, 3}));
    // Length 4 plus 3 is exactly the 7 slots already there.
    list.grow(3, -1);   // fits: no new data
    EXPECT_EQ(list.data.size(), 7u);
    list.growSize = 10;
    list.grow(1, -1);   // 7 + max(1, 10)
    EXPECT_EQ(list.data.size(), 17u);
}

// Output is pairs of start index and run length: 3, 4, 5 gives (3, 3) and 9, 10 gives (9, 2).
TEST(Ranges, RunsOfConsecutiveIndexes) {
    std::vector<int32_t> out;
    const int32_t a[] = {3, 4, 5, 9, 10};
    appendRanges(a, 5, out);
    EXPECT_EQ(out, (std::vector<int32_t>{3, 3, 9, 2}));
    out.clear();
    const int32_t b[] = {7};
    appendRanges(b, 1, out);
    EXPECT_EQ(out, (std::vector<int32_t>{7, 1}));
    out.clear();
    // A count of zero appends nothing.
    appendRanges(b, 0, out);
    EXPECT_TRUE(out.empty());
}

// Each case rewrites the entries {1, 4, 6} for one change from an index to an index, -1 meaning
// none, and gives the position of an entry naming a deleted index, else -1.
TEST(Adjust, DeleteInsertMove) {
    struct Case {
        int32_t from, to;
        std::vector<int32_t> expected;
        int32_t result;
    } cases[] = {
        {4, -1, {1, 4, 5}, 1},
        {-1, 4, {1, 5, 7}, -1},
        {6, 2, {1, 5, 2}, -1},
        {1, 5, {5, 3, 6}, -1},
        {4, 4, {1, 4, 6}, -1},
        {9, -1, {1, 4, 6}, -1},
    };
    // For example, moving 6 to 2 turns 6 into 2 and shifts 4 up to 5, giving {1, 5, 2}; deleting 4
    // leaves that entry, returns its position 1 and lowers 6 to 5.
    for (const Case& c : cases) {
        std::vector<int32_t> v = {1, 4, 6};
        EXPECT_EQ(adjustIndexes(v.data(), 3, c.from, c.to), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(v, c.expected) << c.from << "->" << c.to;
    }
}

}  // namespace
}  // namespace kiv::database
