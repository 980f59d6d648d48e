// Fixed texts and sizes of start-up: VmErrorCode texts, the error box, the
// all-properties text and the object heap's start size.
#include <gtest/gtest.h>

#include "startup/launch_options.h"
#include "startup/memory_setup.h"
#include "startup/startup_error.h"
#include "startup/system_properties.h"
#include "startup/vm_error.h"

namespace kiv {
namespace {

// Codes map through a table; 0, and codes outside it such as 31 and -1, give an empty text.
TEST(VmErrorText, TableAndRange) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, ""}, {1, "sanity"}, {3, "can't access tavo classes"}, {13, "can't find class"},
        {23, "User Error 1"}, {25, "invalid Coroutine call"}, {27, "Can't create application class"},
        {29, "Can't find class library"}, {30, "Out of system resources"}, {31, ""}, {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(vmErrorText(c.code), c.text) << c.code;
}

// The code's text is followed by one blank; code 0 has an empty text, so the box ends at "Error:
// ".
TEST(StartupErrorText, EndsWithTheCodeTextAndOneBlank) {
    EXPECT_EQ(startupErrorText(VM_ERROR_CANT_FIND_CLASS_LIBRARY),
              "An error was found in the program being\nrun by the Kiv VM.\n\nError: Can't find class library ");
    EXPECT_EQ(startupErrorText(0), "An error was found in the program being\nrun by the Kiv VM.\n\nError: ");
}

// Pieces are "|key=value" in a fixed order, with the class path under three keys; empty facts drop
// the path keys but keep vm.commands with an empty value.
TEST(AllProperties, PiecesInOrder) {
    PropertyFacts facts;
    facts.classPath = "/app/classes:/app:./";
    facts.commandText = "Main \"a b\"";
    facts.exePath = "/usr/bin/kiv";
    facts.thisKivPath = "app.kiv";
    EXPECT_EQ(formatAllProperties(facts),
              "|java.class.path=/app/classes:/app:./|classpath=/app/classes:/app:./|CLASSPATH=/app/classes:/app:./"
              "|vm.commands=Main \"a b\"|this.exe.path=/usr/bin/kiv|this.kiv.path=app.kiv"
              "|file.separator=/|path.separator=:|line.separator=\n|vm.type=kiv|windows.version=win32");
    EXPECT_EQ(formatAllProperties(PropertyFacts{}),
              "|vm.commands=|file.separator=/|path.separator=:|line.separator=\n|vm.type=kiv|windows.version=win32");
}

TEST(SystemProperty, ReadsTheLaunchTableOnly) {
    // launchOptions() is shared state, so it is saved and restored to keep other tests unaffected.
    LaunchOptions saved = launchOptions();
    launchOptions().properties = {{"windows.version", "mobile 5"}};
    EXPECT_EQ(getSystemProperty("windows.version"), "mobile 5");
    // Only the launch table is read, so vm.type, a key of the all-properties text, is absent here.
    EXPECT_FALSE(getSystemProperty("vm.type"));
    EXPECT_FALSE(getSystemProperty(""));
    EXPECT_FALSE(getNativeProperty("java.class.paths"));
    launchOptions() = saved;
}

// The result is the next multiple of 16 strictly above the option: 32000 gives 32016, 32016 gives
// 32032, 0 gives 16.
TEST(ObjectHeapStartSize, NextMultipleOf16AboveTheOption) {
    const struct {
        int64_t option, start;
    } cases[] = {{32000, 32016}, {32016, 32032}, {32015, 32016}, {0, 16}, {15, 16}, {1024, 1040}};
    for (const auto& c : cases) EXPECT_EQ(objectHeapStartSize(c.option), c.start) << c.option;
    // Absurd sizes are capped instead of overflowing.
    EXPECT_GT(objectHeapStartSize(INT64_MAX), 0);
    // A negative option gives 16, the same as 0.
    EXPECT_EQ(objectHeapStartSize(-5), 16);
}

}  // namespace
}  // namespace kiv
