// Native libraries: loading them (the -dll option and System.loadLibrary),
// the NativeLibraryList of loaded libraries, newest first, and the symbol
// search the engine uses to bind "Kni_" natives.
//
// Start-up entries: after a library loads, its "KivDLLInit" entry must be
// called with the VM's KniEnvironment and its "KniInitializeLibrary" entry
// with the record {0, 512, 256}. The KniEnvironment is the engine's, so the
// engine installs a NativeLibraryStartHook that makes both calls. Libraries
// that load before the hook is installed (the -dll libraries load before the
// VM boots) are handed to the hook when it is installed, oldest first.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

struct NativeLibrary {
    void* handle = nullptr;
    std::string key;    // base file name, lower case, without directory, "lib" prefix and extension
    std::string path;   // the path the library was loaded from
};

// Loads one library (a bare name, "name.dll", "libname.so" or a path). A name
// ending in ".dll" is first mapped to this platform's file name for its base
// name. Tries the name as given (the system search), then the
// ApplicationDirectory, the host directory and the program's directory.
// True when loaded now or before; false with nativeLibraryLoadError() set.
bool loadNativeLibrary(const std::string& name);

// The text left by the last loadNativeLibrary: one "Not found: PATH\nTEXT\n"
// per failed attempt; empty after a success on the first attempt.
std::string nativeLibraryLoadError();

// The NativeLibraryList key of a library file name.
std::string nativeLibraryKey(std::string_view fileName);

// Searches every loaded library, newest first, for an exported symbol.
void* findLibrarySymbol(const char* name);

// A copy of the NativeLibraryList, newest first.
std::vector<NativeLibrary> nativeLibraries();

using NativeLibraryStartHook = void (*)(const NativeLibrary& library);
// Installs the engine's start-up hook (see above); nullptr removes it.
void setNativeLibraryStartHook(NativeLibraryStartHook hook);

// Closes every library and empties the list (VM shutdown).
void releaseNativeLibraries();

}  // namespace kiv
