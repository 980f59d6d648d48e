// DirectorySource and the file-backed SourceEntry.
#include "classpath/directory_source.h"

#include "platform/files.h"

namespace kiv {

namespace {

// Names come from class names and from resource names the program asks for.
// A name that climbs out of the directory ("..") or is absolute would read
// any file on the system through the class path, so it is never found.
// A NUL byte would end the path early at the operating system and name a
// different file, so such names are refused as well.
bool staysInsideDirectory(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

class FileEntry final : public SourceEntry {
public:
    explicit FileEntry(std::string path) : path_(std::move(path)) {}

    int64_t length() override {
        platform::ReadFile file;
        return file.open(path_) ? file.size() : -1;
    }

    int64_t readAll(std::vector<uint8_t>& out) override {
        auto bytes = platform::readWholeFile(path_);
        if (!bytes) {
            errorText_ = "Could not read file.";
            return -1;
        }
        out = std::move(*bytes);
        return static_cast<int64_t>(out.size());
    }

    PlatformStream* openFile() override {
        auto make = sourceStreamFactory().fileStream;
        return make ? make(path_) : nullptr;
    }
    PlatformStream* openStream() override { return openFile(); }

private:
    std::string path_;
};

}  // namespace

std::unique_ptr<SourceEntry> makeFileEntry(std::string path) {
    return std::make_unique<FileEntry>(std::move(path));
}

std::unique_ptr<SourceEntry> DirectorySource::openNarrow(std::string_view name) {
    if (!staysInsideDirectory(name)) return nullptr;
    std::string path = directory_;
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    path.append(name);
    // Exists, is a plain file, and can be opened for reading.
    if (!platform::fileExists(path)) return nullptr;
    platform::ReadFile probe;
    if (!probe.open(path)) return nullptr;
    return makeFileEntry(std::move(path));
}

}  // namespace kiv
