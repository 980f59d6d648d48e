// Path text helpers.
#include <gtest/gtest.h>

#include "platform/paths.h"

namespace kiv::platform {
namespace {

// Each case pairs a path with its expected directory and base name. Either separator counts, a
// path directly under the root keeps "/" as its directory, and a trailing separator gives an empty
// base name.
TEST(Paths, DirectoryAndBaseName) {
    struct Case {
        const char* path;
        const char* directory;
        const char* base;
    };
    const Case cases[] = {
        {"/usr/lib/kiv.kiv", "/usr/lib", "kiv.kiv"},
        {"/kiv.kiv", "/", "kiv.kiv"},
        {"kiv.kiv", "", "kiv.kiv"},
        {"dir\\sub\\app.kiv", "dir\\sub", "app.kiv"},
        {"mixed/dir\\app.kiv", "mixed/dir", "app.kiv"},
        {"dir/", "dir", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(directoryOf(c.path), c.directory) << c.path;
        EXPECT_EQ(baseNameOf(c.path), c.base) << c.path;
    }
}

// A separator goes in only when the base does not already end with one of either kind, and an
// empty base returns the name unchanged: "/" plus "kiv.kiv" gives "/kiv.kiv".
TEST(Paths, JoinAddsOneSeparatorOnlyWhenNeeded) {
    EXPECT_EQ(joinPath("/opt/app", "kiv.kiv"), "/opt/app/kiv.kiv");
    EXPECT_EQ(joinPath("/opt/app/", "kiv.kiv"), "/opt/app/kiv.kiv");
    EXPECT_EQ(joinPath("C:\\app\\", "kiv.kiv"), "C:\\app\\kiv.kiv");
    EXPECT_EQ(joinPath("/", "kiv.kiv"), "/kiv.kiv");
    EXPECT_EQ(joinPath("", "kiv.kiv"), "kiv.kiv");
}

}  // namespace
}  // namespace kiv::platform
