// Windows on X11. One GUI thread owns the display connection: it creates and
// changes windows (other threads hand it tasks and wait), turns X events into
// RawEventRecords, and copies changed parts of window bitmaps to the screen.
// It sleeps in poll on the connection and a wake-up pipe, so an idle GUI
// uses no processor time.
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "platform/window_system.h"
#include "platform/x11/key_translation.h"
#include "platform/x11/xlib_functions.h"

namespace kiv::platform {

namespace {

using draw::IntRect;
using gui::RawEventRecord;

// Declared ahead because Connection keeps pointers to windows for dispatch and presentation.
class X11Window;

// The single display connection shared by every window. mutex_ guards the task queue, its two
// counters and dirty_; events, presentation and window changes happen on the GUI thread that open
// starts.
class Connection {
public:
    // Xlib entry points loaded at run time; every X call goes through this table.
    const x11::Xlib* x = nullptr;
    Display* display = nullptr;
    int screen = 0;
    ::Window root = 0;
    Visual* visual = nullptr;
    int depth = 24;
    Atom wmProtocols = 0, wmDelete = 0, netWmName = 0, utf8String = 0;
    // Null when no input method could be opened; windows then read typed text with XLookupString.
    XIM im = nullptr;

    bool open(std::string* error);
    // Runs `task` on the GUI thread and waits for it.
    void runOnGui(const std::function<void()>& task);
    void wake();
    void markDirty(X11Window* w);
    void forget(X11Window* w);
    void add(::Window id, X11Window* w) { windows_[id] = w; }

private:
    void loop();
    void dispatch(XEvent& e);
    void presentDirty();

    // [0] is polled by the GUI thread, [1] is written by wake; both ends are non-blocking, so a
    // full pipe never stalls a waker and the drain in loop stops at empty.
    int wakeFds_[2] = {-1, -1};
    std::thread thread_;
    // Compared by runOnGui to run a task inline when the caller already is the GUI thread, which
    // would otherwise wait for itself forever.
    std::thread::id guiThread_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::deque<std::function<void()>> tasks_;
    // Ticket counting: each posted task gets the next tasksPosted_ number, and since tasks run in
    // order, tasksDone_ reaching that number means it has finished.
    uint64_t tasksDone_ = 0, tasksPosted_ = 0;
    // A set, so a window marked many times before the GUI thread gets to it is presented once.
    std::set<X11Window*> dirty_;
    std::map<::Window, X11Window*> windows_;   // GUI thread only
};

Connection& connection() {
    // Never deleted, so the detached GUI thread never runs on a destroyed connection.
    static Connection* c = new Connection;   // lives until the process ends, like the GUI thread
    return *c;
}

// A window whose X calls all run as GUI-thread tasks; only invalidate and present touch it from
// elsewhere or without a task, guarded by closed_ and bitmapLock_.
class X11Window : public HostWindow {
public:
    X11Window(Connection& c, WindowEvents* events) : c_(c), events_(events) {}
    // Tasks run between the GUI thread's presentations, so once this task
    // ran the GUI thread holds no pointer to the window.
    ~X11Window() override {
        close();
        // forget can be repeated: it only erases entries that still point at this window.
        c_.runOnGui([this] { c_.forget(this); });
    }

    bool create(const WindowSpec& spec, std::string* error);
    void setVisible(bool visible) override;
    void setTitle(const std::string& title) override;
    std::string title() override;
    IntRect clientRect() override;
    void setClientRect(const IntRect& r) override;
    void close() override;
    void invalidate(const IntRect& area) override;

    void present();                 // GUI thread
    void handle(XEvent& e);         // GUI thread

private:
    // Called on the GUI thread only, so records reach events_ in the order the X events came.
    void post(int32_t type, int32_t surfaceType, int x, int y, int w, int h, int key, int mods) {
        RawEventRecord r;
        r.rawEventType = type;
        r.surfaceEventType = surfaceType;
        r.x = x;
        r.y = y;
        r.width = w;
        r.height = h;
        r.key = key;
        r.modifiers = mods;
        events_->post(r);
    }
    void keyPress(XKeyEvent& e);
    void keyRelease(XKeyEvent& e);

