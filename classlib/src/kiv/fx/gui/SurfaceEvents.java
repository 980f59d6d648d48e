package kiv.fx.gui;

/** The surfaceEventType values and modifier bits of RawEvents. */
public interface SurfaceEvents {
    int CLOSE = 50, ACTIVATE = 51, DEACTIVATE = 52, APP_TO_FRONT = 54, DATA_DROPPED = 56;
    int FLAG_CLOSE_BY_USER = 1;
    int KEY_PRESS = 100, KEY_RELEASE = 101;
    int TEXT_ENTERED = 150;
    int PEN_DOWN = 200, MOUSE_MOVE = 201, PEN_UP = 202, MOVED_OFF = 205, SCROLL_UP = 206, SCROLL_DOWN = 207;
    int ALT = 1, CONTROL = 2, SHIFT = 4, SPECIAL = 8;
    int PAGE_UP = 75000, PAGE_DOWN = 75001, HOME = 75002, END = 75003, UP = 75004, DOWN = 75005, LEFT = 75006,
            RIGHT = 75007, INSERT = 75008, ENTER = 75009, TAB = 75010, BACKSPACE = 75011, ESCAPE = 75012,
            DELETE = 75013, MENU = 75014, F1 = 75192;
}
