// The list lives until the end of the process; its deletions run from an
// exit handler, after the VM has stopped.
#include "io/delete_on_exit.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/file_handles.h"

namespace kiv {

namespace {

struct Pending {
    std::mutex lock;
    std::vector<std::string> paths;
};

Pending& pending() {
    static Pending* instance = new Pending();
    return *instance;
}

void deleteAll() {
    Pending& p = pending();
    std::lock_guard<std::mutex> guard(p.lock);
    for (auto it = p.paths.rbegin(); it != p.paths.rend(); ++it) {
        platform::PathInfo info = platform::pathInfo(*it);
        if (info.exists) platform::removePath(*it, info.directory, nullptr);
    }
    p.paths.clear();
}

}  // namespace

void deleteOnExit(const std::string& path) {
    Pending& p = pending();
    std::lock_guard<std::mutex> guard(p.lock);
    if (p.paths.empty()) {
        static bool registered = false;
        if (!registered) registered = std::atexit(deleteAll) == 0;
    }
    for (const std::string& known : p.paths) {
        if (known == path) return;
    }
    p.paths.push_back(path);
}

}  // namespace kiv
