// Top-level windows of the desktop's window system. Each window owns the
// ARGB bitmap that is its client area: drawing code changes the bitmap under
// its lock and calls `invalidate`; the window system shows the changed part
// on its own thread. Input and window notifications arrive as
// RawEventRecords through the WindowEvents the window was created with,
// called on the window system's thread.
#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "gui/draw/argb_bitmap.h"
#include "gui/raw_event.h"

namespace kiv::platform {

class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void post(const gui::RawEventRecord& record) = 0;
};

struct WindowSpec {
    std::string title;
    int x = -1, y = -1;   // -1: placed by the window manager
    int width = 0, height = 0;   // client size
    bool visible = true;
    bool resizable = true;
};

struct ScreenFacts {
    int width = 0, height = 0, depth = 0;
    double dpiX = 96, dpiY = 96;
};

class HostWindow {
public:
    virtual ~HostWindow() = default;
    virtual void setVisible(bool visible) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual std::string title() = 0;
    // Client area position on the screen and size.
    virtual draw::IntRect clientRect() = 0;
    virtual void setClientRect(const draw::IntRect& r) = 0;
    // Destroys the window; no more events arrive afterwards.
    virtual void close() = 0;
    // Shows the part `area` of the bitmap soon (merged with other requests).
    virtual void invalidate(const draw::IntRect& area) = 0;

    draw::ArgbBitmap& bitmap() { return bitmap_; }
    std::mutex& bitmapLock() { return bitmapLock_; }

protected:
    draw::ArgbBitmap bitmap_;
    std::mutex bitmapLock_;
};

// Connects to the display on first use; false with a reason in `error` when
// there is no display or the window system libraries are missing.
bool windowSystemAvailable(std::string* error);
ScreenFacts screenFacts();
std::unique_ptr<HostWindow> createHostWindow(const WindowSpec& spec, WindowEvents* events, std::string* error);
// Rings the display's bell; false when there is no display.
bool ringDisplayBell();
// Restarts the display's idle (screen saver) timer; false when there is no display.
bool resetDisplayIdleTimer();

}  // namespace kiv::platform
