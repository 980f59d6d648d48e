// The splash window: an undecorated window in the middle of the screen that
// shows one image, run by a thread of its own with its own connection to the
// display. Without a display (or without the X library, which is opened at
// run time) there is none.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kiv::platform {

class SplashWindow {
public:
    virtual ~SplashWindow() = default;
    virtual void screenSize(int* width, int* height) = 0;
    // Shows the pixels (0xFFRRGGBB, top row first) and waits at most waitMs
    // for the first paint. The window goes by itself after lifetimeMs.
    virtual void show(const std::string& title, int width, int height, std::vector<uint32_t> pixels, int waitMs,
                      int lifetimeMs) = 0;
    // Takes the window down and ends its thread; also done by the destructor.
    virtual void close() = 0;
};

// nullptr when there is no display to show a splash on.
std::unique_ptr<SplashWindow> openSplashDisplay();

}  // namespace kiv::platform
