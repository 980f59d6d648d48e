// One input or window event as Java code receives it in a kiv/fx/gui/RawEvent:
// nine 32-bit words plus the text some events carry (window and text events).
#pragma once
#include <cstdint>
#include <string>

namespace kiv::gui {

enum RawEventType : int32_t {
    PAINT_EVENT = 1, RESIZE_EVENT = 2, KEY_EVENT = 3, POINTER_EVENT = 4, WINDOW_EVENT = 5,
    INTERPROCESS_EVENT = 6, SIP_EVENT = 7, TEXT_EVENT = 8, CUSTOM_EVENT = 9, TASKBAR_ICON_EVENT = 10,
};

enum SurfaceEventType : int32_t {
    CLOSE = 50, ACTIVATE = 51, DEACTIVATE = 52, APP_TO_FRONT = 54, DATA_DROPPED = 56,
    KEY_PRESS = 100, KEY_RELEASE = 101, TEXT_ENTERED = 150,
    PEN_DOWN = 200, MOUSE_MOVE = 201, PEN_UP = 202, MOVED_OFF = 205, SCROLL_UP = 206, SCROLL_DOWN = 207,
};

enum EventModifier : int32_t { MOD_ALT = 1, MOD_CONTROL = 2, MOD_SHIFT = 4, MOD_SPECIAL = 8 };

// Key codes of the special keys.
enum SpecialKey : int32_t {
    KEY_PAGE_UP = 75000, KEY_PAGE_DOWN = 75001, KEY_HOME = 75002, KEY_END = 75003,
    KEY_UP = 75004, KEY_DOWN = 75005, KEY_LEFT = 75006, KEY_RIGHT = 75007,
    KEY_INSERT = 75008, KEY_ENTER = 75009, KEY_TAB = 75010, KEY_BACKSPACE = 75011,
    KEY_ESCAPE = 75012, KEY_DELETE = 75013, KEY_MENU = 75014, KEY_PDA_CANCEL = 75017,
    KEY_NEXT_TAB = 75018, KEY_PREV_TAB = 75019, KEY_NEXT_CONTROL = 75020, KEY_PREV_CONTROL = 75021,
    KEY_F1 = 75192,
};

struct RawEventRecord {
    int32_t rawEventType = 0, surfaceEventType = 0, x = 0, y = 0, width = 0, height = 0, key = 0, modifiers = 0;
    bool hasText = false;
    std::string text;   // UTF-8
};

}  // namespace kiv::gui
