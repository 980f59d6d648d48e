// Native libraries through the dynamic loader.
#include "platform/dynamic_library.h"

#include <dlfcn.h>

namespace kiv::platform {

void* openLibrary(const std::string& path, std::string* error) {
    // Kept mapped after closeLibrary until the process ends: a thread the
    // library started may still be running its code while the VM shuts down.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library && error) {
        const char* text = dlerror();
        *error = text ? text : "Could not load library";
    }
    return library;
}

void* librarySymbol(void* library, const char* name) {
    return library ? dlsym(library, name) : nullptr;
}

void closeLibrary(void* library) {
    if (library) dlclose(library);
}

std::string mapLibraryName(const std::string& name) { return "lib" + name + ".so"; }

}  // namespace kiv::platform
