#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/message_box_window.h"

namespace kiv::gui {
namespace {

// Every character 10 pixels wide.
int tenEach(const std::u16string& s, void*) { return static_cast<int>(s.size()) * 10; }

struct WrapCase {
    const char16_t* text;
    int maxWidth;
    std::vector<std::u16string> lines;
};

TEST(MessageBoxWrap, BreaksAtLineEndsThenWordsThenCharacters) {
    const WrapCase cases[] = {
        {u"", 100, {u""}},
        {u"short", 100, {u"short"}},
        // Words move to the next line whole; the blank at the break goes.
        {u"one two three four", 90, {u"one two", u"three", u"four"}},
        // Exactly the width still fits.
        {u"abcde fghij", 110, {u"abcde fghij"}},
        // Line ends always break, CR LF counts as one, empty lines stay.
        {u"a\r\nb\n\nc", 100, {u"a", u"b", u"", u"c"}},
        // A word longer than a line is cut between characters.
        {u"abcdefghijkl mn", 50, {u"abcde", u"fghij", u"kl mn"}},
        // Too narrow for even one character: one per line, never an endless loop.
        {u"abc", 5, {u"a", u"b", u"c"}},
    };
    int row = 0;
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(wrapMessage(c.text, c.maxWidth, tenEach, nullptr), c.lines);
    }
}

}  // namespace
}  // namespace kiv::gui
