// Shortcut names, settings texts and argument splitting for desktop entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/desktop_entry.h"

namespace kiv {
namespace {

TEST(DesktopEntryTest, ShortcutFileNames) {
    struct Case {
        const char* name;
        bool exact;
        const char* file;
    };
    // A final .lnk in any case becomes .desktop, a final .desktop is kept, any other name gets
    // .desktop appended, and surrounding quotes are removed; with exact the name comes back
    // unchanged, and a lone quote is not stripped.
    const Case cases[] = {
        {"/d/My App", false, "/d/My App.desktop"},
        {"/d/Tool.LNK", false, "/d/Tool.desktop"},
        {"/d/tool.Desktop", false, "/d/tool.Desktop"},
        {"/d/tool.lnk.desktop", false, "/d/tool.lnk.desktop"},
        {"\"/d/quoted\"", false, "/d/quoted.desktop"},
        {"/d/exact.lnk", true, "/d/exact.lnk"},
        {"\"", false, "\".desktop"},
    };
    for (const Case& c : cases) EXPECT_EQ(shortcutFileName(c.name, c.exact), c.file) << c.name;
}

TEST(DesktopEntryTest, SettingsTexts) {
    // Text without an equals sign is taken whole as the description.
    auto plain = parseShortcutSettings("Just a description");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain["description"], "Just a description");
    EXPECT_TRUE(parseShortcutSettings("").empty());

    // Pairs are split at the vertical bar, keys are lower-cased and values percent-decoded (%7C to
    // a bar, %3D to an equals sign, %25 to a percent sign); "bad" has no equals sign and is
    // dropped, and the incomplete "%4" is kept literally.
    auto pairs = parseShortcutSettings("Description=Run%7Cme|hotkey=CA-F5|workingdirectory=/a%3Db%25|bad|x=%4");
    EXPECT_EQ(pairs["description"], "Run|me");
    EXPECT_EQ(pairs["hotkey"], "CA-F5");
    EXPECT_EQ(pairs["workingdirectory"], "/a=b%");
    EXPECT_EQ(pairs["x"], "%4");
    EXPECT_EQ(pairs.count("bad"), 0u);
    // A code above 0x7F is the char with that code, in UTF-8.
    EXPECT_EQ(parseShortcutSettings("description=caf%E9")["description"], "caf\xC3\xA9");
}

TEST(DesktopEntryTest, ArgumentTextsSplit) {
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
    };
    // Runs of whitespace separate arguments; quotes group text and are removed even inside a word,
    // an empty pair of quotes gives an empty argument, and a backslash before a quote keeps the
    // quote.
    const Case cases[] = {
        {"", {}},
        {"  a   b ", {"a", "b"}},
        {"--name \"two words\" x", {"--name", "two words", "x"}},
        {"\"\" end", {"", "end"}},
        {"say\\\"hi\\\"", {"say\"hi\""}},
        {"a\"b c\"d", {"ab cd"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitArguments(c.text), c.arguments) << c.text;
}

TEST(DesktopEntryTest, ExecArgumentsQuoted) {
    EXPECT_EQ(quoteExecArgument("plain"), "\"plain\"");
    EXPECT_EQ(quoteExecArgument("a b"), "\"a b\"");
    // Quoting escapes first, then the string escape doubles every backslash.
    EXPECT_EQ(quoteExecArgument("$HOME"), "\"\\\\$HOME\"");
    // The single backslash of a\b comes out as four.
    EXPECT_EQ(quoteExecArgument("a\\b"), "\"a\\\\\\\\b\"");
    // A percent sign is doubled.
    EXPECT_EQ(quoteExecArgument("100%"), "\"100%%\"");
    // A real newline becomes the two characters backslash and n.
    EXPECT_EQ(quoteExecArgument("line\nbreak"), "\"line\\nbreak\"");
}

}  // namespace
}  // namespace kiv
