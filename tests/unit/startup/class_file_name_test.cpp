// Reading a class file's own name and the class root of a ".class" argument.
#include <gtest/gtest.h>

#include "startup/class_file_name.h"
#include "tests/unit/startup/fake_launch_environment.h"

namespace kiv {
namespace {

// The pool count of 9 covers entries 1 to 8 because the Long takes two slots. The reader must step
// over each constant by its own length to reach this_class, which names entry 7, a Class pointing
// at the Utf8 "a/B".
TEST(ClassFileName, ReadsThisClassPastEveryConstantKind) {
    std::vector<uint8_t> bytes = {0xCA, 0xFE, 0xBA, 0xBE, 0, 0, 0, 52, 0, 9};
    bytes.insert(bytes.end(), {5, 0, 0, 0, 0, 0, 0, 0, 1});   // #1-#2 Long (two entries)
    bytes.insert(bytes.end(), {15, 1, 0, 4});                  // #3 MethodHandle
    bytes.insert(bytes.end(), {1, 0, 3, 'a', '/', 'B'});       // #4 Utf8 "a/B"
    bytes.insert(bytes.end(), {12, 0, 4, 0, 4});               // #5 NameAndType
    bytes.insert(bytes.end(), {8, 0, 4});                      // #6 String
    bytes.insert(bytes.end(), {7, 0, 4});                      // #7 Class a/B
    bytes.insert(bytes.end(), {4, 0, 0, 0, 0});                // #8 Float
    bytes.insert(bytes.end(), {0, 0x21, 0, 7});                // flags, this_class #7
    EXPECT_EQ(classNameOfClassFile(bytes.data(), bytes.size()), "a/B");
}

TEST(ClassFileName, RejectsEveryTruncationAndBadReference) {
    std::vector<uint8_t> good = testing::classFileNamed("pkg/Main");
    ASSERT_EQ(classNameOfClassFile(good.data(), good.size()), "pkg/Main");
    // The name is known once this_class has been read; any shorter prefix fails.
    size_t needed = 10 + 3 + 3 + 8 + 4;
    // Every prefix shorter than 28 bytes must be rejected, the empty one included.
    for (size_t length = 0; length < needed; ++length) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(classNameOfClassFile(cut.data(), cut.size())) << "length " << length;
    }
    std::vector<uint8_t> badMagic = good;
    // Changing even the first of the four magic bytes makes the file unreadable.
    badMagic[0] = 0xCB;
    EXPECT_FALSE(classNameOfClassFile(badMagic.data(), badMagic.size()));
    // this_class pointing at the Utf8, at 0 or outside the pool.
    for (uint8_t thisClass : {2, 3, 0, 200}) {
        std::vector<uint8_t> bad = good;
        // The last byte is the low byte of this_class. 2 names the Utf8 rather than a Class, 3 and
        // 200 lie beyond the two-entry pool, and 0 is rejected too.
        bad[needed - 1] = thisClass;
        EXPECT_FALSE(classNameOfClassFile(bad.data(), bad.size())) << int(thisClass);
    }
    std::vector<uint8_t> unknownTag = good;
    // Byte 10 is the tag of the first constant, and 2 is not a tag the reader accepts.
    unknownTag[10] = 2;
    EXPECT_FALSE(classNameOfClassFile(unknownTag.data(), unknownTag.size()));
}

// The root is the file's directory with the package's directories removed from its end, matched
// with either separator and regardless of case (PKG\Sub matches pkg/sub). A package that takes the
// whole relative directory gives ".", and xpkg does not match pkg, so that case gives nullopt.
TEST(ClassRoot, PackageMustEndTheDirectory) {
    const struct {
        const char* file;
        const char* className;
        std::optional<std::string> root;
    } cases[] = {
        {"/w/classes/pkg/sub/Main.class", "pkg/sub/Main", "/w/classes"},
        {"C:\\w\\PKG\\Sub\\Main.class", "pkg/sub/Main", "C:\\w"},
        {"/pkg/Main.class", "pkg/Main", "/"},
        {"pkg/Main.class", "pkg/Main", "."},
        {"/w/Main.class", "Main", "/w"},
        {"Main.class", "Main", "."},
        {"/w/other/Main.class", "pkg/Main", std::nullopt},
        {"/w/xpkg/Main.class", "pkg/Main", std::nullopt},
        {"Main.class", "pkg/Main", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(classRootOf(c.file, c.className), c.root) << c.file;
}

// A last component named classes in any case is dropped, and a bare "classes" becomes "."; a name
// that only ends in classes stays as it is.
TEST(ClassRoot, ApplicationDirectoryDropsAClassesFolder) {
    EXPECT_EQ(applicationDirectoryOfRoot("/w/classes"), "/w");
    EXPECT_EQ(applicationDirectoryOfRoot("/w/Classes"), "/w");
    EXPECT_EQ(applicationDirectoryOfRoot("classes"), ".");
    EXPECT_EQ(applicationDirectoryOfRoot("/w/myclasses"), "/w/myclasses");
    EXPECT_EQ(applicationDirectoryOfRoot("."), ".");
}

}  // namespace
}  // namespace kiv
