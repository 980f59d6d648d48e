// POSIX file descriptors behind platform/file_handles.h.
#include "platform/file_handles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kiv::platform {

namespace {
// Copies errno into *error when error is given and returns result unchanged; it has to run right
// after the failing call, before anything else can overwrite errno.
template <typename T>
T failWith(int* error, T result) {
    if (error) *error = errno;
    return result;
}
}  // namespace

int openFileHandle(const std::string& path, bool readWrite, int* error, WriteSync sync) {
    // Read-write opening creates a missing file with mode 0666 less the umask but never truncates
    // an existing one; ALL and DATA make each write wait for the disk through O_SYNC or O_DSYNC.
    int flags = (readWrite ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC;
    if (sync == WriteSync::ALL) flags |= O_SYNC;
    if (sync == WriteSync::DATA) flags |= O_DSYNC;
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return failWith(error, -1);
    // A directory opens for reading on POSIX but is no byte stream.
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error) *error = EISDIR;
        return -1;
    }
    return fd;
}

bool createNewFile(const std::string& path, int* error) {
    // O_EXCL makes the call fail with EEXIST when the path already exists, so true means this very
    // call created the file.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return failWith(error, false);
    ::close(fd);
    return true;
}

bool closeFileHandle(int handle, int* error) {
    return ::close(handle) == 0 ? true : failWith(error, false);
}

// Returns the bytes read, which may be fewer than count, 0 at end of file, or -1 with the error;
// reads cut short by a signal are retried.
int64_t readFileHandle(int handle, void* buffer, size_t count, int* error) {
    ssize_t n;
    do {
        n = ::read(handle, buffer, count);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? failWith<int64_t>(error, -1) : n;
}

// A short count is returned as is; the caller has to write the rest itself.
int64_t writeFileHandle(int handle, const void* buffer, size_t count, int* error) {
    ssize_t n;
    do {
        n = ::write(handle, buffer, count);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? failWith<int64_t>(error, -1) : n;
}

// Unlike syncFileHandle, EINVAL and EROFS count as success here.
bool flushFileHandle(int handle, int* error) {
    // Pipes and terminals cannot be synced; there is nothing buffered to lose.
    if (::fsync(handle) == 0 || errno == EINVAL || errno == EROFS) return true;
    return failWith(error, false);
}

bool syncFileHandle(int handle, int* error) {
    return ::fsync(handle) == 0 ? true : failWith(error, false);
}

int64_t seekFileHandle(int handle, int64_t position, int* error) {
    off_t r = ::lseek(handle, static_cast<off_t>(position), SEEK_SET);
    return r < 0 ? failWith<int64_t>(error, -1) : r;
}

int64_t fileHandlePosition(int handle, int* error) {
    off_t r = ::lseek(handle, 0, SEEK_CUR);
    return r < 0 ? failWith<int64_t>(error, -1) : r;
}

int64_t fileHandleSize(int handle, int* error) {
    struct stat st;
    return ::fstat(handle, &st) != 0 ? failWith<int64_t>(error, -1) : st.st_size;
}

bool setFileHandleLength(int handle, int64_t length, int* error) {
    return ::ftruncate(handle, static_cast<off_t>(length)) == 0 ? true : failWith(error, false);
}

bool isBrokenPipeError(int error) { return error == EPIPE; }

bool isRegularFileHandle(int handle) {
    struct stat st;
    return ::fstat(handle, &st) == 0 && S_ISREG(st.st_mode);
}

int64_t readStandardInput(void* buffer, size_t count, int* error) {
    return readFileHandle(STDIN_FILENO, buffer, count, error);
}

PathInfo pathInfo(const std::string& path) {
    PathInfo info;
    struct stat st;
    // For an empty or unreadable path the PathInfo comes back as default-constructed.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return info;
    info.exists = true;
    info.directory = S_ISDIR(st.st_mode);
    // Read-only like a file attribute: the owner's write bit is off (which
    // holds even for a superuser), or this process may not write it.
    info.readOnly = (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
    size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // A name starting with a dot is hidden, except "." and ".."; a path ending in "/" has an empty
    // base and is never hidden.
    info.hidden = base.size() > 1 && base[0] == '.' && base != "..";
    info.size = st.st_size;
    // Whole seconds and nanoseconds become milliseconds: 5 s and 250000000 ns give 5250.
    info.modifiedMillis = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return info;
}

bool removePath(const std::string& path, bool directory, int* error) {
    int r = directory ? ::rmdir(path.c_str()) : ::unlink(path.c_str());
    return r == 0 ? true : failWith(error, false);
}

bool renamePath(const std::string& from, const std::string& to, int* error) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? true : failWith(error, false);
}

bool makeDirectory(const std::string& path, int* error) {
    return ::mkdir(path.c_str(), 0777) == 0 ? true : failWith(error, false);
}

bool setReadOnly(const std::string& path, bool readOnly, int* error) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return failWith(error, false);
    // Keeps all permission bits, including set-user, set-group and sticky, so chmod changes only
    // the write bits.
    mode_t mode = st.st_mode & 07777;
    if (readOnly) {
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
        // The umask can only be read by setting it, so it is set to 0 and restored at once; with
        // umask 022 only the owner's write bit is added back.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode |= (S_IWUSR | S_IWGRP | S_IWOTH) & ~mask;
    }
    return ::chmod(path.c_str(), mode) == 0 ? true : failWith(error, false);
}

bool pathAccessible(const std::string& path, int access) {
    // With no flag given the mode is 0, which is F_OK, so the call then only tests that the path
    // exists.
    int mode = (access & ACCESS_READ ? R_OK : 0) | (access & ACCESS_WRITE ? W_OK : 0) |
               (access & ACCESS_EXECUTE ? X_OK : 0);
    return !path.empty() && ::access(path.c_str(), mode) == 0;
}

bool setPathPermission(const std::string& path, int access, bool enable, bool ownerOnly, int* error) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return failWith(error, false);
    mode_t bits = 0;
    // ownerOnly limits both granting and removing to the owner's bits; otherwise all three classes
    // change, so turning write off without ownerOnly clears it for owner, group and others.
    if (access & ACCESS_READ) bits |= ownerOnly ? S_IRUSR : S_IRUSR | S_IRGRP | S_IROTH;
    if (access & ACCESS_WRITE) bits |= ownerOnly ? S_IWUSR : S_IWUSR | S_IWGRP | S_IWOTH;
    if (access & ACCESS_EXECUTE) bits |= ownerOnly ? S_IXUSR : S_IXUSR | S_IXGRP | S_IXOTH;
    mode_t mode = st.st_mode & 07777;
    mode = enable ? mode | bits : mode & ~bits;
    return ::chmod(path.c_str(), mode) == 0 ? true : failWith(error, false);
}

