// Path text helpers shared by image search, class path and tools. Paths may
// use "/" or "\\" as separator (command lines and resources written for other
// systems use backslashes); both are recognised when splitting.
#pragma once
#include <string>
#include <string_view>

namespace kiv::platform {

// Position of the last "/" or "\\", or npos.
size_t lastSeparator(std::string_view path);
// The directory part of a path: the text before the last separator, "/" when
// that separator is the first character, "" when there is no separator.
std::string directoryOf(std::string_view path);
// The text after the last separator (the whole path when there is none).
std::string baseNameOf(std::string_view path);
// directory + "/" + name, without the "/" when the directory already ends in
// "/" or "\\"; just the name when the directory is empty.
std::string joinPath(std::string_view directory, std::string_view name);

}  // namespace kiv::platform
