// File mapping with its fallback, whole-file and positioned reads, atomic
// writes and directory listing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include "platform/file_mapping.h"
#include "platform/files.h"
#include "tests/unit/images/image_fixtures.h"

namespace kiv::platform {
namespace {

using kiv::testing::TempDirectory;

// Byte i is (i * 7 + i / 251) mod 256. For example, byte 300 is (2100 + 1) mod 256 = 53.
std::vector<uint8_t> pattern(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + i / 251);
    return bytes;
}

// The mapped and read-in paths must yield identical bytes. Only the mapped result reports
// isMapped.
TEST(FileMapping, MappedAndReadInFilesGiveTheSameBytes) {
    TempDirectory dir;
    // Sizes around the 4096-byte read block of the fallback.
    for (size_t size : {1, 4095, 4096, 4097, 10000}) {
        SCOPED_TRACE(size);
        auto bytes = pattern(size);
        dir.write("f", bytes);
        FileError error;
        auto mapped = mapFileReadOnly(dir.file("f"), &error);
        ASSERT_NE(mapped, nullptr);
        EXPECT_TRUE(mapped->isMapped());
        ASSERT_EQ(mapped->size(), size);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), mapped->data()));
        auto readIn = readFileIntoMemory(dir.file("f"), &error);
        ASSERT_NE(readIn, nullptr);
        EXPECT_FALSE(readIn->isMapped());
        ASSERT_EQ(readIn->size(), size);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), readIn->data()));
    }
}

// An empty file is not mapped. Instead it comes back as a read-in block of size 0 whose data
// pointer is still non-null.
TEST(FileMapping, EmptyFileFallsBackToAnEmptyBlock) {
    TempDirectory dir;
    dir.write("empty", std::vector<uint8_t>{});
    FileError error;
    auto file = mapFileReadOnly(dir.file("empty"), &error);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->isMapped());
    EXPECT_EQ(file->size(), 0u);
    EXPECT_NE(file->data(), nullptr);
}

// Both paths report errno in code. A missing file gives "File could not be mapped" on both, but a
// directory read in gives "Could not read file." instead.
TEST(FileMapping, FailuresCarryTheCodeAndText) {
    TempDirectory dir;
    struct Case {
        const char* what;
        std::string path;
        bool fallbackOnly;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"missing file", dir.file("missing"), false, ENOENT, "File could not be mapped"},
        {"directory", dir.path(), false, EISDIR, "File could not be mapped"},
        {"missing file, read in", dir.file("missing"), true, ENOENT, "File could not be mapped"},
        {"directory, read in", dir.path(), true, EISDIR, "Could not read file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FileError error;
        auto file = c.fallbackOnly ? readFileIntoMemory(c.path, &error) : mapFileReadOnly(c.path, &error);
        EXPECT_EQ(file, nullptr);
        EXPECT_EQ(error.code, c.code);
        EXPECT_EQ(error.text, c.text);
    }
}

TEST(Files, ReadFileReadsAtOffsetsAndStopsAtTheEnd) {
    TempDirectory dir;
    auto bytes = pattern(5000);
    dir.write("f", bytes);
    ReadFile file;
    ASSERT_TRUE(file.open(dir.file("f")));
    EXPECT_EQ(file.size(), 5000);
    uint8_t buffer[100];
    // The request is for 100 bytes at 4950, but only 50 remain before the end of the 5000-byte
    // file. An offset past the end returns 0.
    EXPECT_EQ(file.readAt(4950, buffer, sizeof buffer), 50);
    EXPECT_TRUE(std::equal(buffer, buffer + 50, bytes.begin() + 4950));
    EXPECT_EQ(file.readAt(6000, buffer, sizeof buffer), 0);
    // After the move the source is closed. It can still be reopened, and a failed open leaves
    // errno in lastError.
    ReadFile moved = std::move(file);
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(moved.isOpen());
    EXPECT_FALSE(file.open(dir.file("missing")));
    EXPECT_EQ(file.lastError(), ENOENT);
    EXPECT_FALSE(file.open(dir.path()));   // directories are not files to read
    EXPECT_EQ(readWholeFile(dir.file("f")), bytes);
    // readWholeFile returns an empty optional, not an empty vector, for a missing file.
    EXPECT_FALSE(readWholeFile(dir.file("missing")).has_value());
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNothingOnFailure) {
    TempDirectory dir;
    std::string target = dir.file("out");
    std::string error;
    dir.write("out", "old contents that are longer");
    // Writing 3 bytes over a longer file leaves exactly "new", with none of the old tail. The
    // fourth argument controls whether the file is executable.
    ASSERT_TRUE(writeFileAtomically(target, "new", 3, false, &error)) << error;
    EXPECT_EQ(readWholeFile(target), kiv::testing::bytesOf("new"));
    EXPECT_FALSE(isExecutableFile(target));
    ASSERT_TRUE(writeFileAtomically(target, "x", 1, true, &error));
    EXPECT_TRUE(isExecutableFile(target));

    // The error text on failure includes the target path.
    EXPECT_FALSE(writeFileAtomically(dir.file("no/such/dir/out"), "x", 1, false, &error));
    EXPECT_NE(error.find("no/such/dir/out"), std::string::npos);
    // Only the target remains: no temporary file is left behind.
    EXPECT_EQ(listDirectory(dir.path()), std::vector<std::string>{"out"});
}

// listDirectory sorts by byte value, so "B.txt" (0x42) comes before "a" (0x61), which comes before
// "b.txt". Creating a directory that already exists succeeds.
TEST(Files, DirectoriesListSortedAndAreCreatedWithParents) {
    TempDirectory dir;
    std::string error;
    ASSERT_TRUE(createDirectories(dir.file("a/b/c"), &error)) << error;
    EXPECT_TRUE(directoryExists(dir.file("a/b/c")));
    EXPECT_TRUE(createDirectories(dir.file("a/b"), &error));   // already there
    dir.write("b.txt", "1");
    dir.write("B.txt", "2");
    EXPECT_EQ(listDirectory(dir.path()), (std::vector<std::string>{"B.txt", "a", "b.txt"}));
    EXPECT_TRUE(fileExists(dir.file("b.txt")));
    // fileExists is false for a directory, and directoryExists is false for a regular file.
    EXPECT_FALSE(fileExists(dir.file("a")));
    EXPECT_FALSE(directoryExists(dir.file("b.txt")));
    // A path that passes through a regular file cannot be created.
    EXPECT_FALSE(createDirectories(dir.file("b.txt/sub"), &error));
    // Listing a missing directory gives an empty optional. lastErrorText gives non-empty text for
    // an errno value.
    EXPECT_FALSE(listDirectory(dir.file("missing")).has_value());
    EXPECT_FALSE(lastErrorText(ENOENT).empty());
}

}  // namespace
}  // namespace kiv::platform
