// Entry lookup in wrapper images: the comparison rules of the binary search,
// name padding and the data boundaries.
#include <gtest/gtest.h>

#include "classpath/wrapper_image.h"
#include "tests/unit/images/image_fixtures.h"

namespace kiv {
namespace {

using testing::makeImage;
using testing::makeRawImage;

struct KeyCase {
    std::string key;
    const char* expectedData;   // nullptr: not found
};

TEST(FindEntry, ComparisonRulesOverASortedImage) {
    auto bytes = makeImage({{"kiv/sys/Vm.class", "vm"},
                            {"Locale.dat", "locale"},
                            {"InstallFiles.zip", "zip"},
                            {"ab", "AB"},
                            {"kiv/busycursor.png", "png"},
                            {"z", "last"}});
    ImageView image(bytes.data(), bytes.size());
    ASSERT_TRUE(image.valid());
    const KeyCase cases[] = {
        {"Locale.dat", "locale"},
        {"Locale", nullptr},            // a proper prefix of a name sorts before it
        {"Locale.dat2", nullptr},       // longer than a name it starts with: sorts after
        {"ab", "AB"},
        {"ab.png", nullptr},            // entry "ab" is a prefix of the key
        {"a", nullptr},
        {"InstallFiles.zip", "zip"},
        {"installfiles.zip", nullptr},  // names compare with case
        {"kiv/busycursor.png", "png"},
        {"kiv/sys/Vm.class", "vm"},
        {"kiv/sys/Vm.clas", nullptr},
        {"z", "last"},                  // the last entry
        {"zz", nullptr},                // beyond the last entry
        {"", nullptr},
        {std::string("ab\0x", 4), nullptr},   // equal up to the key's NUL, then longer
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE("key: " + c.key);
        auto entry = image.find(c.key);
        if (!c.expectedData) {
            EXPECT_FALSE(entry.has_value());
            continue;
        }
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry->data), entry->length), c.expectedData);
        EXPECT_EQ(entry->name, c.key);
    }
}

TEST(FindEntry, WriterSortsUpperCaseFirstAndAlignsEveryDataStart) {
    std::vector<std::pair<std::string, std::string>> entries;
    // Name lengths 1..9 and data lengths 0..8 give every padding amount.
    for (int i = 1; i <= 9; ++i) entries.push_back({std::string(i, char('a' + i)), std::string(i - 1, 'x')});
    entries.push_back({"InstallFiles.zip", "z"});
    auto bytes = makeImage(entries);
    ImageView image(bytes.data(), bytes.size());
    ASSERT_EQ(image.entryCount(), entries.size());
    EXPECT_EQ(image.entry(0)->name, "InstallFiles.zip");
    std::string previous;
    for (uint32_t i = 0; i < image.entryCount(); ++i) {
        auto entry = image.entry(i);
        ASSERT_TRUE(entry.has_value());
        SCOPED_TRACE(std::string(entry->name));
        EXPECT_EQ((entry->data - bytes.data()) % 4, 0);
        EXPECT_LT(previous, std::string(entry->name));
        previous = entry->name;
        EXPECT_TRUE(image.find(entry->name).has_value());
    }
    // offset[0] = 8 + 4(N+1), offset[N] = image length.
    EXPECT_EQ(readBigEndian32(bytes.data() + 8), 8 + 4 * (entries.size() + 1));
    EXPECT_EQ(readBigEndian32(bytes.data() + 8 + 4 * entries.size()), bytes.size());
    auto last = image.entry(image.entryCount() - 1);
    EXPECT_EQ(last->data + last->length, bytes.data() + bytes.size());
}

TEST(FindEntry, PaddingNulsAreNotPartOfTheNameOrTheData) {
    // Stored lengths with 0 to 3 padding NULs; the reader must not assume the
    // writer's choice of padding.
    auto bytes = makeRawImage({{"a", "A-data"},
                               {std::string("b\0", 2), "B-data"},
                               {std::string("c\0\0", 3), "C-data"},
                               {std::string("d\0\0\0", 4), "D-data"}});
    ImageView image(bytes.data(), bytes.size());
    for (const char* name : {"a", "b", "c", "d"}) {
        SCOPED_TRACE(name);
        auto entry = image.find(name);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->length, 6u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry->data), entry->length),
                  std::string(1, char(name[0] - 'a' + 'A')) + "-data");
    }
}

TEST(FindEntry, NamesCompareAsZeroTerminatedTextsOverTheShorterLength) {
    // An interior NUL ends the comparison: the rest of both texts is not
    // looked at, only the lengths.
    auto bytes = makeRawImage({{std::string("ab\0c", 4), "one"}});
    ImageView image(bytes.data(), bytes.size());
    EXPECT_TRUE(image.find(std::string("ab\0d", 4)).has_value());
    EXPECT_FALSE(image.find(std::string("ab\0", 3)).has_value());
}

TEST(FindEntry, EmptyImageFindsNothing) {
    auto bytes = makeImage({});
    ImageView image(bytes.data(), bytes.size());
    ASSERT_TRUE(image.valid());
    EXPECT_EQ(image.entryCount(), 0u);
    EXPECT_EQ(bytes.size(), 12u);
    EXPECT_FALSE(image.find("").has_value());
    EXPECT_FALSE(image.find("a").has_value());
}

TEST(FindEntry, FormatVersionComesFromTheMagic) {
    EXPECT_EQ(ImageView(makeImage({}, "KIV2").data(), 12).formatVersion(), 2);
    for (const char* magic : {"Wrp1", "KIV1", "kiv2", "\0\0\0\0"}) {
        auto bytes = makeRawImage({}, magic);
        EXPECT_EQ(ImageView(bytes.data(), bytes.size()).formatVersion(), 1) << magic;
    }
}

TEST(ImageWriter, RefusesNamesTheReaderCannotFind) {
    struct Case {
        std::vector<ImageWriterEntry> entries;
        const char* errorStart;
    };
    std::vector<Case> cases;
    cases.push_back({{{"", {}}}, "empty entry name"});
    cases.push_back({{{std::string("a\0b", 3), {}}}, "entry name holds a NUL"});
    cases.push_back({{{"same", {}}, {"other", {}}, {"same", {}}}, "duplicate entry name: same"});
    cases.push_back({{{std::string(70000, 'n'), {}}}, "entry name too long"});
    for (Case& c : cases) {
        std::string error;
        EXPECT_FALSE(writeImage(std::move(c.entries), &error).has_value());
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
    }
}

}  // namespace
}  // namespace kiv
