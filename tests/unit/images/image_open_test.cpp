// Opening images from files and resources, and the search of the usual places.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "classpath/image_table.h"
#include "classpath/image_writer.h"
#include "classpath/resource_blocks.h"
#include "startup/launch_options.h"
#include "tests/unit/images/image_fixtures.h"

namespace kiv {
namespace {

using testing::makeImage;
using testing::TempDirectory;

// Checks that images open from plain files and from resource blocks appended to the program file,
// and that openImage tries its places in a fixed order. Each test starts with an empty image
// table. SetUp saves the global launch options and program location, and TearDown puts them back.
// Every test image holds one entry, "where", whose text says which copy was opened; entryText
// reads it back through findInImages, which searches every registered image, and returns
// "<absent>" when no image has the name.
std::string entryText(std::string_view name) {
    uint32_t length = 0;
    const uint8_t* data = findInImages(name, &length);
    return data ? std::string(reinterpret_cast<const char*>(data), length) : "<absent>";
}

class ImageOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing the table first keeps images left over from an earlier test out of imageCount
        // and findInImages.
        releaseAllImages();
        savedOptions_ = launchOptions();
        savedLocation_ = programLocation();
        // With no application directory set, only the test that sets one searches there.
        launchOptions().applicationDirectory.reset();
        programLocation().hostDirectory = dir_.file("host");
        // This file is never written, so no packaged image can be found unless a test installs
        // resource blocks of its own.
        useResourceBlocksFromFile(dir_.file("no-program"));
    }
    void TearDown() override {
        releaseAllImages();
        launchOptions() = savedOptions_;
        programLocation() = savedLocation_;
        useResourceBlocksFromFile(dir_.file("no-program"));
    }
    // An image whose entry "where" tells which copy was opened.
    void writeImage(const std::string& path, const std::string& where) {
        dir_.write(path, makeImage({{"where", where}}));
    }

    TempDirectory dir_;
    LaunchOptions savedOptions_;
    ProgramLocation savedLocation_;
};

TEST_F(ImageOpenTest, FileImageIsMappedAndRegistered) {
    writeImage("app.kiv", "given");
    platform::FileError error;
    // The image is mapped and also registered, so findInImages sees it at once; makeImage defaults
    // to the "Wrp1" magic, which gives format version 1.
    ASSERT_NE(openImageFile(dir_.file("app.kiv"), &error), nullptr);
    EXPECT_EQ(entryText("where"), "given");
    ASSERT_EQ(imageCount(), 1);
    EXPECT_NE(imageAt(0)->mappedFile, nullptr);
    EXPECT_EQ(currentFormatVersion(), 1);
}

TEST_F(ImageOpenTest, FileFailuresCarryTheirTexts) {
    platform::FileError error;
    EXPECT_EQ(openImageFile(dir_.file("missing.kiv"), &error), nullptr);
    EXPECT_EQ(error.text, "File could not be mapped");
    EXPECT_EQ(error.code, ENOENT);
    // Four bytes hold only a magic, so the file is refused with the same text as a missing file,
    // and nothing is registered.
    dir_.write("short.kiv", "KIV2");   // not even a header
    EXPECT_EQ(openImageFile(dir_.file("short.kiv"), &error), nullptr);
    EXPECT_EQ(error.text, "File could not be mapped");
    EXPECT_EQ(imageCount(), 0);
}

TEST_F(ImageOpenTest, SearchOrderOfThePlaces) {
    // The same base name in several places; each round removes the place that
    // won the round before, so the next one in order shows.
    writeImage("given/app.kiv", "path as given");
    writeImage("host/app.kiv", "host directory");
    writeImage("appdir/app.kiv", "application directory");
    launchOptions().applicationDirectory = dir_.file("appdir/");   // ends in "/": no second one

    struct Round {
        std::string name;
        const char* expected;
        std::string expectedPath;
    };
    std::string given = dir_.file("given/app.kiv");
    // Round one opens the path as given; round two's directory does not exist, so the base name is
    // found in the host directory; round three's bare name has no host copy left, so the
    // application directory wins.
    const Round rounds[] = {
        {given, "path as given", given},
        {dir_.file("elsewhere/app.kiv"), "host directory", dir_.file("host/app.kiv")},
        {"app.kiv", "application directory", dir_.file("appdir/app.kiv")},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        // Releasing before each open means the "where" entry can only come from this round's
        // image.
        releaseAllImages();
        std::string path = "unchanged";
        // The third argument only controls the stderr report when nothing is found.
        ASSERT_NE(openImage(round.name, &path, false), nullptr);
        EXPECT_EQ(entryText("where"), round.expected);
        EXPECT_EQ(path, round.expectedPath);
        // Deleting the winner makes the next place in the order visible in the following round.
        std::remove(round.expectedPath.c_str());
    }
}

TEST_F(ImageOpenTest, PackagedImageComesBeforeTheDirectories) {
    writeImage("host/app.kiv", "host directory");
    std::vector<uint8_t> program = testing::bytesOf("program");
    std::string error;
    auto packaged = makeImage({{"where", "resource"}});
    // The resource block is itself an image whose one entry holds the whole packaged image.
    auto block = makeImage({{"KIVFILE/APP.KIV", std::string(packaged.begin(), packaged.end())}});
    ASSERT_TRUE(appendResourceBlock(&program, block, &error));
    dir_.write("program", program);
    useResourceBlocksFromFile(dir_.file("program"));

    std::string path = "unchanged";
    // The directory does not exist and the name's case differs from the block entry, yet the
    // packaged copy is found before the existing host copy.
    ASSERT_NE(openImage("/no/such/dir/App.kiv", &path, true), nullptr);
    EXPECT_EQ(entryText("where"), "resource");
    EXPECT_EQ(path, "unchanged");   // only file images report a path
    EXPECT_NE(imageAt(0)->resource.get(), nullptr);
    EXPECT_EQ(imageAt(0)->mappedFile, nullptr);
}

// Both calls return nullptr and register nothing; only the true flag prints the "File Not Found"
// line.
TEST_F(ImageOpenTest, MissingImageIsReportedOnlyWhenAsked) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(openImage("nowhere-to-be-found.kiv", nullptr, false), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(openImage("nowhere-to-be-found.kiv", nullptr, true), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "File Not Found: nowhere-to-be-found.kiv\n");
    EXPECT_EQ(imageCount(), 0);
}

}  // namespace
}  // namespace kiv
