// Mask matching and PlatformFile operations on a scratch directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/file_mask.h"
#include "io/platform_file.h"
#include "tests/unit/classpath/temp_dir.h"

namespace kiv {
namespace {

TEST(FileMaskTest, MatchesLikeTheListingMasks) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    // Matching ignores case and must cover the whole name; a star takes any run including dots, a
    // question mark exactly one character, "*.*" also matches names without a dot, an empty mask
    // matches everything, and "a.*" needs the dot.
    const Case cases[] = {
        {"a.TXT", "*.txt", true},     {"b.c.txt", "*.txt", true},  {"txt", "*.txt", false},
        {"axx.txt", "a*b.txt", true}, {"bxx.txt", "a*b.txt", false}, {"noext", "*.*", true},
        {"x.y", "*.*", true},         {"anything", "", true},       {"anything", "*", true},
        {"abc", "a?c", true},         {"ac", "a?c", false},         {"abcd", "abc", false},
        {"ABC", "abc", true},         {"a.b", "a.*", true},         {"ab", "a.*", false},
        {"x.txt.bak", "*.txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(maskMatches(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

TEST(PlatformFileTest, PathsLoseTrailingSeparatorsAndJoinChildren) {
    // A trailing separator is dropped except from the root and a drive root.
    EXPECT_EQ(PlatformFile("dir/").path(), "dir");
    EXPECT_EQ(PlatformFile("/").path(), "/");
    EXPECT_EQ(PlatformFile("C:/").path(), "C:/");
    EXPECT_EQ(PlatformFile("dir").pathOf("x"), "dir/x");
    EXPECT_EQ(PlatformFile("/").pathOf("x"), "/x");
    // Children are joined with one slash, and an empty path acts as the root.
    EXPECT_EQ(PlatformFile("").pathOf("x"), "/x");
}

TEST(PlatformFileTest, CreateDeleteRenameAndDirectories) {
    test::TempDir dir;
    PlatformFile root(dir.path());
    PlatformFile file = root.child("f.txt");
    // A missing file reports no bits, and removing it still succeeds.
    EXPECT_EQ(file.getInfoBits(), 0);
    EXPECT_TRUE(file.remove());   // nothing there: counts as removed
    EXPECT_TRUE(file.createNew());
    // createNew succeeds only while nothing has the name.
    EXPECT_FALSE(file.createNew());
    EXPECT_EQ(file.getInfoBits() & 7, FILE_EXISTS | FILE_REGULAR);
    EXPECT_EQ(file.getLength(), 0);
    EXPECT_FALSE(file.makeDirectory());   // a file has the name

    PlatformFile sub = root.child("sub");
    EXPECT_TRUE(sub.makeDirectory());
    // makeDirectory succeeds when the directory is already there, but fails where a file has the
    // name.
    EXPECT_TRUE(sub.makeDirectory());   // already a directory
    EXPECT_EQ(sub.getInfoBits() & 7, FILE_EXISTS | FILE_DIRECTORY);

    PlatformFile moved = sub.child("g.txt");
    EXPECT_TRUE(file.renameTo(moved));
    EXPECT_EQ(file.getInfoBits(), 0);
    EXPECT_NE(moved.getInfoBits(), 0);
    // A directory is removed only once it is empty.
    EXPECT_FALSE(sub.remove());   // not empty
    EXPECT_TRUE(moved.remove());
    EXPECT_TRUE(sub.remove());
    EXPECT_EQ(sub.getInfoBits(), 0);
}

TEST(PlatformFileTest, ModifiedTimeAndPermissions) {
    test::TempDir dir;
    PlatformFile file(dir.write("f", {1, 2, 3}));
    // The time is kept to the millisecond: 1234567890123 reads back unchanged.
    ASSERT_TRUE(file.setModified(1234567890123));
    int64_t millis = 0;
    ASSERT_TRUE(file.getModified(&millis));
    EXPECT_EQ(millis, 1234567890123);
    EXPECT_FALSE(PlatformFile(dir.path() + "/none").getModified(&millis));

    EXPECT_EQ(file.permissions(2, -1, 0), 61440);
    // FLAG_READONLY passed second is set and returned; passed third it is cleared, leaving 0.
    EXPECT_EQ(file.permissions(1, FLAG_READONLY, 0), FLAG_READONLY);
    EXPECT_EQ(file.permissions(1, 0, FLAG_READONLY), 0);
    EXPECT_EQ(file.permissions(0, -1, 0) & FLAG_READONLY, 0);
    // Hidden comes from the leading dot, but only an existing file reports any bits.
    EXPECT_EQ(PlatformFile(dir.path() + "/.hidden").getInfoBits(), 0);
    EXPECT_TRUE(PlatformFile(dir.write(".hidden", {})).getInfoBits() & FILE_HIDDEN);
}

TEST(PlatformFileTest, ListingFlagsFilterAndSort) {
    test::TempDir dir;
    dir.write("b.txt", {1, 2, 3});
    dir.write("a.txt", {1});
    dir.write("c.dat", {1, 2});
    dir.write(".h.txt", {});
    dir.write("zdir/inner", {});
    PlatformFile root(dir.path());
    using Names = std::vector<std::string>;
    struct Case {
        const char* mask;
        int flags;
        Names expected;
    };
    // Directories come first by default, then the names in byte order, so ".h.txt" precedes
    // "a.txt"; by size the order is a.txt (1), c.dat (2), b.txt (3); ALWAYS_INCLUDE_DIRECTORIES
    // keeps zdir even though the mask does not match it.
    const Case cases[] = {
        {"*", 0, {"zdir", ".h.txt", "a.txt", "b.txt", "c.dat"}},
        {"*.txt", 0, {".h.txt", "a.txt", "b.txt"}},
        {"*.txt", LIST_DONT_LIST_HIDDEN_FILES | LIST_DESCENDING, {"b.txt", "a.txt"}},
        {"*", LIST_FILES_ONLY | LIST_BY_SIZE | LIST_DONT_LIST_HIDDEN_FILES, {"a.txt", "c.dat", "b.txt"}},
        {"*", LIST_DIRECTORIES_ONLY, {"zdir"}},
        {"*.dat", LIST_ALWAYS_INCLUDE_DIRECTORIES | LIST_DIRECTORIES_LAST, {"c.dat", "zdir"}},
        {"", 0, {"zdir", ".h.txt", "a.txt", "b.txt", "c.dat"}},
    };
    for (const Case& c : cases) EXPECT_EQ(root.list(c.mask, c.flags), c.expected) << c.mask << " " << c.flags;
    // Three names match, but this flag stops the listing after the first.
    EXPECT_EQ(root.list("*.txt", LIST_CHECK_FOR_ANY_MATCHING_CHILDREN).size(), 1u);
    // Listing a regular file gives no names.
    EXPECT_TRUE(PlatformFile(dir.path() + "/a.txt").list("*", 0).empty());   // not a directory
}

}  // namespace
}  // namespace kiv
