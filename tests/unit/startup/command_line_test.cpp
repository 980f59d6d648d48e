// Command line text rules: merging with the default line, splitting, numbers
// and joining.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "startup/command_line.h"

namespace kiv {
namespace {

struct MergeCase {
    const char* defaultLine;
    const char* arguments;
    const char* expected;
};

TEST(MergeCommandLine, FollowsTheDefaultLineRules) {
    const MergeCase cases[] = {
        // No default line: the arguments stand unchanged, blanks included.
        {"", "  -Xmx 64M", "  -Xmx 64M"},
        // Ordinary arguments follow the default line, so its class comes first.
        {"kiv.ui.installer.Installer", "-Xmx 64M", "kiv.ui.installer.Installer -Xmx 64M"},
        {"D", "   a b", "D a b"},
        {"D", "", "D "},
        // Too short to carry the merge mark.
        {"D", "-+", "D -+"},
        // Tokens before "--" go first (each followed by a blank), the rest after.
        {"kiv.ui.installer.Installer", "-+ -Xmx 64M -- a b", "-Xmx 64M  kiv.ui.installer.Installer a b"},
        {"D", "  /+ -a /- x", "-a  D x"},
        // Nothing after the end mark, or no end mark at all.
        {"D", "-+ -a --   ", "-a  D"},
        {"D", "-+ -cp 'a b' c", "-cp 'a b' c  D"},
        // Quoted text keeps its blanks and a quoted "--" is not the end mark.
        {"D", "-+ \"x -- y\" -- z", "\"x -- y\"  D z"},
        // Only a token that is exactly the end mark ends the leading part.
        {"D", "-+ x --y -- z", "x --y  D z"},
    };
    for (const MergeCase& c : cases)
        EXPECT_EQ(mergeCommandLine(c.defaultLine, c.arguments), c.expected)
            << "default '" << c.defaultLine << "' arguments '" << c.arguments << "'";
}

TEST(MergeCommandLine, DefaultLineEndingInALineFeedKeepsTheArguments) {
    EXPECT_EQ(mergeCommandLine("Main\n", "a b"), "Main a b");
    EXPECT_EQ(mergeCommandLine("Main -x\r\n", "-+ -cp c -- a"), "-cp c  Main -x a");
}

TEST(MergeLaunchArguments, WholeArgumentsAroundTheDefaultLine) {
    using Args = std::vector<std::string>;
    const struct {
        const char* defaultLine;
        Args arguments;
        Args expected;
    } cases[] = {
        {"", {"a b", ""}, {"a b", ""}},
        {"Main", {"a b", ""}, {"Main", "a b", ""}},
        {"Main -x\n", {"y"}, {"Main", "-x", "y"}},
        {"\"My Main\" q", {}, {"My Main", "q"}},
        // "-+" puts the arguments up to "--" first; the rest follows the default line.
        {"Main", {"-+", "-cp", "a b", "--", "--", "z"}, {"-cp", "a b", "Main", "--", "z"}},
        {"Main", {"/+", "-Xmx64m", "/-", "x"}, {"-Xmx64m", "Main", "x"}},
        {"Main", {"-+", "-Xmx64m"}, {"-Xmx64m", "Main"}},
        // Only a whole "-+" argument is the mark.
        {"Main", {"-+x", "y"}, {"Main", "-+x", "y"}},
        {"  \r\n", {"a"}, {"a"}},
    };
    for (const auto& c : cases) EXPECT_EQ(mergeLaunchArguments(c.defaultLine, c.arguments), c.expected) << c.defaultLine;
}

struct SplitCase {
    const char* text;
    std::vector<std::string> expected;
};

TEST(SplitCommandLine, SplitsTheFirstLineAtBlanksAndQuotes) {
    const SplitCase cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"a  b\tc", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"\"\" x", {"", "x"}},
        {"x \"unclosed y", {"x", "unclosed y"}},
        // Only the first line counts.
        {"a b\r\nc d", {"a", "b"}},
        {"a\nb", {"a"}},
        // A quote inside an argument is an ordinary character.
        {"a\"b c", {"a\"b", "c"}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(splitCommandLine(c.text), c.expected) << "text '" << c.text << "'";
}

TEST(ParseLaunchNumber, ReadsDigitsAndAnOptionalSuffix) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    const struct {
        const char* text;
        int64_t expected;
    } cases[] = {
        {"12x", 12}, {"x", 0}, {"", 0}, {"100", 100}, {"2k", 2048}, {"2K", 2048},
        {"64M", 67108864}, {"64m", 67108864}, {"7kb", 7168}, {"-5", 0},
        {"99999999999999999999999", MAX}, {"9999999999999999M", MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(parseLaunchNumber(c.text), c.expected) << "text '" << c.text << "'";
}

TEST(JoinArguments, QuotesArgumentsWithBlanksAndSplitsBack) {
    std::vector<std::string> arguments = {"-cp", "my dir", "Main", "a\tb", ""};
    std::string text = joinArguments(arguments);
    EXPECT_EQ(text, "-cp \"my dir\" Main \"a\tb\" ");
    EXPECT_EQ(joinArguments(arguments, 2), "Main \"a\tb\" ");
    // What the program entry joins, the parser splits back (an empty last
    // argument is the one thing the text cannot carry).
    arguments.pop_back();
    EXPECT_EQ(splitCommandLine(joinArguments(arguments)), arguments);
}

}  // namespace
}  // namespace kiv
