/*
 * Loads libX11 at runtime, exactly once per process, and fills the Xlib table of function pointers
 * from the KIV_XLIB_FUNCTIONS list. Every later call returns the result of that one attempt.
 */
#include "platform/x11/xlib_functions.h"

#include <dlfcn.h>

#include <mutex>

namespace kiv::platform::x11 {

const Xlib* loadXlib(std::string* error) {
    static Xlib xlib;
    static std::string failure;
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] {
        void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        if (!lib) {
            failure = std::string("cannot load the X11 library: ") + dlerror();
            return;
        }
// A missing symbol returns early with loaded still false, so callers never receive a partly filled
// table.
#define KIV_XLIB_LOAD(name)                                                     \
    xlib.name = reinterpret_cast<decltype(xlib.name)>(dlsym(lib, #name));       \
    if (!xlib.name) {                                                           \
        failure = "the X11 library lacks " #name;                               \
        return;                                                                 \
    }
        KIV_XLIB_FUNCTIONS(KIV_XLIB_LOAD)
#undef KIV_XLIB_LOAD
        loaded = true;
    });
    // A failure is kept, and later calls report the same message without retrying dlopen.
    if (!loaded) {
        if (error) *error = failure;
        return nullptr;
    }
    return &xlib;
}

}  // namespace kiv::platform::x11
