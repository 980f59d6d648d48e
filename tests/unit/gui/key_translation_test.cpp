// X key symbols and characters to the library's key codes and modifiers.
#include <gtest/gtest.h>

#include "gui/raw_event.h"
#include "platform/x11/key_translation.h"

namespace kiv::platform::x11 {
namespace {

// A result of 0 means the keysym is no special key. With control held, the F5, F6 and F12 keysyms
// become tab and PDA keys instead of F1 + n, as the paired rows show.
TEST(KeyTranslation, SpecialKeys) {
    struct Case {
        unsigned long keysym;
        bool control;
        int key;
    };
    const Case cases[] = {
        {0xff55, false, gui::KEY_PAGE_UP},   {0xff52, false, gui::KEY_UP},      {0xff0d, false, gui::KEY_ENTER},
        {0xff8d, false, gui::KEY_ENTER},     {0xff08, false, gui::KEY_BACKSPACE}, {0xffff, false, gui::KEY_DELETE},
        {0xffbe, false, gui::KEY_F1},        {0xffc3, false, gui::KEY_F1 + 5},  {0xffc3, true, gui::KEY_NEXT_TAB},
        {0xffc2, true, gui::KEY_PREV_TAB},   {0xffc9, true, gui::KEY_PDA_CANCEL}, {0xffc9, false, gui::KEY_F1 + 11},
        {'a', false, 0},                      {'a', true, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(specialKeyFor(c.keysym, c.control), c.key) << std::hex << c.keysym;
}

// Without control, code 8 and code 127 are not reported, since their own key events already
// covered them. With control, 8 and 13 become special keys marked MOD_SPECIAL.
TEST(KeyTranslation, Characters) {
    struct Case {
        char32_t ch;
        bool control;
        bool reported;
        int key, modifiers;
    };
    const Case cases[] = {
        {'a', false, true, 'a', 0},
        {0xE9, false, true, 0xE9, 0},                             // é from a dead key or layout
        {0x416, false, true, 0x416, 0},                           // Cyrillic
        {8, true, true, gui::KEY_BACKSPACE, gui::MOD_SPECIAL},    // Ctrl+H
        {8, false, false, 0, 0},                                  // the BackSpace key was reported already
        {13, true, true, gui::KEY_ENTER, gui::MOD_SPECIAL},
        {127, false, false, 0, 0},
        {0, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        int key = 0, mods = 0;
        // key and mods are written only when the character is reported, so they are checked only
        // then.
        EXPECT_EQ(characterKey(c.ch, c.control, &key, &mods), c.reported) << static_cast<int>(c.ch);
        if (!c.reported) continue;
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(mods, c.modifiers);
    }
}

TEST(KeyTranslation, ReleaseCodesModifiersAndText) {
    // Letters give their upper-case codes ('a' gives 65), and digits keep their own codes.
    EXPECT_EQ(virtualKeyFor('a'), 65);
    EXPECT_EQ(virtualKeyFor('7'), '7');
    EXPECT_EQ(virtualKeyFor(0xffbe), 0x70);   // F1
    EXPECT_EQ(virtualKeyFor(0xffe1), 16);     // Shift
    // The bits are the X state masks for Shift (1), Control (4) and Mod1 (8); other bits, such as
    // 16, add no modifier.
    EXPECT_EQ(modifiersOf(1 | 4 | 8), gui::MOD_SHIFT | gui::MOD_CONTROL | gui::MOD_ALT);
    EXPECT_EQ(modifiersOf(16), 0);            // NumLock is no modifier
    std::vector<char32_t> want = {'a', 0xE9, 0x20AC, 0x1F600};
    // Decodes one- to four-byte sequences into code points; a sequence cut short yields nothing.
    EXPECT_EQ(utf8Decode("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), want);
    EXPECT_EQ(utf8Decode("\xE2\x82"), std::vector<char32_t>{});   // a cut sequence gives nothing
}

}  // namespace
}  // namespace kiv::platform::x11
