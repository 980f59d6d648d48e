// Loading native libraries and the NativeLibraryList.
#include "classpath/native_libraries.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/dynamic_library.h"
#include "startup/launch_options.h"

namespace kiv {

namespace {

struct LibraryState {
    // Guards the list for symbol searches from any thread.
    std::mutex listLock;
    std::vector<NativeLibrary> list;    // newest first
    // Serialises whole loads (search, start-up entries, insertion). Recursive
    // because a library's start-up entry may itself load a library.
    std::recursive_mutex loadLock;
    std::string loadError;
    NativeLibraryStartHook startHook = nullptr;
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && lowerCase(text.substr(text.size() - suffix.size())) == suffix;
}

size_t fileNameStart(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// The file to load for a name: "x.dll" and a bare "x" become this platform's
// file name for x, in the same directory; other names are used as they are.
std::string platformFileName(const std::string& name) {
    size_t start = fileNameStart(name);
    std::string directory = name.substr(0, start);
    std::string base = name.substr(start);
    if (endsWithNoCase(base, ".dll")) return directory + platform::mapLibraryName(base.substr(0, base.size() - 4));
    if (!base.empty() && base.find('.') == std::string::npos) return directory + platform::mapLibraryName(base);
    return name;
}

std::string joinPath(const std::string& directory, const std::string& name) {
    if (directory.empty() || directory.back() == '/' || directory.back() == '\\') return directory + name;
    return directory + "/" + name;
}

bool isListed(const std::string& key) {
    LibraryState& s = state();
    std::lock_guard<std::mutex> guard(s.listLock);
    return std::any_of(s.list.begin(), s.list.end(), [&](const NativeLibrary& l) { return l.key == key; });
}

}  // namespace

std::string nativeLibraryKey(std::string_view fileName) {
    std::string base = lowerCase(fileName.substr(fileNameStart(fileName)));
    if (endsWithNoCase(base, ".dll")) return base.substr(0, base.size() - 4);
    // "libx.so" and versioned "libx.so.1" both give "x", the name that
    // System.loadLibrary and -dll use.
    for (size_t at = base.find(".so"); at != std::string::npos; at = base.find(".so", at + 1)) {
        if (at + 3 == base.size() || base[at + 3] == '.') {
            base.resize(at);
            if (base.size() > 3 && base.compare(0, 3, "lib") == 0) base.erase(0, 3);
            return base;
        }
    }
    size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0) base.resize(dot);
    return base;
}

bool loadNativeLibrary(const std::string& name) {
    LibraryState& s = state();
    std::lock_guard<std::recursive_mutex> load(s.loadLock);
    s.loadError.clear();
    std::string file = platformFileName(name);
    NativeLibrary library;
    library.key = nativeLibraryKey(file);
    if (isListed(library.key)) return true;

    // The name as given goes through the system's own search; then the
    // places an application keeps its libraries. A path that is already
    // absolute names one file only.
    std::vector<std::string> attempts{file};
    if (file.empty() || file[0] != '/') {
        const LaunchOptions& options = launchOptions();
        if (options.applicationDirectory) attempts.push_back(joinPath(*options.applicationDirectory, file));
        attempts.push_back(joinPath(programLocation().hostDirectory, file));
        attempts.push_back(joinPath(programLocation().programDirectory, file));
    }
    for (const std::string& path : attempts) {
        std::string error;
        library.handle = platform::openLibrary(path, &error);
        if (library.handle != nullptr) {
            library.path = path;
            break;
        }
        s.loadError += "Not found: " + path + "\n" + (error.empty() ? "Unknown error code: 0" : error) + "\n";
    }
    if (library.handle == nullptr) return false;

    // The start-up entries run before the library joins the list, so none of
    // its natives can be bound before it has been initialised.
    if (s.startHook != nullptr) s.startHook(library);
    std::lock_guard<std::mutex> guard(s.listLock);
    s.list.insert(s.list.begin(), std::move(library));
    return true;
}

std::string nativeLibraryLoadError() {
    LibraryState& s = state();
    std::lock_guard<std::recursive_mutex> load(s.loadLock);
    return s.loadError;
}

void* findLibrarySymbol(const char* name) {
    LibraryState& s = state();
    std::lock_guard<std::mutex> guard(s.listLock);
    for (const NativeLibrary& library : s.list) {
        if (void* symbol = platform::librarySymbol(library.handle, name)) return symbol;
    }
    return nullptr;
}

std::vector<NativeLibrary> nativeLibraries() {
    LibraryState& s = state();
    std::lock_guard<std::mutex> guard(s.listLock);
    return s.list;
}

void setNativeLibraryStartHook(NativeLibraryStartHook hook) {
    LibraryState& s = state();
    std::lock_guard<std::recursive_mutex> load(s.loadLock);
    s.startHook = hook;
    if (hook == nullptr) return;
    // Libraries loaded before the hook existed are started now, oldest first,
    // as they would have been at load time.
    std::vector<NativeLibrary> loaded = nativeLibraries();
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) hook(*it);
}

void releaseNativeLibraries() {
    LibraryState& s = state();
    std::lock_guard<std::recursive_mutex> load(s.loadLock);
    std::vector<NativeLibrary> released;
    {
        std::lock_guard<std::mutex> guard(s.listLock);
        released.swap(s.list);
    }
    for (const NativeLibrary& library : released) platform::closeLibrary(library.handle);
}

}  // namespace kiv
