// Loading native libraries and finding their exports.
#pragma once
#include <string>

namespace kiv::platform {

// Opens a shared library by path; nullptr on failure with the loader's text in `error`.
void* openLibrary(const std::string& path, std::string* error);
void* librarySymbol(void* library, const char* name);
// Releases the library; its code stays mapped until the process ends.
void closeLibrary(void* library);
// The file name of a library for a bare name: "x" -> "libx.so".
std::string mapLibraryName(const std::string& name);

}  // namespace kiv::platform
