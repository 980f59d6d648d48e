// A message box as a window of its own on the desktop: the title, the
// message wrapped to the box's width, an icon for the box's kind and a row
// of buttons. Enter presses the focused button (at first the default one),
// Tab and the arrow keys move the focus, Escape and the window manager's
// close answer Cancel where the box has one (OK for a box with OK alone),
// and a button's first letter presses it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kiv::gui {

struct MessageBoxButton {
    std::string label;
    int32_t id = 0;
};

struct MessageBoxSpec {
    std::string title, message;   // UTF-8
    std::vector<MessageBoxButton> buttons;
    size_t defaultButton = 0;
    int icon = 0;   // 0 none, 1 error, 2 question, 3 warning, 4 information
};

// Shows the box and waits for the answer (the pressed button's id). Empty
// when no window can be shown: no display, or no font to write with.
std::optional<int32_t> runMessageBoxWindow(const MessageBoxSpec& spec);

// The message in lines no wider than maxWidth as `widthOf` measures them:
// broken at line ends, then between words, a word wider than a line alone
// broken between characters. Exposed for tests.
std::vector<std::u16string> wrapMessage(const std::u16string& text, int maxWidth,
                                        int (*widthOf)(const std::u16string&, void*), void* context);

}  // namespace kiv::gui
