// The list of all NativeWindows, kept under its own lock; a window leaves it
// first thing when it is destroyed, so a walk never meets a dying queue.
#include <algorithm>
#include <mutex>
#include <vector>

#include "gui/native_window.h"

namespace kiv::gui {

namespace {

std::mutex& listLock() {
    static std::mutex lock;
    return lock;
}

std::vector<NativeWindow*>& windows() {
    static std::vector<NativeWindow*> list;
    return list;
}

}  // namespace

void addToWindowList(NativeWindow* window) {
    std::lock_guard<std::mutex> hold(listLock());
    windows().push_back(window);
}

void removeFromWindowList(NativeWindow* window) {
    std::lock_guard<std::mutex> hold(listLock());
    auto& list = windows();
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

bool anyWindowHasDeliverableEvent(int64_t nowMs) {
    std::lock_guard<std::mutex> hold(listLock());
    for (NativeWindow* w : windows())
        if (w->queue.hasDeliverable(nowMs)) return true;
    return false;
}

}  // namespace kiv::gui