int64_t fileSystemSpace(const std::string& path, SpaceKind kind) {
    struct statvfs facts;
    if (path.empty() || ::statvfs(path.c_str(), &facts) != 0) return -1;
    // TOTAL counts all blocks, FREE includes the blocks kept for the superuser, and any other kind
    // counts only those open to ordinary users; 1000 blocks with a fragment size of 4096 give
    // 4096000 bytes.
    uint64_t blocks = kind == SpaceKind::TOTAL ? facts.f_blocks : kind == SpaceKind::FREE ? facts.f_bfree : facts.f_bavail;
    return static_cast<int64_t>(blocks * facts.f_frsize);
}

std::string resolveExistingPrefix(const std::string& path) {
    // Try the whole path, then ever shorter prefixes; the first that resolves
    // takes the place of its text and the remaining steps follow unchanged.
    size_t end = path.size();
    while (end > 0) {
        std::string prefix = path.substr(0, end);
        if (char* real = ::realpath(prefix.c_str(), nullptr)) {
            std::string resolved = real;
            std::free(real);
            std::string rest = path.substr(end);
            // Keeps the root plus "/x" from becoming "//x": when the prefix resolves to the root,
            // the rest already begins with a separator.
            if (resolved == "/" && !rest.empty()) return rest;
            return resolved + rest;
        }
        // Steps back to the previous separator: for "/home/u/new/f" where only "/home/u" exists,
        // the tries are the whole path, then "/home/u/new", then "/home/u", giving the resolved
        // "/home/u" plus "/new/f". The root alone is never tried, and a path with no resolvable
        // prefix comes back unchanged.
        size_t slash = path.rfind('/', end - 1);
        if (slash == std::string::npos || slash == 0) break;
        end = slash;
    }
    return path;
}

bool setModifiedMillis(const std::string& path, int64_t millis, int* error) {
    struct timespec times[2];
    times[0].tv_sec = 0;
    // UTIME_OMIT leaves the access time as it is, so only the modification time is set.
    times[0].tv_nsec = UTIME_OMIT;
    int64_t seconds = millis / 1000, rest = millis % 1000;
    // C++ division truncates toward zero, so a negative remainder is moved down: -1500 ms gives -1
    // and -500, corrected to -2 s plus 500000000 ns.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    times[1].tv_sec = static_cast<time_t>(seconds);
    times[1].tv_nsec = static_cast<long>(rest * 1000000);
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 ? true : failWith(error, false);
}

// Unlike listDirectory, appends to the caller's vector in readdir order, without clearing or
// sorting it.
bool listDirectoryNames(const std::string& path, std::vector<std::string>* names, int* error) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return failWith(error, false);
    while (struct dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        names->emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return true;
}

}  // namespace kiv::platform
