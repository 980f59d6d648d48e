// Natives of kiv/fx/gui/NativeWindowSurface: a desktop window per surface,
// created on the window system's thread, and the surface's event queue.
// Field `nativeWindow` holds the NativeWindow's peer id.
#include <cstring>
#include <string>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "gui/native_window.h"
#include "memory/objects.h"
#include "threads/native_calls.h"

namespace kiv::natives {

namespace {

using gui::NativeWindow;

constexpr int32_t DEFAULT_VALUE = static_cast<int32_t>(0x80000000u);

NativeWindow* windowOf(ObjectHandle surface) {
    return peerAs<NativeWindow>(static_cast<uint32_t>(readField(surface, "nativeWindow")));
}

platform::HostWindow* hostOf(ObjectHandle surface) {
    NativeWindow* w = windowOf(surface);
    return w ? w->hostWindow() : nullptr;
}

int32_t intField(ObjectHandle o, std::string_view name, int32_t fallback = 0) {
    return storageOf(o) ? static_cast<int32_t>(readField(o, name, static_cast<Slot>(fallback))) : fallback;
}

void storeRect(ObjectHandle rect, const draw::IntRect& r) {
    if (!storageOf(rect)) return;
    writeField(rect, "x", static_cast<Slot>(r.x));
    writeField(rect, "y", static_cast<Slot>(r.y));
    writeField(rect, "width", static_cast<Slot>(r.width));
    writeField(rect, "height", static_cast<Slot>(r.height));
}

// Waits for the next event of a window's queue on a native call thread, so
// other Java threads run meanwhile; the record is copied into the RawEvent
// when the wait ends.
class RawEventWait : public NativeCallHandler {
public:
    RawEventWait(NativeWindow* window, ObjectHandle event, int64_t timeout)
        : window_(window), event_(event), timeout_(timeout) {
        addPeerReference(window_);
    }
    ~RawEventWait() override { dropPeerReference(window_); }

    void execute() override { got_ = window_->queue.wait(&record_, timeout_); }

