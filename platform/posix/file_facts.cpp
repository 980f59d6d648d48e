// File facts, directory listing and creation, and error texts.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace kiv::platform {

namespace {

// An empty path is refused before stat runs, so every check built on this answers false for it;
// stat follows symbolic links, so a link counts as whatever it points to.
bool statPath(const std::string& path, struct stat* facts) {
    return !path.empty() && ::stat(path.c_str(), facts) == 0;
}

}  // namespace

bool fileExists(const std::string& path) {
    struct stat facts;
    return statPath(path, &facts) && S_ISREG(facts.st_mode);
}

bool directoryExists(const std::string& path) {
    struct stat facts;
    return statPath(path, &facts) && S_ISDIR(facts.st_mode);
}

// Only the owner's execute bit is tested, not whether this process may actually run the file.
bool isExecutableFile(const std::string& path) {
    struct stat facts;
    return statPath(path, &facts) && S_ISREG(facts.st_mode) && (facts.st_mode & S_IXUSR);
}

// Returns the names without "." and "..", sorted by byte order; nullopt comes only when the
// directory cannot be opened.
std::optional<std::vector<std::string>> listDirectory(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool createDirectories(const std::string& path, std::string* errorText) {
    if (path.empty() || directoryExists(path)) return true;
    // Create each prefix in turn; an existing prefix is fine.
    for (size_t at = 1; at <= path.size(); ++at) {
        // Cuts the path at each separator and at its end, so "a/b/c" gives "a", "a/b" and "a/b/c";
        // starting at one keeps a leading "/" from making an empty prefix.
        if (at != path.size() && path[at] != '/') continue;
        std::string prefix = path.substr(0, at);
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) {
            if (errorText) *errorText = prefix + ": " + lastErrorText(errno);
            return false;
        }
    }
    // If the last component exists as a non-directory, its mkdir only met EEXIST; this check turns
    // that case into ENOTDIR.
    if (directoryExists(path)) return true;
    if (errorText) *errorText = path + ": " + lastErrorText(ENOTDIR);
    return false;
}

// The code is taken as an argument, so a caller has to capture errno before any other call can
// change it.
std::string lastErrorText(int code) {
    char buffer[256];
    // The GNU strerror_r returns the text, which may or may not be in buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return text ? text : "Unknown error";
}

}  // namespace kiv::platform
