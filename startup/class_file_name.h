// Reading the name of the class a class file defines, and the class root a
// ".class" file named on the command line implies.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kiv {

// The this_class name (internal form, "/" separators) of class file bytes;
// nothing when the bytes are not a well-formed class file up to that entry.
std::optional<std::string> classNameOfClassFile(const uint8_t* bytes, size_t length);

// The directory that holds the package tree of `className`, for a class file
// at `filePath`: the file's directory with the package path (and the
// separator before it) removed. "/" in the package matches "/" or "\\",
// letters compare without case. Nothing when the directory does not end with
// the package path. A class without a package has its file's directory as
// root; "." stands for the working directory.
std::optional<std::string> classRootOf(std::string_view filePath, std::string_view className);

// The ApplicationDirectory a class root implies: the root without its last
// element when that element is "classes" (any case), else the root itself.
std::string applicationDirectoryOfRoot(std::string_view root);

}  // namespace kiv
