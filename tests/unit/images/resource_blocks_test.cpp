// Resource blocks appended to a program file: framing, stop rules, order.
#include <gtest/gtest.h>

#include "classpath/image_writer.h"
#include "classpath/module_resource.h"
#include "classpath/resource_blocks.h"
#include "tests/unit/images/image_fixtures.h"

namespace kiv {
namespace {

using testing::bytesOf;
using testing::makeImage;
using testing::TempDirectory;

// Appends a block holding the given (key, data) entries.
void addBlock(std::vector<uint8_t>* file, const std::vector<std::pair<std::string, std::string>>& entries) {
    // ASSERT_TRUE inside a void helper returns only from this helper, so the calling test keeps
    // running after a failed append; the error text filled in by appendResourceBlock is printed
    // with the failure.
    std::string error;
    ASSERT_TRUE(appendResourceBlock(file, makeImage(entries), &error)) << error;
}

// Puts the most significant byte first, so 9 becomes 00 00 00 09, the order in which the frame
// markers are read back with readBigEndian32.
void putBigEndian32(std::vector<uint8_t>* file, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) file->push_back(uint8_t(value >> shift));
}

// Copies exactly size() bytes, so the comparison needs no terminator and embedded zero bytes are
// kept.
std::string text(const ModuleResourceRef& resource) {
    return std::string(reinterpret_cast<const char*>(resource->data()), resource->size());
}

// Each test gets its own scratch directory, while the file chosen with useResourceBlocksFromFile
// is shared by every lookup in the process.
class ResourceBlocksTest : public ::testing::Test {
protected:
    // Makes `bytes` the program file for the resource lookups.
    void useProgram(const std::vector<uint8_t>& bytes) {
        dir_.write("program", bytes);
        useResourceBlocksFromFile(dir_.file("program"));
    }
    // Points the lookups at a name that is never written, which leaves no blocks, so nothing found
    // in one test is seen by the next.
    void TearDown() override { useResourceBlocksFromFile(dir_.file("none")); }

