// Native library loading: name mapping and keys, the search and its error
// text, symbol lookup and the start-up hook. The C math library stands in
// for a native library: it is present wherever the tests run.
#include <gtest/gtest.h>

#include <algorithm>

#include "classpath/native_libraries.h"
#include "startup/launch_options.h"

namespace kiv {
namespace {

constexpr const char* MATH_LIBRARY = "libm.so.6";

class NativeLibraries : public ::testing::Test {
protected:
    void SetUp() override {
        savedOptions_ = launchOptions();
        savedLocation_ = programLocation();
        releaseNativeLibraries();
        setNativeLibraryStartHook(nullptr);
        started().clear();
    }
    void TearDown() override {
        setNativeLibraryStartHook(nullptr);
        releaseNativeLibraries();
        launchOptions() = savedOptions_;
        programLocation() = savedLocation_;
    }
    static std::vector<std::string>& started() {
        static std::vector<std::string> keys;
        return keys;
    }
    static void recordStart(const NativeLibrary& library) { started().push_back(library.key); }

    LaunchOptions savedOptions_;
    ProgramLocation savedLocation_;
};

TEST(NativeLibraryKey, BaseNameInLowerCaseWithoutExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"Foo.DLL", "foo"},
        {"C:\\libs\\Tool.dll", "tool"},
        {"/usr/lib/libFoo.so", "foo"},
        {"libm.so.6", "m"},
        {"dir/plain", "plain"},
        {"lib.so", "lib"},
        {"archive.tar.gz", "archive.tar"},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(nativeLibraryKey(name), key) << name;
}

TEST_F(NativeLibraries, LoadsOnceAndFindsSymbolsNewestFirst) {
    ASSERT_TRUE(loadNativeLibrary(MATH_LIBRARY)) << nativeLibraryLoadError();
    EXPECT_EQ(nativeLibraryLoadError(), "");
    ASSERT_EQ(nativeLibraries().size(), 1u);
    EXPECT_EQ(nativeLibraries()[0].key, "m");
    EXPECT_NE(findLibrarySymbol("cos"), nullptr);
    EXPECT_EQ(findLibrarySymbol("Kni_no_such_export"), nullptr);

    // Loading again under the same key keeps the one record.
    EXPECT_TRUE(loadNativeLibrary("/no/such/dir/libm.so.6"));
    EXPECT_EQ(nativeLibraries().size(), 1u);

    releaseNativeLibraries();
    EXPECT_TRUE(nativeLibraries().empty());
    EXPECT_EQ(findLibrarySymbol("cos"), nullptr);
}

TEST_F(NativeLibraries, FailedLoadListsEveryPlaceTried) {
    launchOptions().applicationDirectory = "/app";
    programLocation().hostDirectory = "/host/";
    programLocation().programDirectory = "/prog";
    EXPECT_FALSE(loadNativeLibrary("Missing.dll"));
    std::string error = nativeLibraryLoadError();
    size_t at = 0;
    for (const char* path : {"libMissing.so", "/app/libMissing.so", "/host/libMissing.so", "/prog/libMissing.so"}) {
        std::string line = std::string("Not found: ") + path + "\n";
        size_t found = error.find(line, at);
        ASSERT_NE(found, std::string::npos) << path << " in\n" << error;
        at = found + line.size();
    }
    // Each attempt carries the loader's explanation on the following line.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 8);
    EXPECT_TRUE(nativeLibraries().empty());

    // The text is cleared by the next load.
    ASSERT_TRUE(loadNativeLibrary(MATH_LIBRARY));
    EXPECT_EQ(nativeLibraryLoadError(), "");
}

TEST_F(NativeLibraries, AbsolutePathIsTriedAlone) {
    launchOptions().applicationDirectory = "/app";
    EXPECT_FALSE(loadNativeLibrary("/no/such/libthing.so"));
    EXPECT_EQ(nativeLibraryLoadError().find("Not found: /no/such/libthing.so\n"), 0u);
    EXPECT_EQ(nativeLibraryLoadError().find("/app"), std::string::npos);
}

TEST_F(NativeLibraries, StartHookSeesEachLibraryOnce) {
    ASSERT_TRUE(loadNativeLibrary(MATH_LIBRARY));
    EXPECT_TRUE(started().empty());
    // Installed later, the hook is given the libraries already loaded.
    setNativeLibraryStartHook(recordStart);
    EXPECT_EQ(started(), std::vector<std::string>{"m"});
    ASSERT_TRUE(loadNativeLibrary("libz.so.1")) << nativeLibraryLoadError();
    EXPECT_TRUE(loadNativeLibrary(MATH_LIBRARY));
    EXPECT_EQ(started(), (std::vector<std::string>{"m", "z"}));
    EXPECT_EQ(nativeLibraries().front().key, "z");
}

}  // namespace
}  // namespace kiv
