// Clocks, program paths, environment and dynamic libraries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/dynamic_library.h"
#include "platform/paths.h"
#include "platform/program_paths.h"

namespace kiv::platform {
namespace {

TEST(Clock, MonotonicAdvancesAcrossASleepAndWallClockIsNow) {
    int64_t before = monotonicMillis();
    sleepMillis(15);
    // Sleeping 15 ms must move the monotonic clock by at least 15 ms.
    EXPECT_GE(monotonicMillis() - before, 15);
    // 2020-01-01 in milliseconds since 1970: any sane wall clock is later.
    EXPECT_GT(wallClockMillis(), 1577836800000LL);
    // Both monotonic readings must come from one clock: the nanosecond value scaled to
    // milliseconds may lead the millisecond value by at most 1.
    EXPECT_LE(monotonicNanos() / 1000000 - monotonicMillis(), 1);
}

TEST(ProgramPaths, ProgramFileCurrentDirectoryAndEnvironment) {
    // Passes only when the test binary itself is named kiv_unit_tests, since only the base name of
    // programFilePath is checked.
    EXPECT_EQ(baseNameOf(programFilePath()), "kiv_unit_tests");
    std::string cwd = currentDirectory();
    ASSERT_FALSE(cwd.empty());
    EXPECT_EQ(cwd.front(), '/');
    // The current directory is absolute and has no trailing separator unless it is the root
    // itself.
    EXPECT_TRUE(cwd == "/" || cwd.back() != '/');

    setenv("KIV_TEST_VARIABLE", "value", 1);
    bool found = false;
    EXPECT_EQ(environmentVariable("KIV_TEST_VARIABLE", &found), "value");
    EXPECT_TRUE(found);
    unsetenv("KIV_TEST_VARIABLE");
    // A variable that is not set yields empty text and sets found to false, so found is written on
    // both outcomes.
    EXPECT_EQ(environmentVariable("KIV_TEST_VARIABLE", &found), "");
    EXPECT_FALSE(found);
}

TEST(DynamicLibrary, LoadsFindsSymbolsAndReportsFailures) {
    EXPECT_EQ(mapLibraryName("x"), "libx.so");
    std::string error;
    // A failed open returns nullptr and leaves text that names the library in error.
    EXPECT_EQ(openLibrary("/no/such/libnothing.so", &error), nullptr);
    EXPECT_NE(error.find("libnothing.so"), std::string::npos);

    void* libc = openLibrary("libc.so.6", &error);
    ASSERT_NE(libc, nullptr) << error;
    // librarySymbol returns an untyped pointer, so it is cast to strlen's signature before the
    // call.
    auto length = reinterpret_cast<size_t (*)(const char*)>(librarySymbol(libc, "strlen"));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_EQ(librarySymbol(libc, "no_such_symbol_here"), nullptr);
    closeLibrary(libc);
}

}  // namespace
}  // namespace kiv::platform