    Slot deliver(Slot* high) override {
        *high = 0;
        if (!got_) return 0;
        Slot* f = fieldSlot(event_, "rawEventType");
        if (!f) return 0;
        // The nine fields are declared in this order, so they are consecutive slots.
        const int32_t words[8] = {record_.rawEventType, record_.surfaceEventType, record_.x, record_.y,
                                  record_.width, record_.height, record_.key, record_.modifiers};
        for (int i = 0; i < 8; ++i) f[i] = static_cast<Slot>(words[i]);
        f[8] = 0;
        if (record_.hasText) {
            ObjectHandle s = newStringUtf8(record_.text);
            f = fieldSlot(event_, "rawEventType");
            if (f) f[8] = s;
        }
        return 1;
    }

private:
    NativeWindow* window_;
    ObjectHandle event_;
    int64_t timeout_;
    gui::RawEventRecord record_;
    bool got_ = false;
};

}  // namespace

Slot nativeWindowSurfaceNativeInit(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    uint32_t id = registerPeer(new NativeWindow);
    if (id) writeField(self, "nativeWindow", id);
    return 0;
}

// doCreate(WindowCreationData): the window with the data's title, bounds and flags.
Slot nativeWindowSurfaceDoCreate(Slot* args) {
    ObjectHandle self = argObject(args, 0), data = argObject(args, 1);
    NativeWindow* w = windowOf(self);
    if (!w) {
        throwException("java/lang/IllegalStateException", "No window");
        return 0;
    }
    if (w->hostWindow()) return 0;   // created once
    std::string error;
    if (!platform::windowSystemAvailable(&error)) {
        throwException("java/lang/UnsupportedOperationException", std::string_view("No windows can be shown: " + error));
        return 0;
    }
    int32_t set = intField(data, "flagsToSet"), clear = intField(data, "flagsToClear");
    ObjectHandle title = storageOf(data) ? readField(data, "title") : 0;
    ObjectHandle bounds = storageOf(data) ? readField(data, "bounds") : 0;
    platform::WindowSpec spec;
    spec.title = storageOf(title) ? stringToUtf8(title) : std::string();
    platform::ScreenFacts screen = platform::screenFacts();
    int32_t bx = intField(bounds, "x", DEFAULT_VALUE), by = intField(bounds, "y", DEFAULT_VALUE);
    int32_t bw = intField(bounds, "width", DEFAULT_VALUE), bh = intField(bounds, "height", DEFAULT_VALUE);
    // A size below 0 or beyond the screen is unset; an unset size is the window manager's default.
    bool sized = bw > 0 && bh > 0 && bw <= screen.width && bh <= screen.height;
    int32_t flags = gui::DEFAULT_WINDOW_FLAGS | (sized ? 0 : gui::FLAG_IS_DEFAULT_SIZE);
    flags = (flags | set) & ~clear;
    spec.width = sized ? bw : std::max(screen.width * 2 / 3, 240);
    spec.height = sized ? bh : std::max(screen.height * 2 / 3, 320);
    if (sized && bx != DEFAULT_VALUE && bx != -1 && by != DEFAULT_VALUE && by != -1) {
        spec.x = bx;
        spec.y = by;
    } else {
        spec.x = (screen.width - spec.width) / 2;   // centred on the screen
        spec.y = (screen.height - spec.height) / 2;
    }
    spec.visible = (flags & gui::FLAG_IS_VISIBLE) != 0;
    spec.resizable = (flags & gui::FLAG_CAN_RESIZE) != 0;
    auto host = platform::createHostWindow(spec, w, &error);
    if (!host) {
        throwException("java/lang/RuntimeException", std::string_view(error));
        return 0;
    }
    w->flags = flags;
    w->setHost(std::move(host));
    return 0;
}

Slot nativeWindowSurfaceSetFlags(Slot* args) {
    NativeWindow* w = windowOf(argObject(args, 0));
    if (!w) return 0;
    int32_t set = argInt(args, 1), clear = argInt(args, 2);
    w->flags = (w->flags | set) & ~clear;
    platform::HostWindow* h = w->hostWindow();
    if (h && (set & gui::FLAG_IS_VISIBLE)) h->setVisible(true);
    else if (h && (clear & gui::FLAG_IS_VISIBLE)) h->setVisible(false);
    return static_cast<Slot>(w->flags);
}

Slot nativeWindowSurfaceSetGuiFlags(Slot* args) {
    static int32_t guiFlags = 0;
    guiFlags = (guiFlags | argInt(args, 1)) & ~argInt(args, 2);
    return static_cast<Slot>(guiFlags);
}

Slot nativeWindowSurfaceSetVisible(Slot* args) {
    NativeWindow* w = windowOf(argObject(args, 0));
    if (!w) return 0;
    bool visible = argBool(args, 1);
    if (platform::HostWindow* h = w->hostWindow()) h->setVisible(visible);
    w->flags = visible ? (w->flags | gui::FLAG_IS_VISIBLE) : (w->flags & ~gui::FLAG_IS_VISIBLE);
    return 0;
}

// doClose(): the window goes away; its queue is emptied and closed, which
// ends any wait for events. The bitmap stays for contexts still drawing.
Slot nativeWindowSurfaceDoClose(Slot* args) {
    NativeWindow* w = windowOf(argObject(args, 0));
    if (!w) return 0;
    if (platform::HostWindow* h = w->hostWindow()) h->close();
    w->queue.clearAndClose();
    return 0;
}

Slot nativeWindowSurfaceGetClientRect(Slot* args) {
    platform::HostWindow* h = hostOf(argObject(args, 0));
    draw::IntRect r = h ? h->clientRect() : draw::IntRect{};
    storeRect(argObject(args, 1), {0, 0, r.width, r.height});
    return 1;
}

Slot nativeWindowSurfaceGetBounds(Slot* args) {
    platform::HostWindow* h = hostOf(argObject(args, 0));
    storeRect(argObject(args, 1), h ? h->clientRect() : draw::IntRect{});
    return 1;
}

Slot nativeWindowSurfaceSetClientRect(Slot* args) {
    platform::HostWindow* h = hostOf(argObject(args, 0));
    if (!h) return 0;
    draw::IntRect now = h->clientRect();
    int32_t x = argInt(args, 1), y = argInt(args, 2);
    h->setClientRect({x == DEFAULT_VALUE ? now.x : x, y == DEFAULT_VALUE ? now.y : y, argInt(args, 3), argInt(args, 4)});
    return 1;
}

Slot nativeWindowSurfaceGetScreenRect(Slot* args) {
    platform::ScreenFacts s = platform::screenFacts();
    storeRect(argObject(args, 2), {0, 0, s.width, s.height});
    return 1;
}

Slot nativeWindowSurfaceDoGetDPI(Slot* args) {
    ObjectHandle a = argObject(args, 1);
    if (!storageOf(a)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (arrayLength(a) < 2) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    std::string error;
    if (!platform::windowSystemAvailable(&error)) return 0;
    platform::ScreenFacts s = platform::screenFacts();
    // Elements of a double array are only 4-byte aligned in the heap.
    double dpi[2] = {s.dpiX, s.dpiY};
    std::memcpy(arrayElements(a), dpi, sizeof dpi);
    return 1;
}

// getSetTitle(String title, boolean get)
Slot nativeWindowSurfaceGetSetTitle(Slot* args) {
    platform::HostWindow* h = hostOf(argObject(args, 0));
    if (argBool(args, 2)) return h ? newStringUtf8(h->title()) : newStringUtf8("");
    ObjectHandle t = argObject(args, 1);
    if (h) h->setTitle(storageOf(t) ? stringToUtf8(t) : std::string());
    return 0;
}

// requestRepaint(x, y, width, height, boolean): a paint event, not merged.
Slot nativeWindowSurfaceRequestRepaint(Slot* args) {
    NativeWindow* w = windowOf(argObject(args, 0));
    if (!w) return 0;
    gui::RawEventRecord r;
    r.rawEventType = gui::PAINT_EVENT;
    r.x = argInt(args, 1);
    r.y = argInt(args, 2);
    r.width = argInt(args, 3);
    r.height = argInt(args, 4);
    w->queue.post(r, gui::monotonicMs(), true);
    return 0;
}

// postRawEvent(RawEvent): bit 0x2000 of the modifiers asks for the end of
// the queue; without it the event goes first. A String in `data` travels
// with the event; other objects are not carried.
Slot nativeWindowSurfacePostRawEvent(Slot* args) {
    NativeWindow* w = windowOf(argObject(args, 0));
    ObjectHandle ev = argObject(args, 1);
    Slot* f = storageOf(ev) ? fieldSlot(ev, "rawEventType") : nullptr;
    if (!w || !f) return 0;
    gui::RawEventRecord r;
    r.rawEventType = static_cast<int32_t>(f[0]);
    r.surfaceEventType = static_cast<int32_t>(f[1]);
    r.x = static_cast<int32_t>(f[2]);
    r.y = static_cast<int32_t>(f[3]);
    r.width = static_cast<int32_t>(f[4]);
    r.height = static_cast<int32_t>(f[5]);
    r.key = static_cast<int32_t>(f[6]);
    int32_t mods = static_cast<int32_t>(f[7]);
    r.modifiers = mods & ~0x2000;
    ObjectHandle data = f[8];
    RuntimeClass* dataClass = storageOf(data) ? classOf(data) : nullptr;
    if (dataClass && dataClass == findClass("java/lang/String")) {
        r.hasText = true;
        r.text = stringToUtf8(data);
    }
    w->queue.post(r, gui::monotonicMs(), false, (mods & 0x2000) == 0);
    return 0;
}

// getRawEvent(RawEvent ev, long timeout): waits on a native call thread.
Slot nativeWindowSurfaceGetRawEvent(Slot* args) {
    NativeWindow* w = windowOf(argObject(args, 0));
    if (!w) {
        throwException("java/lang/IllegalStateException", "No event queue");
        return 0;
    }
    return startNativeCall(std::make_unique<RawEventWait>(w, argObject(args, 1), argLong(args, 2)));
}

Slot nativeWindowSurfaceHasPendingEvents(Slot* args) {
    NativeWindow* w = windowOf(argObject(args, 0));
    return w && w->queue.hasDeliverable(gui::monotonicMs()) ? 1 : 0;
}

Slot nativeWindowSurfaceGetFlagsForSize(Slot*) { return 0; }

Slot nativeWindowSurfaceGetSetState(Slot*) { return 0; }

}  // namespace kiv::natives