    TempDirectory dir_;
};

// The key is type, a slash, then name, with only a to z raised; bytes above 0x7F are copied
// unchanged, so the é stays as it is and only z becomes Z.
TEST(ResourceBlockKey, UpperCasesOnlyAsciiLetters) {
    EXPECT_EQ(resourceBlockKey("KivFile", "kiv-application.kiv"), "KIVFILE/KIV-APPLICATION.KIV");
    EXPECT_EQ(resourceBlockKey("Text", "CommandLine"), "TEXT/COMMANDLINE");
    EXPECT_EQ(resourceBlockKey("t", "\xc3\xa9z_1"), "T/\xc3\xa9Z_1");   // UTF-8 bytes kept
}

TEST(ResourceBlockFraming, LeadingMarkerPaddingAndTrailingMarker) {
    // Program lengths 0..3 mod 4 give every amount of padding.
    for (size_t programLength = 100; programLength < 104; ++programLength) {
        SCOPED_TRACE(programLength);
        std::vector<uint8_t> file(programLength, 0xAA);
        auto container = makeImage({{"A/B", "data"}});
        std::string error;
        ASSERT_TRUE(appendResourceBlock(&file, container, &error));
        // The data starts after the 4-byte leading marker, rounded up to a multiple of 4; for
        // length 101 it is (101 + 7) / 4 * 4 = 108, so the marker fills 101..104 and three padding
        // bytes follow.
        size_t dataStart = (programLength + 4 + 3) / 4 * 4;
        // Both markers hold the same value D, the whole appended length from the leading marker
        // through the trailing one.
        uint32_t frame = uint32_t(file.size() - programLength);
        EXPECT_EQ(readBigEndian32(&file[programLength]), frame);
        EXPECT_EQ(readBigEndian32(&file[file.size() - 4]), frame);
        // Nothing follows the data but the trailing marker, so the padding comes only before the
        // data.
        EXPECT_EQ(file.size(), dataStart + container.size() + 4);
        EXPECT_TRUE(std::equal(container.begin(), container.end(), file.begin() + std::ptrdiff_t(dataStart)));
    }
}

// The block appended last sits nearer the end of the file and is searched first, so its entries
// win single lookups and come first in multi-result lookups.
TEST_F(ResourceBlocksTest, BlockNearerTheEndIsFoundFirst) {
    // The literal is split so that the following E, a hex digit, is not taken into the \x7F
    // escape.
    std::vector<uint8_t> file = bytesOf("\x7F" "ELF program bytes");
    addBlock(&file, {{"TEXT/COMMANDLINE", "older"}, {"ZIPFILE/KIV-RESOURCES.ZIP", "zip-1"}});
    addBlock(&file, {{"KIVFILE/KIV-APPLICATION.KIV", "app"}, {"TEXT/COMMANDLINE", "newer"},
                     {"ZIPFILE/KIV-RESOURCES.ZIP", "zip-2"}});
    useProgram(file);
    ASSERT_EQ(programResourceBlocks().size(), 2u);

    // The name and type are turned into a key the same way, so "CommandLine" and "Text" match the
    // stored "TEXT/COMMANDLINE".
    ModuleResourceRef line = findResource(ResourceModule::PROGRAM, "CommandLine", "Text");
    ASSERT_TRUE(line);
    EXPECT_EQ(text(line), "newer");

    std::vector<ModuleResourceRef> archives;
    EXPECT_EQ(findResources(ResourceModule::PROGRAM, "kiv-resources.zip", "ZIPFILE", &archives), 2);
    // The HOST lookup finds the same two archives and appends them to the vector without clearing
    // it, giving four entries, nearest first in each pair.
    EXPECT_EQ(findResources(ResourceModule::HOST, "kiv-resources.zip", "ZIPFILE", &archives), 2);
    ASSERT_EQ(archives.size(), 4u);
    EXPECT_EQ(text(archives[0]), "zip-2");
    EXPECT_EQ(text(archives[1]), "zip-1");

    ModuleResourceRef app = findProgramResource("kiv-application.kiv", "KivFile");
    ASSERT_TRUE(app);
    EXPECT_EQ(text(app), "app");
    EXPECT_FALSE(findResource(ResourceModule::HOST, "absent", "Text"));
}

TEST_F(ResourceBlocksTest, StopRulesKeepTheBlocksFoundBefore) {
    struct Case {
        const char* what;
        std::vector<uint8_t> tail;   // bytes after a valid block
        size_t expectedBlocks;
    };
    // D = 8 leaves room for the two markers only; the search meets it first, at the end of the
    // file, and stops before the valid block behind it.
    std::vector<uint8_t> eightFrame = {0, 0, 0, 8, 0, 0, 0, 8};   // a block with no data
    std::vector<uint8_t> topBit = {0x80, 0, 0, 0x10};
    std::vector<uint8_t> tooLong = {0, 0x10, 0, 0};
    // The trailing marker says 12, so the leading marker is read 12 bytes before the end, at the
    // start of this tail, where it holds 13; the mismatch ends the search.
    std::vector<uint8_t> leadingMismatch = {0, 0, 0, 13, 1, 2, 3, 4, 0, 0, 0, 12};
    const Case cases[] = {
        {"no tail: the block is found", {}, 1},
        {"D = 8 ends the search before the valid block", eightFrame, 0},
        {"top bit set", topBit, 0},
        {"D beyond the start of the file", tooLong, 0},
        {"leading marker differs from the trailing one", leadingMismatch, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 37 bytes plus the 4-byte marker is 41, so the block needs three padding bytes before its
        // data at 44.
        std::vector<uint8_t> file(37, 0x55);
        addBlock(&file, {{"T/N", "x"}});
        file.insert(file.end(), c.tail.begin(), c.tail.end());
        useProgram(file);
        EXPECT_EQ(programResourceBlocks().size(), c.expectedBlocks);
        // A lookup succeeds exactly when the valid block was kept.
        EXPECT_EQ(bool(findResource(ResourceModule::PROGRAM, "N", "T")), c.expectedBlocks == 1);
    }
}

TEST_F(ResourceBlocksTest, FilesWithoutBlocksOrTooShortHaveNone) {
    // Files under 8 bytes cannot hold both markers; the all-zero ones of 8 and 64 bytes end in a
    // marker of 0, which is less than the 8 bytes a frame needs.
    for (size_t length : {0, 3, 7, 8, 64}) {
        SCOPED_TRACE(length);
        useProgram(std::vector<uint8_t>(length, 0));
        EXPECT_TRUE(programResourceBlocks().empty());
        std::vector<ModuleResourceRef> results;
        EXPECT_EQ(findResources(ResourceModule::PROGRAM, "CommandLine", "Text", &results), 0);
    }
    // A missing file also gives an empty list, with no error.
    useResourceBlocksFromFile(dir_.file("missing"));
    EXPECT_TRUE(programResourceBlocks().empty());
}

// With a lead of 1 and D = 9 the data would start at (1 + 7) / 4 * 4 = 8, while the trailing
// marker is at 1 + 9 - 4 = 6, so no data fits; with a lead of 0 the data starts at 4 and holds one
// byte.
TEST_F(ResourceBlocksTest, MinimalFramesWithoutRoomForDataAreNotBlocks) {
    // D = 9..11: the data would start at or after the trailing marker for some
    // start offsets; such a frame ends the search instead of making a block.
    for (uint32_t frame = 9; frame <= 11; ++frame) {
        for (size_t lead = 0; lead < 4; ++lead) {
            std::vector<uint8_t> file(lead, 0);
            putBigEndian32(&file, frame);
            // Zeros up to lead + D - 4 put the trailing marker at the end, so the file is exactly
            // lead + D bytes and the leading marker sits at offset lead.
            file.resize(lead + frame - 4, 0);
            putBigEndian32(&file, frame);
            useProgram(file);
            // Only the blocks that are kept are checked: each must hold at least one data byte.
            for (const ResourceBlock& block : programResourceBlocks()) EXPECT_GT(block.length(), 0u);
        }
    }
}

TEST_F(ResourceBlocksTest, ResourcesOutliveTheirLookupReferences) {
    std::vector<uint8_t> file(10, 1);
    addBlock(&file, {{"T/N", "kept"}});
    useProgram(file);
    // The lowercase name and type are raised to the key "T/N".
    ModuleResourceRef first = findResource(ResourceModule::PROGRAM, "n", "t");
    ASSERT_TRUE(first);
    ModuleResourceRef copy = first;   // two references to one resource
    first = ModuleResourceRef();
    EXPECT_EQ(text(copy), "kept");
    // This resource gives no stream; its bytes are reached through data() and size().
    EXPECT_EQ(copy->openStream(), nullptr);
}

}  // namespace
}  // namespace kiv
