// The native side of one kiv/fx/gui/NativeWindowSurface: its window on the
// desktop (once created), its event queue and its flags. Java code names it
// by peer id in the surface's `nativeWindow` field; drawing contexts hold a
// reference so the window's bitmap outlives them.
#pragma once
#include <memory>
#include <mutex>

#include "gui/raw_event_queue.h"
#include "memory/peer_table.h"
#include "platform/window_system.h"

namespace kiv::gui {

// Window flags (the library's WindowConstants).
enum WindowFlag : int32_t {
    FLAG_HAS_CLOSE_BUTTON = 1, FLAG_IS_VISIBLE = 2, FLAG_MAXIMIZE = 4, FLAG_HAS_TITLE = 8, FLAG_CAN_MAXIMIZE = 16,
    FLAG_CAN_MINIMIZE = 32, FLAG_CAN_RESIZE = 64, FLAG_MINIMIZE = 128, FLAG_FULL_SCREEN = 256,
    FLAG_HAS_TASKBAR_ENTRY = 512, FLAG_ALWAYS_ON_TOP = 0x10000, FLAG_IS_NOT_DEFAULT_SURFACE = 0x20000,
    FLAG_IS_DEFAULT_SURFACE = 0x40000, FLAG_IS_DEFAULT_SIZE = static_cast<int32_t>(0x80000000u),
};
constexpr int32_t DEFAULT_WINDOW_FLAGS = 635;

class NativeWindow;

// Every NativeWindow alive, for questions about all windows at once.
void addToWindowList(NativeWindow* window);
void removeFromWindowList(NativeWindow* window);
// True when the queue of any window has an event to deliver at `nowMs`.
bool anyWindowHasDeliverableEvent(int64_t nowMs);

class NativeWindow : public PlatformObject, public platform::WindowEvents {
public:
    NativeWindow() { addToWindowList(this); }

    RawEventQueue queue;
    int32_t flags = 0;
    std::unique_ptr<platform::HostWindow> host;   // null until created and after close

    void post(const RawEventRecord& record) override { queue.post(record, monotonicMs()); }

    // The host window under the window's lock, for callers that only read the pointer.
    platform::HostWindow* hostWindow() {
        std::lock_guard<std::mutex> hold(lock_);
        return host.get();
    }
    void setHost(std::unique_ptr<platform::HostWindow> h) {
        std::lock_guard<std::mutex> hold(lock_);
        host = std::move(h);
    }
    std::unique_ptr<platform::HostWindow> takeHost() {
        std::lock_guard<std::mutex> hold(lock_);
        return std::move(host);
    }

protected:
    ~NativeWindow() override {
        removeFromWindowList(this);
        if (host) host->close();
    }

private:
    std::mutex lock_;
};

}  // namespace kiv::gui
