// PlatformFile on the platform's path operations.
#include "io/platform_file.h"

#include <algorithm>
#include <cctype>

#include "io/file_mask.h"
#include "io/file_stream.h"
#include "platform/file_handles.h"

namespace kiv {

namespace {
// Both separators are accepted whatever the host uses.
bool isSeparator(char c) { return c == '/' || c == '\\'; }

// A missing path gives 0. For example, an existing read-only directory gives 1 | 2 | 8 = 11.
int infoBitsOf(const platform::PathInfo& info) {
    if (!info.exists) return 0;
    return FILE_EXISTS | (info.directory ? FILE_DIRECTORY : FILE_REGULAR) | (info.readOnly ? FILE_READ_ONLY : 0) |
           (info.hidden ? FILE_HIDDEN : 0);
}

// Keeps the fields the sort compares, so each name is queried from the OS only once.
struct ListedEntry {
    std::string name;
    int bits;
    int64_t size;
    int64_t modified;
};
}  // namespace

// For example, "dir/" becomes "dir", while "C:\" and "/" stay as they are.
PlatformFile::PlatformFile(std::string path) : path_(std::move(path)) {
    if (path_.size() >= 2 && isSeparator(path_.back()) && path_[path_.size() - 2] != ':') path_.pop_back();
}

// For example, "a" with "b" gives "a/b", "a/" with "b" gives "a/b", and an empty path with "b"
// gives "/b".
std::string PlatformFile::pathOf(const std::string& child) const {
    if (child.empty()) return path_;
    if (path_.empty()) return "/" + child;
    return isSeparator(path_.back()) ? path_ + child : path_ + "/" + child;
}

int PlatformFile::getInfoBits(const std::string& child) const {
    return infoBitsOf(platform::pathInfo(pathOf(child)));
}

// Returns -1 when the path is missing.
int64_t PlatformFile::getLength(const std::string& child) const {
    platform::PathInfo info = platform::pathInfo(pathOf(child));
    return info.exists ? info.size : -1;
}

bool PlatformFile::getModified(int64_t* millis) const {
    platform::PathInfo info = platform::pathInfo(path_);
    if (!info.exists) return false;
    *millis = info.modifiedMillis;
    return true;
}

bool PlatformFile::setModified(int64_t millis) const { return platform::setModifiedMillis(path_, millis, nullptr); }

// Kind 2 returns setBits limited to the four supported flags. Kind 1 applies a read-only change
// (set wins over clear), then reports under the mask setBits | clearBits. The result of
// setReadOnly is ignored; the state is read back instead. Kind 0 reports under setBits. For
// example, kind 0 with FLAG_READONLY | FLAG_HIDDEN on a read-only, unhidden file gives 32768.
int32_t PlatformFile::permissions(int kind, int32_t setBits, int32_t clearBits) const {
    // Hidden (a leading ".") and read-only (no write permission) are what this
    // host has of the four attributes; only read-only can be changed.
    constexpr int32_t SUPPORTED = FLAG_HIDDEN | FLAG_SYSTEM | FLAG_ARCHIVE | FLAG_READONLY;
    if (kind == 2) return setBits & SUPPORTED;
    int32_t mask = setBits;
    if (kind == 1) {
        if (setBits & FLAG_READONLY) {
            platform::setReadOnly(path_, true, nullptr);
        } else if (clearBits & FLAG_READONLY) {
            platform::setReadOnly(path_, false, nullptr);
        }
        mask = setBits | clearBits;
    }
    platform::PathInfo info = platform::pathInfo(path_);
    if (!info.exists) return 0;
    int32_t flags = (info.hidden ? FLAG_HIDDEN : 0) | (info.readOnly ? FLAG_READONLY : 0);
    return flags & mask;
}

bool PlatformFile::createNew() const { return platform::createNewFile(path_, nullptr); }

// A missing target counts as removed. If removal reports failure, the result depends on whether
// the path is gone anyway.
bool PlatformFile::remove(const std::string& child) const {
    std::string target = pathOf(child);
    platform::PathInfo info = platform::pathInfo(target);
    if (!info.exists) return true;
    if (platform::removePath(target, info.directory, nullptr)) return true;
    return !platform::pathInfo(target).exists;
}

// An existing directory counts as success; an existing file with the name means failure.
bool PlatformFile::makeDirectory() const {
    platform::PathInfo info = platform::pathInfo(path_);
    if (info.exists) return info.directory;
    return platform::makeDirectory(path_, nullptr);
}

// If the rename call reports failure, it still counts as done when the source is gone and the
// target exists.
bool PlatformFile::renameTo(const PlatformFile& other) const {
    if (platform::renamePath(path_, other.path_, nullptr)) return true;
    return !platform::pathInfo(path_).exists && platform::pathInfo(other.path_).exists;
}

// An empty mask becomes "*.*". LIST_ALWAYS_INCLUDE_DIRECTORIES keeps directories even under
// LIST_FILES_ONLY or a mask they do not match. LIST_CHECK_FOR_ANY_MATCHING_CHILDREN stops at the
// first kept entry.
std::vector<std::string> PlatformFile::list(const std::string& mask, int flags) const {
    std::string effectiveMask = mask.empty() ? "*.*" : mask;
    std::vector<std::string> names;
    std::vector<ListedEntry> kept;
    if (!platform::listDirectoryNames(path_, &names, nullptr)) return {};
    bool includeDirectories = flags & LIST_ALWAYS_INCLUDE_DIRECTORIES;
    for (const std::string& name : names) {
        platform::PathInfo info = platform::pathInfo(pathOf(name));
        if (!info.exists) continue;   // vanished meanwhile
        int bits = infoBitsOf(info);
        if ((bits & FILE_HIDDEN) && (flags & LIST_DONT_LIST_HIDDEN_FILES)) continue;
        if (info.directory) {
            if ((flags & LIST_FILES_ONLY) && !includeDirectories) continue;
            if (!includeDirectories && !maskMatches(name, effectiveMask)) continue;
        } else {
            if (flags & LIST_DIRECTORIES_ONLY) continue;
            if (!maskMatches(name, effectiveMask)) continue;
        }
        kept.push_back({name, bits, info.size, info.modifiedMillis});
        if (flags & LIST_CHECK_FOR_ANY_MATCHING_CHILDREN) break;
    }
    if (!(flags & LIST_DONT_SORT)) {
        // Directories go first, or last with LIST_DIRECTORIES_LAST, unless
        // LIST_IGNORE_DIRECTORY_STATUS is set. Among files, size sorts smallest first and date
        // newest first. Ties fall back to byte order of names. LIST_DESCENDING then reverses the
        // whole list, directory grouping included.
        auto before = [flags](const ListedEntry& a, const ListedEntry& b) {
            bool aDir = a.bits & FILE_DIRECTORY, bDir = b.bits & FILE_DIRECTORY;
            if (!(flags & LIST_IGNORE_DIRECTORY_STATUS) && aDir != bDir)
                return (flags & LIST_DIRECTORIES_LAST) ? bDir : aDir;
            if (!aDir && !bDir) {
                if ((flags & LIST_BY_SIZE) && a.size != b.size) return a.size < b.size;
                if ((flags & LIST_BY_DATE) && a.modified != b.modified) return a.modified > b.modified;
            }
            return a.name < b.name;
        };
        std::stable_sort(kept.begin(), kept.end(), before);
        if (flags & LIST_DESCENDING) std::reverse(kept.begin(), kept.end());
    }
    std::vector<std::string> result;
    result.reserve(kept.size());
    for (ListedEntry& entry : kept) result.push_back(std::move(entry.name));
    return result;
}

// Only the text after the last dot counts, compared without case, so "Setup.exe" matches and a
// path with no dot does not.
bool PlatformFile::isExecutable() const {
    size_t dot = path_.rfind('.');
    if (dot == std::string::npos) return false;
    std::string extension = path_.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension == "EXE" || extension == "COM";
}

// If positioning fails, the stream is closed and this reference dropped before nullptr is
// returned, so the half-opened stream is not kept.
FileStream* PlatformFile::openForRead(std::string* error) const {
    FileStream* stream = openFileStream(path_, "r", error);
    if (stream && !stream->setPosition(0)) {
        if (error) *error = stream->lastError();
        closeOnce(stream);
        dropPeerReference(stream);
        return nullptr;
    }
    return stream;
}

// Without append, an existing regular file is removed first so writing starts on an empty file. An
// existing directory is left for the open to reject.
FileStream* PlatformFile::openForWrite(bool append, std::string* error) const {
    if (!append) {
        platform::PathInfo info = platform::pathInfo(path_);
        if (info.exists && !info.directory && !platform::removePath(path_, false, nullptr)) {
            if (error) *error = "Could not remove file.";
            return nullptr;
        }
    }
    FileStream* stream = openFileStream(path_, "rw", error);
    if (!stream) return nullptr;
    int64_t end = append ? stream->length() : 0;
    if (end < 0 || !stream->setPosition(end)) {
        if (error) *error = stream->lastError();
        closeOnce(stream);
        dropPeerReference(stream);
        return nullptr;
    }
    return stream;
}

}  // namespace kiv
