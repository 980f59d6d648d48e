// Path text helpers. Pure string work: both separators are honoured so that
// names written with backslashes still split correctly.
#include "platform/paths.h"

namespace kiv::platform {

size_t lastSeparator(std::string_view path) {
    return path.find_last_of("/\\");
}

std::string directoryOf(std::string_view path) {
    size_t at = lastSeparator(path);
    if (at == std::string_view::npos) return {};
    if (at == 0) return "/";
    return std::string(path.substr(0, at));
}

std::string baseNameOf(std::string_view path) {
    size_t at = lastSeparator(path);
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string joinPath(std::string_view directory, std::string_view name) {
    if (directory.empty()) return std::string(name);
    std::string joined(directory);
    char last = joined.back();
    if (last != '/' && last != '\\') joined += '/';
    joined += name;
    return joined;
}

}  // namespace kiv::platform
