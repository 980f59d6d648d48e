// The Xlib entry points the window layer uses, found with dlopen at first GUI
// use so that kiv itself has no link-time dependency on X: console programs
// run on machines without X libraries. Only platform/x11 includes this.
#pragma once
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace kiv::platform::x11 {

#define KIV_XLIB_FUNCTIONS(F)                                                                                     \
    F(XInitThreads) F(XOpenDisplay) F(XDefaultScreen) F(XRootWindow) F(XDefaultVisual) F(XDefaultDepth)          \
    F(XDisplayWidth) F(XDisplayHeight) F(XDisplayWidthMM) F(XDisplayHeightMM) F(XCreateWindow) F(XDestroyWindow) \
    F(XChangeProperty) F(XInternAtom) F(XSetWMProtocols) F(XMapWindow) F(XUnmapWindow) F(XMoveResizeWindow)       \
    F(XPending) F(XNextEvent) F(XPeekEvent) F(XFlush) F(XConnectionNumber) F(XCreateGC) F(XFreeGC) F(XCreateImage) \
    F(XPutImage) F(XLookupKeysym) F(XOpenIM) F(XCreateIC) F(XDestroyIC) F(XSetICFocus) F(Xutf8LookupString)       \
    F(XLookupString) F(XFilterEvent) F(XTranslateCoordinates) F(XSetLocaleModifiers) F(XFree) F(XStoreName)      \
    F(XSetWMNormalHints) F(XGetWindowAttributes) F(XSync)   \
    F(XBell) F(XResetScreenSaver)

struct Xlib {
#define KIV_XLIB_MEMBER(name) decltype(&::name) name = nullptr;
    KIV_XLIB_FUNCTIONS(KIV_XLIB_MEMBER)
#undef KIV_XLIB_MEMBER
};

// The loaded functions, or nullptr with the reason in `error`.
const Xlib* loadXlib(std::string* error);

}  // namespace kiv::platform::x11
