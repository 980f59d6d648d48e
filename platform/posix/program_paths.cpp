// The program's own file, the working directory and the environment.
#include "platform/program_paths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace kiv::platform {

std::string programFilePath() {
    // readlink does not say whether it truncated: grow until the result fits.
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

std::string currentDirectory() {
    std::vector<char> buffer(256);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return ".";
        buffer.resize(buffer.size() * 2);
    }
    std::string path = buffer.data();
    // No trailing separator, except for the root itself.
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string environmentVariable(const std::string& name, bool* found) {
    const char* value = std::getenv(name.c_str());
    if (found) *found = value != nullptr;
    return value ? value : "";
}

}  // namespace kiv::platform