    Connection& c_;
    WindowEvents* events_;
    ::Window id_ = 0;
    GC gc_ = nullptr;
    XIC ic_ = nullptr;
    // Read and written only inside GUI-thread tasks, so title() sees the latest setTitle even
    // after close.
    std::string title_;
    // The union of areas waiting to be shown; present takes it and clears it.
    IntRect dirtyArea_;   // under bitmapLock_
    // -1 means no previous position, so the first motion after entering always posts.
    int lastMoveX_ = -1, lastMoveY_ = -1;
    bool mappedOnce_ = false;
    // Atomic because invalidate reads it on drawing threads while close sets it on the GUI thread.
    std::atomic<bool> closed_{false};
};

bool Connection::open(std::string* error) {
    x = x11::loadXlib(error);
    if (!x) return false;
    // A null name makes Xlib take the display from DISPLAY, which is why only that variable is
    // reported on failure.
    display = x->XOpenDisplay(nullptr);
    if (!display) {
        const char* name = getenv("DISPLAY");
        *error = name && *name ? std::string("cannot open the X display ") + name : "no X display (DISPLAY is not set)";
        return false;
    }
    screen = x->XDefaultScreen(display);
    root = x->XRootWindow(display, screen);
    visual = x->XDefaultVisual(display, screen);
    depth = x->XDefaultDepth(display, screen);
    wmProtocols = x->XInternAtom(display, "WM_PROTOCOLS", False);
    wmDelete = x->XInternAtom(display, "WM_DELETE_WINDOW", False);
    netWmName = x->XInternAtom(display, "_NET_WM_NAME", False);
    utf8String = x->XInternAtom(display, "UTF8_STRING", False);
    // The input method works in the locale that is current when it opens;
    // a UTF-8 locale lets it deliver every character of any layout. The
    // process keeps its own locale afterwards.
    std::string savedLocale = setlocale(LC_CTYPE, nullptr);
    const char* chosen = setlocale(LC_CTYPE, "");
    // An empty name takes the locale from the environment; when that fails or gives C or POSIX,
    // C.UTF-8 is used instead.
    if (!chosen || std::string(chosen) == "C" || std::string(chosen) == "POSIX") setlocale(LC_CTYPE, "C.UTF-8");
    x->XSetLocaleModifiers("");
    im = x->XOpenIM(display, nullptr, nullptr, nullptr);
    setlocale(LC_CTYPE, savedLocale.c_str());
    // Close-on-exec keeps the pipe out of child programs; non-blocking lets wake and the drain
    // never wait.
    if (::pipe2(wakeFds_, O_CLOEXEC | O_NONBLOCK) != 0) {
        *error = "cannot create the GUI wake-up pipe";
        return false;
    }
    thread_ = std::thread([this] { loop(); });
    // Recorded before detach, since a detached std::thread no longer reports the id.
    guiThread_ = thread_.get_id();
    thread_.detach();
    return true;
}

void Connection::wake() {
    char b = 1;
    ssize_t ignored = ::write(wakeFds_[1], &b, 1);   // a full pipe already means "wake"
    (void)ignored;
}

// The task is copied into the queue, but the caller waits until it has run, so the callers'
// lambdas may capture locals by reference.
void Connection::runOnGui(const std::function<void()>& task) {
    if (std::this_thread::get_id() == guiThread_) {
        task();
        return;
    }
    std::unique_lock<std::mutex> hold(mutex_);
    tasks_.push_back(task);
    uint64_t mine = ++tasksPosted_;
    wake();
    done_.wait(hold, [&] { return tasksDone_ >= mine; });
}

void Connection::markDirty(X11Window* w) {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        // The window's dirtyArea_ was already merged by invalidate, so a window in the set needs
        // no second wake.
        if (!dirty_.insert(w).second) return;   // a wake-up is already on its way
    }
    wake();
}

void Connection::forget(X11Window* w) {
    std::lock_guard<std::mutex> hold(mutex_);
    dirty_.erase(w);
    // The map is keyed by X window id, so the window is found by value.
    for (auto it = windows_.begin(); it != windows_.end(); ++it)
        if (it->second == w) {
            windows_.erase(it);
            break;
        }
}

void Connection::presentDirty() {
    std::set<X11Window*> now;
    {
        std::lock_guard<std::mutex> hold(mutex_);
        // Swapped out so mutex_ is not held while presenting; windows marked meanwhile go into the
        // fresh set for the next round. invalidate likewise drops bitmapLock_ before markDirty
        // takes mutex_, so the two locks are not held together on these paths.
        now.swap(dirty_);
    }
    for (X11Window* w : now) w->present();
}

void Connection::loop() {
    int xfd = x->XConnectionNumber(display);
    for (;;) {
        // Tasks first, one at a time, each finished before its caller resumes.
        for (;;) {
            std::function<void()> task;
            {
                std::lock_guard<std::mutex> hold(mutex_);
                if (tasks_.empty()) break;
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            // Run without mutex_ held, so the task may itself call markDirty or forget.
            task();
            std::lock_guard<std::mutex> hold(mutex_);
            ++tasksDone_;
            done_.notify_all();
        }
        // Drains every event Xlib already has, reading more from the connection as needed, before
        // anything is painted.
        while (x->XPending(display)) {
            XEvent e;
            x->XNextEvent(display, &e);
            if (x->XFilterEvent(&e, None)) continue;   // the input method took it (dead keys, compose)
            dispatch(e);
        }
        presentDirty();
        // Sends the requests buffered by tasks, event handling and XPutImage before the thread may
        // sleep.
        x->XFlush(display);
        pollfd fds[2] = {{xfd, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        {
            std::lock_guard<std::mutex> hold(mutex_);
            // Work posted while events were being handled is done now instead of after a poll
            // round.
            if (!tasks_.empty() || !dirty_.empty()) continue;
        }
        // Xlib may have read events into its own queue during the calls above; poll on the socket
        // would not see those.
        if (x->XPending(display)) continue;
        ::poll(fds, 2, -1);
        if (fds[1].revents & POLLIN) {
            char buf[64];
            // Several wakes collapse into one pass: every byte is read until the pipe is empty.
            while (::read(wakeFds_[0], buf, sizeof buf) > 0) {
            }
        }
    }
}

void Connection::dispatch(XEvent& e) {
    // Events for a window already forgotten, or for none of ours, are dropped.
    auto it = windows_.find(e.xany.window);
    if (it != windows_.end()) it->second->handle(e);
}

bool X11Window::create(const WindowSpec& spec, std::string* error) {
    const x11::Xlib& x = *c_.x;
    // The bitmap is at least 1 by 1 and starts white, so an early Expose shows white rather than
    // garbage.
    bitmap_.resize(std::max(spec.width, 1), std::max(spec.height, 1));
    bitmap_.fill(0xFFFFFFFF);
    title_ = spec.title;
    bool ok = false;
    c_.runOnGui([&] {
        XSetWindowAttributes a{};
        a.background_pixel = 0xFFFFFF;
        a.bit_gravity = NorthWestGravity;   // keep the picture in place while resizing: no flicker
        a.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                       ButtonReleaseMask | PointerMotionMask | LeaveWindowMask | FocusChangeMask;
        // A position of -1 becomes 0 here; the window manager only gets the position as a hint
        // when both coordinates were given.
        id_ = x.XCreateWindow(c_.display, c_.root, std::max(spec.x, 0), std::max(spec.y, 0),
                              static_cast<unsigned>(bitmap_.width()), static_cast<unsigned>(bitmap_.height()), 0,
                              c_.depth, InputOutput, c_.visual, CWBackPixel | CWBitGravity | CWEventMask, &a);
        // ok stays false, so create reports failure.
        if (!id_) return;
        gc_ = x.XCreateGC(c_.display, id_, 0, nullptr);
        // With WM_DELETE_WINDOW registered, the close button arrives as a ClientMessage that
        // handle turns into a CLOSE event.
        Atom protocols[] = {c_.wmDelete};
        x.XSetWMProtocols(c_.display, id_, protocols, 1);
        XSizeHints hints{};
        if (spec.x >= 0 && spec.y >= 0) {
            hints.flags |= USPosition;
            hints.x = spec.x;
            hints.y = spec.y;
        }
        if (!spec.resizable) {
            // Equal minimum and maximum size ask the window manager to keep the size fixed.
            hints.flags |= PMinSize | PMaxSize;
            hints.min_width = hints.max_width = bitmap_.width();
            hints.min_height = hints.max_height = bitmap_.height();
        }
        x.XSetWMNormalHints(c_.display, id_, &hints);
        if (c_.im)
            ic_ = x.XCreateIC(c_.im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, id_,
                              XNFocusWindow, id_, nullptr);
        // Registered before mapping so the first Expose and MapNotify find the window.
        c_.add(id_, this);
        // Called inside a GUI task, so its runOnGui runs inline.
        setTitle(title_);
        if (spec.visible) x.XMapWindow(c_.display, id_);
        x.XFlush(c_.display);
        ok = true;
    });
    if (!ok) *error = "cannot create an X window";
    return ok;
}

void X11Window::setVisible(bool visible) {
    c_.runOnGui([&] {
        if (closed_) return;
        if (visible)
            c_.x->XMapWindow(c_.display, id_);
        else
            c_.x->XUnmapWindow(c_.display, id_);
        c_.x->XFlush(c_.display);
    });
}

void X11Window::setTitle(const std::string& title) {
    c_.runOnGui([&] {
        title_ = title;
        if (closed_) return;
        std::string latin;   // WM_NAME for window managers that do not read the UTF-8 name
        for (unsigned char ch : title) latin += ch < 0x80 ? static_cast<char>(ch) : '?';
        c_.x->XStoreName(c_.display, id_, latin.c_str());
        c_.x->XChangeProperty(c_.display, id_, c_.netWmName, c_.utf8String, 8, PropModeReplace,
                              reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
        c_.x->XFlush(c_.display);
    });
}

std::string X11Window::title() {
    std::string t;
    c_.runOnGui([&] { t = title_; });
    return t;
}

IntRect X11Window::clientRect() {
    IntRect r;
    c_.runOnGui([&] {
        if (closed_) return;
        int sx = 0, sy = 0;
        ::Window child;
        // Translating the client origin (0, 0) to the root window gives the client area's screen
        // position; the size comes from the bitmap, which follows ConfigureNotify.
        c_.x->XTranslateCoordinates(c_.display, id_, c_.root, 0, 0, &sx, &sy, &child);
        std::lock_guard<std::mutex> hold(bitmapLock_);
        r = {sx, sy, bitmap_.width(), bitmap_.height()};
    });
    return r;
}

void X11Window::setClientRect(const IntRect& r) {
    c_.runOnGui([&] {
        // The bitmap changes only when the resulting ConfigureNotify arrives, not here.
        if (closed_ || r.width <= 0 || r.height <= 0) return;
        c_.x->XMoveResizeWindow(c_.display, id_, r.x, r.y, static_cast<unsigned>(r.width), static_cast<unsigned>(r.height));
        c_.x->XFlush(c_.display);
    });
}

void X11Window::close() {
    c_.runOnGui([&] {
        // Calling close twice is harmless; the second call finds closed_ set.
        if (closed_) return;
        closed_ = true;
        c_.forget(this);
        if (ic_) c_.x->XDestroyIC(ic_);
        c_.x->XFreeGC(c_.display, gc_);
        c_.x->XDestroyWindow(c_.display, id_);
        c_.x->XFlush(c_.display);
    });
}

void X11Window::invalidate(const IntRect& area) {
    if (closed_) return;
    {
        std::lock_guard<std::mutex> hold(bitmapLock_);
        // Clipped to the bitmap first: {-10, -10, 20, 20} on a 100 by 100 bitmap adds {0, 0, 10,
        // 10}; an area wholly outside adds nothing and wakes nobody.
        dirtyArea_ = draw::unite(dirtyArea_, draw::intersect(area, bitmap_.bounds()));
        if (dirtyArea_.empty()) return;
    }
    c_.markDirty(this);
}

void X11Window::present() {
    if (closed_) return;
    std::lock_guard<std::mutex> hold(bitmapLock_);
    // Clipped again because a resize may have shrunk the bitmap since the area was marked.
    IntRect a = draw::intersect(dirtyArea_, bitmap_.bounds());
    dirtyArea_ = {};
    if (a.empty()) return;
    // The bitmap's 0xAARRGGBB words are the byte order of a 24-bit TrueColor
    // visual on a little-endian connection; Xlib swaps them when the server differs.
    XImage* image = c_.x->XCreateImage(c_.display, c_.visual, static_cast<unsigned>(c_.depth), ZPixmap, 0,
                                       reinterpret_cast<char*>(bitmap_.data()), static_cast<unsigned>(bitmap_.width()),
                                       static_cast<unsigned>(bitmap_.height()), 32, bitmap_.width() * 4);
    if (!image) return;
    c_.x->XPutImage(c_.display, id_, gc_, image, a.x, a.y, a.x, a.y, static_cast<unsigned>(a.width),
                    static_cast<unsigned>(a.height));
    image->data = nullptr;   // the pixels belong to the bitmap
    c_.x->XFree(image);
}

void X11Window::handle(XEvent& e) {
    switch (e.type) {
    case Expose: {
        IntRect area{e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height};
        {
            std::lock_guard<std::mutex> hold(bitmapLock_);
            dirtyArea_ = draw::unite(dirtyArea_, area);
        }
        present();   // the bitmap keeps the picture: shown at once, without waiting for Java
        post(gui::PAINT_EVENT, 0, area.x, area.y, area.width, area.height, 0, 0);
        break;
    }
    case ConfigureNotify: {
        int w = e.xconfigure.width, h = e.xconfigure.height;
        bool changed;
        {
            std::lock_guard<std::mutex> hold(bitmapLock_);
            // Moves also produce ConfigureNotify; the bitmap is resized and RESIZE posted only
            // when the size differs.
            changed = w != bitmap_.width() || h != bitmap_.height();
            if (changed) bitmap_.resize(w, h);
        }
        if (changed) post(gui::RESIZE_EVENT, 0, 0, 0, w, h, 0, 0);
        break;
    }
    case MapNotify:
        // The first mapping reports the starting size even when no ConfigureNotify changed it.
        if (!mappedOnce_) {
            mappedOnce_ = true;
            std::lock_guard<std::mutex> hold(bitmapLock_);
            post(gui::RESIZE_EVENT, 0, 0, 0, bitmap_.width(), bitmap_.height(), 0, 0);
        }
        break;
    case FocusIn:
        // Gives the input context focus so typed text goes to this window.
        if (ic_) c_.x->XSetICFocus(ic_);
        post(gui::WINDOW_EVENT, gui::ACTIVATE, 0, 0, 0, 0, 0, 0);
        break;
    case FocusOut:
        post(gui::WINDOW_EVENT, gui::DEACTIVATE, 0, 0, 0, 0, 0, 0);
        break;
    case ClientMessage:
        if (static_cast<Atom>(e.xclient.data.l[0]) == c_.wmDelete)
            post(gui::WINDOW_EVENT, gui::CLOSE, 0, 0, 0, 0, 0, 0);
        break;
    case ButtonPress:
    case ButtonRelease: {
        int mods = x11::modifiersOf(e.xbutton.state);
        unsigned b = e.xbutton.button;
        bool press = e.type == ButtonPress;
        // Buttons 4 and 5 are the wheel: each press is one scroll step and the releases give
        // nothing.
        if (b == 4 || b == 5) {
            if (press) post(gui::POINTER_EVENT, b == 4 ? gui::SCROLL_UP : gui::SCROLL_DOWN, e.xbutton.x, e.xbutton.y, 0, 0, 0, mods);
            break;
        }
        if (b != 1 && b != 3) break;   // the middle button produces nothing
        // The right button reports pen events like the left one, told apart by MOD_SPECIAL.
        if (b == 3) mods |= gui::MOD_SPECIAL;
        post(gui::POINTER_EVENT, press ? gui::PEN_DOWN : gui::PEN_UP, e.xbutton.x, e.xbutton.y, 0, 0, 0, mods);
        break;
    }
    case MotionNotify:
        // Motion to the same point posts nothing.
        if (e.xmotion.x == lastMoveX_ && e.xmotion.y == lastMoveY_) break;
        lastMoveX_ = e.xmotion.x;
        lastMoveY_ = e.xmotion.y;
        post(gui::POINTER_EVENT, gui::MOUSE_MOVE, e.xmotion.x, e.xmotion.y, 0, 0, 0, x11::modifiersOf(e.xmotion.state));
        break;
    case LeaveNotify:
        lastMoveX_ = lastMoveY_ = -1;
        post(gui::POINTER_EVENT, gui::MOVED_OFF, 0, 0, 0, 0, 0, 0);
        break;
    case KeyPress:
        keyPress(e.xkey);
        break;
    case KeyRelease:
        keyRelease(e.xkey);
        break;
    default:
        break;
    }
}

void X11Window::keyPress(XKeyEvent& e) {
    int state = x11::modifiersOf(e.state);
    XKeyEvent copy = e;
    // Index 0 gives the key's symbol without Shift, so Shift+Tab still finds XK_Tab. The copy
    // leaves e untouched for the text lookup below.
    KeySym ks = c_.x->XLookupKeysym(&copy, 0);
    int special = x11::specialKeyFor(ks, (state & gui::MOD_CONTROL) != 0);
    if (special) {
        post(gui::KEY_EVENT, gui::KEY_PRESS, 0, 0, 0, 0, special, gui::MOD_SPECIAL | state);
        return;
    }
    char buf[64];
    KeySym sym = 0;
    int n;
    if (ic_) {
        Status status = 0;
        // One byte of the 64 is kept back; a status other than characters (a symbol alone or an
        // overflow) counts as no text.
        n = c_.x->Xutf8LookupString(ic_, &e, buf, sizeof buf - 1, &sym, &status);
        if (status != XLookupChars && status != XLookupBoth) n = 0;
    } else {
        n = c_.x->XLookupString(&e, buf, sizeof buf - 1, &sym, nullptr);
        // Latin-1 bytes to UTF-8.
        std::string u;
        for (int i = 0; i < n; ++i) {
            unsigned char ch = static_cast<unsigned char>(buf[i]);
            if (ch < 0x80) {
                u += static_cast<char>(ch);
            } else {
                // Latin-1 0xE9 becomes 0xC3 0xA9.
                u += static_cast<char>(0xC0 | (ch >> 6));
                u += static_cast<char>(0x80 | (ch & 0x3F));
            }
        }
        // At most 63 bytes are kept; a sequence cut at the end is skipped by utf8Decode.
        n = static_cast<int>(std::min(u.size(), sizeof buf - 1));
        std::copy_n(u.data(), n, buf);
    }
    for (char32_t ch : x11::utf8Decode(std::string(buf, static_cast<size_t>(std::max(n, 0))))) {
        int key = 0, mods = 0;
        if (!x11::characterKey(ch, (state & gui::MOD_CONTROL) != 0, &key, &mods)) continue;
        mods |= state;
        // Control and Alt together come from AltGr layouts, so the character is reported without
        // either.
        if ((mods & (gui::MOD_ALT | gui::MOD_CONTROL)) == (gui::MOD_ALT | gui::MOD_CONTROL))
            mods &= ~(gui::MOD_ALT | gui::MOD_CONTROL);   // AltGr
        // U+1F600 gives v = 0xF600 and posts 0xD83D, then 0xDE00.
        if (ch > 0xFFFF) {   // outside the basic plane: the two UTF-16 halves, as Java sees the text
            char32_t v = ch - 0x10000;
            post(gui::KEY_EVENT, gui::KEY_PRESS, 0, 0, 0, 0, static_cast<int>(0xD800 + (v >> 10)), mods);
            key = static_cast<int>(0xDC00 + (v & 0x3FF));
        }
        post(gui::KEY_EVENT, gui::KEY_PRESS, 0, 0, 0, 0, key, mods);
    }
}

void X11Window::keyRelease(XKeyEvent& e) {
    // Auto-repeat shows as a release immediately followed by a press of the
    // same key at the same time: only the presses are reported.
    if (c_.x->XPending(c_.display)) {
        XEvent next;
        c_.x->XPeekEvent(c_.display, &next);
        if (next.type == KeyPress && next.xkey.keycode == e.keycode && next.xkey.time == e.time) return;
    }
    XKeyEvent copy = e;
    KeySym ks = c_.x->XLookupKeysym(&copy, 0);
    int state = x11::modifiersOf(e.state);
    int special = x11::specialKeyFor(ks, false);
    // Special keys are released with MOD_SPECIAL like their press; others report virtualKeyFor's
    // number.
    if (special)
        post(gui::KEY_EVENT, gui::KEY_RELEASE, 0, 0, 0, 0, special, gui::MOD_SPECIAL | state);
    else
        post(gui::KEY_EVENT, gui::KEY_RELEASE, 0, 0, 0, 0, x11::virtualKeyFor(ks), state);
}

}  // namespace

bool windowSystemAvailable(std::string* error) {
    static std::once_flag once;
    static bool ok = false;
    static std::string failure;
    // Opened once; the result and its reason are kept, so later calls never retry.
    std::call_once(once, [] { ok = connection().open(&failure); });
    if (!ok && error) *error = failure;
    return ok;
}

ScreenFacts screenFacts() {
    ScreenFacts f;
    if (!windowSystemAvailable(nullptr)) return f;
    Connection& c = connection();
    c.runOnGui([&] {
        f.width = c.x->XDisplayWidth(c.display, c.screen);
        f.height = c.x->XDisplayHeight(c.display, c.screen);
        f.depth = c.depth;
        int mmW = c.x->XDisplayWidthMM(c.display, c.screen), mmH = c.x->XDisplayHeightMM(c.display, c.screen);
        // The resolution from the screen's size in millimetres: 1920 pixels over 508 mm gives 96;
        // a size of 0 keeps the default 96.
        if (mmW > 0) f.dpiX = f.width * 25.4 / mmW;
        if (mmH > 0) f.dpiY = f.height * 25.4 / mmH;
    });
    return f;
}

bool ringDisplayBell() {
    if (!windowSystemAvailable(nullptr)) return false;
    Connection& c = connection();
    c.runOnGui([&] {
        // Percent 0 rings at the display's base volume.
        c.x->XBell(c.display, 0);
        c.x->XFlush(c.display);
    });
    return true;
}

bool resetDisplayIdleTimer() {
    if (!windowSystemAvailable(nullptr)) return false;
    Connection& c = connection();
    c.runOnGui([&] {
        c.x->XResetScreenSaver(c.display);
        c.x->XFlush(c.display);
    });
    return true;
}

std::unique_ptr<HostWindow> createHostWindow(const WindowSpec& spec, WindowEvents* events, std::string* error) {
    if (!windowSystemAvailable(error)) return nullptr;
    auto w = std::make_unique<X11Window>(connection(), events);
    if (!w->create(spec, error)) return nullptr;
    return w;
}

}  // namespace kiv::platform
