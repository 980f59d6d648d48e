// FileStream over real files: modes, positions, lengths, skip, mark/reset,
// closing, and the errors each failure leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "io/file_stream.h"
#include "tests/unit/classpath/temp_dir.h"

namespace kiv {
namespace {

// Owns the one reference of a stream opened for a test.
struct Opened {
    FileStream* stream;
    explicit Opened(FileStream* s) : stream(s) {}
    // Closes while the reference still holds the stream, and only then drops it.
    ~Opened() {
        if (stream) {
            closeOnce(stream);
            dropPeerReference(stream);
        }
    }
    FileStream* operator->() const { return stream; }
};

std::vector<uint8_t> bytes(size_t count) {
    std::vector<uint8_t> out(count);
    // Byte i holds i mod 256, so every position's value is known; index 9999 holds 15.
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<uint8_t>(i);
    return out;
}

TEST(FileStreamTest, ModesGuardReadsAndWrites) {
    test::TempDir dir;
    std::string path = dir.write("data", bytes(4));
    uint8_t b[4] = {};
    {
        Opened r(openFileStream(path, "r", nullptr));
        ASSERT_TRUE(r.stream);
        EXPECT_FALSE(r->writeGuarded(b, 1));
        EXPECT_EQ(r->lastError(), "Cannot write to this Stream.");
        EXPECT_EQ(r->readGuarded(b, 4), 4);
        EXPECT_EQ(b[3], 3);
        // All four bytes were read, so the next read reports the end with -1 instead of 0.
        EXPECT_EQ(r->readGuarded(b, 4), -1);   // end of file
    }
    {
        Opened w(openFileStream(path, "w", nullptr));
        ASSERT_TRUE(w.stream);
        // A refused read returns 0 and sets the error text, unlike the -1 for end of file.
        EXPECT_EQ(w->readGuarded(b, 1), 0);
        EXPECT_EQ(w->lastError(), "Cannot read from this Stream.");
        EXPECT_EQ(w->length(), -1);   // length needs a readable stream
        EXPECT_TRUE(w->writeGuarded("xy", 2));   // writes over the start, no truncation
    }
    // Opened after the "w" stream has closed: a length of 4 shows that "w" did not truncate, and
    // the first two bytes are the ones it wrote.
    Opened rw(openFileStream(path, "rw", nullptr));
    ASSERT_TRUE(rw.stream);
    EXPECT_EQ(rw->length(), 4);
    EXPECT_EQ(rw->readGuarded(b, 4), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(b), 2), "xy");
}

TEST(FileStreamTest, OpenFailuresExplainThemselves) {
    test::TempDir dir;
    std::string error;
    // Failures return nullptr and leave the system's error message in the given string.
    EXPECT_EQ(openFileStream(dir.path() + "/missing", "r", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error, "Cannot open!");   // the OS message, not the fallback
    EXPECT_EQ(openFileStream(dir.path() + "/x", "a", &error), nullptr);
    EXPECT_EQ(error, "Illegal open mode.");
    EXPECT_EQ(openFileStream(dir.path(), "r", &error), nullptr);   // a directory is no stream

    // "rw" creates a missing file.
    Opened created(openFileStream(dir.path() + "/new", "rw", &error));
    ASSERT_TRUE(created.stream);
    EXPECT_EQ(created->length(), 0);
    // A second open on a stream that is already open is refused, and the stream stays usable.
    EXPECT_FALSE(created->open(dir.path() + "/new", RandomAccessStream::READ));
    EXPECT_EQ(created->lastError(), "Already opened.");
}

TEST(FileStreamTest, SetLengthKeepsOrMovesThePosition) {
    struct Case {
        int64_t position, newLength, expectedPosition;
    };
    // Shrinking below the position moves it to the new end (50 to 10); growing or keeping the
    // length keeps the position.
    const Case cases[] = {{50, 10, 10}, {50, 200, 50}, {0, 0, 0}, {100, 100, 100}};
    for (const Case& c : cases) {
        test::TempDir dir;
        Opened s(openFileStream(dir.write("f", bytes(100)), "rw", nullptr));
        ASSERT_TRUE(s->setPosition(c.position));
        ASSERT_TRUE(s->setLength(c.newLength));
        EXPECT_EQ(s->length(), c.newLength) << c.position << " " << c.newLength;
        EXPECT_EQ(s->getPosition(), c.expectedPosition) << c.position << " " << c.newLength;
    }
}

TEST(FileStreamTest, SkipStopsAtTheEnd) {
    struct Case {
        int64_t position, count, skipped;
    };
    // A skip stops at the end: from 90 of 100, a skip of 1000 moves 10; at the end it moves 0.
    const Case cases[] = {{90, 1000, 10}, {100, 5, 0}, {0, 5, 5}, {10, 0, 0}};
    test::TempDir dir;
    Opened s(openFileStream(dir.write("f", bytes(100)), "r", nullptr));
    for (const Case& c : cases) {
        ASSERT_TRUE(s->setPosition(c.position));
        EXPECT_EQ(s->skip(c.count), c.skipped) << c.position << " " << c.count;
        EXPECT_EQ(s->getPosition(), c.position + c.skipped);
    }
}

// A mark allows a reset only while no more than its limit has been read since, and a reset uses
// the mark up.
TEST(FileStreamTest, ResetReturnsToTheMarkOnlyWithinItsLimit) {
    test::TempDir dir;
    Opened s(openFileStream(dir.write("f", bytes(100)), "r", nullptr));
    uint8_t b[10];
    EXPECT_FALSE(s->reset());   // no mark yet
    ASSERT_TRUE(s->setPosition(20));
    ASSERT_TRUE(s->mark(5));
    ASSERT_EQ(readFully(s.stream, b, 3), 3);
    EXPECT_TRUE(s->reset());
    EXPECT_EQ(s->getPosition(), 20);
    EXPECT_FALSE(s->reset());   // the mark is used up

    ASSERT_TRUE(s->mark(5));
    ASSERT_EQ(readFully(s.stream, b, 10), 10);
    // Ten bytes passed the limit of 5, so the reset fails and the position stays at 20 + 10.
    EXPECT_FALSE(s->reset());
    EXPECT_EQ(s->getPosition(), 30);
}

TEST(FileStreamTest, ClosingTwiceIsHarmlessAndLaterUseFails) {
    test::TempDir dir;
    FileStream* s = openFileStream(dir.write("f", bytes(3)), "rw", nullptr);
    ASSERT_TRUE(s);
    // waitClosed gives 0 while the stream is open and 1 once it is closed.
    EXPECT_EQ(waitClosed(s, 0), 0);
    EXPECT_TRUE(closeOnce(s));
    EXPECT_TRUE(closeOnce(s));
    EXPECT_EQ(waitClosed(s, -1), 1);
    uint8_t b[3];
    EXPECT_EQ(s->readGuarded(b, 3), 0);
    EXPECT_EQ(s->lastError(), "Stream is closed.");
    EXPECT_FALSE(s->writeGuarded(b, 3));
    EXPECT_EQ(s->lastError(), "Stream is closed.");
    // Only the creator's one reference is dropped here, since no Opened owns this stream.
    dropPeerReference(s);
}

TEST(FileStreamTest, ReadAtAndReadAllSeeTheWholeFile) {
    test::TempDir dir;
    Opened s(openFileStream(dir.write("f", bytes(10000)), "r", nullptr));
    uint8_t b[4];
    // Two bytes remain after 9998, so the count is 2 and b[1] holds 9999 mod 256.
    EXPECT_EQ(readAt(s.stream, 9998, b, 4), 2);   // only two bytes left
    EXPECT_EQ(b[1], static_cast<uint8_t>(9999));
    ASSERT_TRUE(s->setPosition(0));
    std::string all;
    EXPECT_EQ(readAll(s.stream, &all, 0), 10000);
    EXPECT_EQ(static_cast<uint8_t>(all[5000]), static_cast<uint8_t>(5000));
}

}  // namespace
}  // namespace kiv
