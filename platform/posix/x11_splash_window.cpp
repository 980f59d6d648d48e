// SplashWindow on Xlib, opened with dlopen so that kiv needs no X library
// unless a display is there. The window is override-redirect (no frame, not
// managed), painted with XPutImage from a 32-bit image of the pixels.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/splash_window.h"

namespace kiv::platform {

namespace {

// Entry points of libX11, looked up at run time; each slot has the exact type of the Xlib function
// it stands for, so calls through it are type-checked.
struct Xlib {
    decltype(&XOpenDisplay) openDisplay = nullptr;
    decltype(&XCloseDisplay) closeDisplay = nullptr;
    decltype(&XCreateWindow) createWindow = nullptr;
    decltype(&XStoreName) storeName = nullptr;
    decltype(&XSelectInput) selectInput = nullptr;
    decltype(&XMapRaised) mapRaised = nullptr;
    decltype(&XCreateImage) createImage = nullptr;
    decltype(&XPutImage) putImage = nullptr;
    decltype(&XPending) pending = nullptr;
    decltype(&XNextEvent) nextEvent = nullptr;
    decltype(&XDestroyWindow) destroyWindow = nullptr;
    decltype(&XFlush) flush = nullptr;
};

// Casts what dlsym finds under name to the slot's own function-pointer type; returns false when
// the library lacks that symbol.
template <typename F>
bool bind(void* library, const char* name, F& slot) {
    slot = reinterpret_cast<F>(dlsym(library, name));
    return slot != nullptr;
}

const Xlib* xlib() {
    static Xlib lib;
    // The lambda runs once, on the first call, and is thread-safe like any function-local static;
    // if the library or any one symbol is missing, every call returns nullptr, so callers need
    // check only this pointer.
    static bool loaded = [] {
        void* h = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        return h && bind(h, "XOpenDisplay", lib.openDisplay) && bind(h, "XCloseDisplay", lib.closeDisplay) &&
               bind(h, "XCreateWindow", lib.createWindow) && bind(h, "XStoreName", lib.storeName) &&
               bind(h, "XSelectInput", lib.selectInput) && bind(h, "XMapRaised", lib.mapRaised) &&
               bind(h, "XCreateImage", lib.createImage) && bind(h, "XPutImage", lib.putImage) &&
               bind(h, "XPending", lib.pending) && bind(h, "XNextEvent", lib.nextEvent) &&
               bind(h, "XDestroyWindow", lib.destroyWindow) && bind(h, "XFlush", lib.flush);
    }();
    return loaded ? &lib : nullptr;
}

class X11SplashWindow final : public SplashWindow {
public:
    explicit X11SplashWindow(Display* display) : display_(display) {}
    // The painting thread uses display_, so close() joins it before the connection is closed.
    ~X11SplashWindow() override {
        close();
        xlib()->closeDisplay(display_);
    }

    void screenSize(int* width, int* height) override {
        int screen = DefaultScreen(display_);
        *width = DisplayWidth(display_, screen);
        *height = DisplayHeight(display_, screen);
    }

    void show(const std::string& title, int width, int height, std::vector<uint32_t> pixels, int waitMs,
              int lifetimeMs) override {
        if (thread_.joinable()) return;
        // The X image built in run points straight into this buffer rather than copying it, so the
        // pixels live in a member that outlasts the thread.
        pixels_ = std::move(pixels);
        thread_ = std::thread([this, title, width, height, lifetimeMs] { run(title, width, height, lifetimeMs); });
        std::unique_lock<std::mutex> lock(mutex_);
        // Holds the caller up to waitMs for the first painted Expose; run also sets firstPaint_ as
        // it ends, so a splash that expires or is closed early releases the wait.
        painted_.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return firstPaint_; });
    }

    void close() override {
        // run checks quit_ at least every 50 ms, between polls, so the join does not wait out the
        // full lifetime.
        quit_ = true;
        if (thread_.joinable()) thread_.join();
    }

private:
    void run(const std::string& title, int width, int height, int lifetimeMs) {
        const Xlib& x = *xlib();
        int screen = DefaultScreen(display_);
        int screenWidth = DisplayWidth(display_, screen), screenHeight = DisplayHeight(display_, screen);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = WhitePixel(display_, screen);
        // Centres the window: on a 1920-pixel-wide screen, a 400-pixel splash starts at x = (1920
        // - 400) / 2 = 760.
        Window window = x.createWindow(display_, RootWindow(display_, screen), (screenWidth - width) / 2,
                                       (screenHeight - height) / 2, static_cast<unsigned>(width),
                                       static_cast<unsigned>(height), 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        x.storeName(display_, window, title.c_str());
        x.selectInput(display_, window, ExposureMask);
        x.mapRaised(display_, window);
        // The pixels go out as they are on 24- and 32-bit true-colour screens;
        // on others the window stays white.
        XImage* image = nullptr;
        // Rows are width * 4 bytes at 32 bits per pixel, so a 400-pixel row takes 1600 bytes of
        // pixels_.
        if (DefaultDepth(display_, screen) >= 24)
            image = x.createImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap,
                                  0, reinterpret_cast<char*>(pixels_.data()), static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 32, width * 4);
        x.flush(display_);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(lifetimeMs);
        while (!quit_ && std::chrono::steady_clock::now() < deadline) {
            // Drains all queued events before sleeping; only Expose repaints, and each paint wakes
            // show().
            while (x.pending(display_) > 0) {
                XEvent event;
                x.nextEvent(display_, &event);
                if (event.type != Expose) continue;
                if (image)
                    x.putImage(display_, window, DefaultGC(display_, screen), image, 0, 0, 0, 0,
                               static_cast<unsigned>(width), static_cast<unsigned>(height));
                x.flush(display_);
                std::lock_guard<std::mutex> guard(mutex_);
                firstPaint_ = true;
                painted_.notify_all();
            }
            // Sleeps up to 50 ms or until the server sends something, which bounds how late quit_
            // and the deadline are noticed.
            pollfd p{ConnectionNumber(display_), POLLIN, 0};
            poll(&p, 1, 50);
        }
        if (image) {
            image->data = nullptr;  // the pixels belong to this object
            image->f.destroy_image(image);
        }
        x.destroyWindow(display_, window);
        x.flush(display_);
        // Wakes show() even when no Expose ever came, so it does not wait out its timeout after
        // the window is gone.
        std::lock_guard<std::mutex> guard(mutex_);
        firstPaint_ = true;
        painted_.notify_all();
    }

    Display* display_;
    std::thread thread_;
    std::vector<uint32_t> pixels_;
    std::atomic<bool> quit_{false};
    std::mutex mutex_;
    std::condition_variable painted_;
    bool firstPaint_ = false;
};

}  // namespace

// Returns nullptr, meaning no splash, when DISPLAY is unset or empty, when libX11 or one of its
// entries cannot be loaded, or when the server refuses the connection; otherwise the window object
// owns the display.
std::unique_ptr<SplashWindow> openSplashDisplay() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return nullptr;
    const Xlib* x = xlib();
    if (!x) return nullptr;
    Display* display = x->openDisplay(nullptr);
    if (!display) return nullptr;
    return std::make_unique<X11SplashWindow>(display);
}

}  // namespace kiv::platform
