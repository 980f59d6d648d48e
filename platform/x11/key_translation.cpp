/*
 * Turns X key input into the library's key events in two steps: a press is first checked against
 * the special keys by its symbol, and only when it is none are the characters it typed decoded
 * from UTF-8 and filtered through characterKey. Releases use virtualKeyFor, and modifiersOf gives
 * the modifier bits for all of them. The functions keep no state.
 */
#include "platform/x11/key_translation.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include "gui/raw_event.h"

namespace kiv::platform::x11 {

// Only Shift, Control and Mod1 (taken as Alt) are read; any other bit of the state is dropped.
int modifiersOf(unsigned state) {
    int m = 0;
    if (state & ShiftMask) m |= gui::MOD_SHIFT;
    if (state & ControlMask) m |= gui::MOD_CONTROL;
    if (state & Mod1Mask) m |= gui::MOD_ALT;
    return m;
}

int specialKeyFor(unsigned long ks, bool control) {
    switch (ks) {
    case XK_Prior: case XK_KP_Prior: return gui::KEY_PAGE_UP;
    case XK_Next: case XK_KP_Next: return gui::KEY_PAGE_DOWN;
    case XK_Home: case XK_KP_Home: return gui::KEY_HOME;
    case XK_End: case XK_KP_End: return gui::KEY_END;
    case XK_Up: case XK_KP_Up: return gui::KEY_UP;
    case XK_Down: case XK_KP_Down: return gui::KEY_DOWN;
    case XK_Left: case XK_KP_Left: return gui::KEY_LEFT;
    case XK_Right: case XK_KP_Right: return gui::KEY_RIGHT;
    case XK_Insert: case XK_KP_Insert: return gui::KEY_INSERT;
    case XK_Return: case XK_KP_Enter: return gui::KEY_ENTER;
    case XK_Tab: case XK_ISO_Left_Tab: return gui::KEY_TAB;
    case XK_BackSpace: return gui::KEY_BACKSPACE;
    case XK_Escape: return gui::KEY_ESCAPE;
    case XK_Delete: case XK_KP_Delete: return gui::KEY_DELETE;
    case XK_Menu: return gui::KEY_MENU;
    default: break;
    }
    // The F-key codes are taken as consecutive from KEY_F1: XK_F10 gives n = 10 and KEY_F1 + 9.
    // With Control, F5 to F8, F11 and F12 map to other keys instead.
    if (ks >= XK_F1 && ks <= XK_F24) {
        int n = static_cast<int>(ks - XK_F1) + 1;
        if (control) {
            switch (n) {
            case 5: return gui::KEY_PREV_TAB;
            case 6: return gui::KEY_NEXT_TAB;
            case 7: return gui::KEY_PREV_CONTROL;
            case 8: return gui::KEY_NEXT_CONTROL;
            case 11: return gui::KEY_MENU;
            case 12: return gui::KEY_PDA_CANCEL;
            default: break;
            }
        }
        return gui::KEY_F1 + n - 1;
    }
    return 0;
}

bool characterKey(char32_t ch, bool control, int* key, int* modifiers) {
    *modifiers = 0;
    switch (ch) {
    case 0:
    case 127:
        return false;
    // Ctrl+H typing 8 becomes KEY_BACKSPACE with MOD_SPECIAL; without Control these four
    // characters give no event.
    case 8: *key = gui::KEY_BACKSPACE; break;
    case 9: *key = gui::KEY_TAB; break;
    case 13: *key = gui::KEY_ENTER; break;
    case 27: *key = gui::KEY_ESCAPE; break;
    default:
        *key = static_cast<int>(ch);
        return true;
    }
    if (!control) return false;
    *modifiers = gui::MOD_SPECIAL;
    return true;
}

int virtualKeyFor(unsigned long ks) {
    if (ks >= XK_a && ks <= XK_z) return static_cast<int>(ks - XK_a) + 'A';
    // F1 gives 0x70, F2 0x71, up to F24 at 0x87.
    if (ks >= XK_F1 && ks <= XK_F24) return static_cast<int>(ks - XK_F1) + 0x70;
    switch (ks) {
    case XK_Shift_L: case XK_Shift_R: return 16;
    case XK_Control_L: case XK_Control_R: return 17;
    case XK_Alt_L: case XK_Alt_R: return 18;
    default: return static_cast<int>(ks & 0xFFFF);
    }
}

std::vector<char32_t> utf8Decode(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one,
        // 1110xxxx two, 11110xxx three; a continuation byte or 0xF8 and above gives -1.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        // A lead byte whose sequence would run past the end is dropped alone; the bytes after it
        // are then skipped one by one as stray bytes.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
            ++i;   // a stray byte is skipped
            continue;
        }
        // The lead byte keeps 0x3F >> extra of its bits: for C3 A9, 0xC3 & 0x1F = 3, then (3 << 6)
        // | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : static_cast<char32_t>(b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (n & 0x3F);
        }
        // A sequence with a bad continuation byte is consumed whole and gives no character.
        i += static_cast<size_t>(extra) + 1;
        if (ok) out.push_back(c);
    }
    return out;
}

}  // namespace kiv::platform::x11
