// Helpers shared by the kivpack commands.
#include <cstdio>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program_paths.h"
#include "tools/kivpack/kivpack.h"

namespace kiv::kivpack {

// Always returns 1, so a command can return fail(...) as its exit status.
int fail(const std::string& message) {
    std::fprintf(stderr, "kivpack: %s\n", message.c_str());
    return 1;
}

std::optional<std::string> findKivBesideKivpack() {
    std::string here = platform::directoryOf(platform::programFilePath());
    // kiv in kivpack's own directory is tried first, then in the parent; the first existing
    // executable wins.
    for (const char* relative : {"kiv", "../kiv"}) {
        std::string candidate = platform::joinPath(here, relative);
        if (platform::fileExists(candidate) && platform::isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool splitRelativePath(const std::string& path, std::vector<std::string>* parts) {
    parts->clear();
    size_t start = 0;
    // The <= also handles the empty part after a trailing slash: "a//./b/" gives {"a","b"}, an
    // empty path gives no parts, and any ".." rejects the path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts->push_back(part);
        start = end + 1;
    }
    return true;
}

}  // namespace kiv::kivpack
