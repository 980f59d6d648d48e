// Raw file handles for the I/O layer's streams and the file-system natives.
// Every function reports failure through its result and, where it can fail,
// an OS error code (0 when the OS gave none), so callers can form the
// "OS message or fixed text" errors the streams keep.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kiv::platform {

// How writes through a handle reach the device: as the system schedules
// them, with the data forced out on each write, or data and metadata.
enum class WriteSync { NONE, DATA, ALL };

// Opens for reading only (the file must exist), or for reading and writing,
// creating it when missing without truncating. -1 on failure.
int openFileHandle(const std::string& path, bool readWrite, int* error, WriteSync sync = WriteSync::NONE);
// Forces what was written through the handle to the device; fails for
// handles that cannot be synced (pipes, terminals).
bool syncFileHandle(int handle, int* error);
// Creates the file only when it does not exist yet; true when created.
bool createNewFile(const std::string& path, int* error);
bool closeFileHandle(int handle, int* error);
// Bytes read, 0 at end of file, -1 on error.
int64_t readFileHandle(int handle, void* buffer, size_t count, int* error);
// Bytes written (possibly fewer than asked), -1 on error.
int64_t writeFileHandle(int handle, const void* buffer, size_t count, int* error);
bool flushFileHandle(int handle, int* error);
// Absolute position from the start; the new position or -1.
int64_t seekFileHandle(int handle, int64_t position, int* error);
int64_t fileHandlePosition(int handle, int* error);
int64_t fileHandleSize(int handle, int* error);
// Truncates or extends the file at `length`.
bool setFileHandleLength(int handle, int64_t length, int* error);
bool isBrokenPipeError(int error);
// True when the handle is open on a regular file (reads never wait long),
// false for pipes, terminals, sockets and devices.
bool isRegularFileHandle(int handle);

// Reads standard input: bytes read, 0 at end, -1 on error.
int64_t readStandardInput(void* buffer, size_t count, int* error);

// Facts about a path; exists false when it cannot be examined.
struct PathInfo {
    bool exists = false;
    bool directory = false;
    bool readOnly = false;   // the process may not write it
    bool hidden = false;     // the name starts with "."
    int64_t size = 0;
    int64_t modifiedMillis = 0;   // ms since 1970-01-01 UTC
};
PathInfo pathInfo(const std::string& path);
bool removePath(const std::string& path, bool directory, int* error);
bool renamePath(const std::string& from, const std::string& to, int* error);
bool makeDirectory(const std::string& path, int* error);
// Takes away (or gives back) the write permission of owner, group and others.
bool setReadOnly(const std::string& path, bool readOnly, int* error);
// Access checks as the process's credentials allow (root may write a file
// without write bits, but runs it only when some execute bit is set).
constexpr int ACCESS_READ = 4;
constexpr int ACCESS_WRITE = 2;
constexpr int ACCESS_EXECUTE = 1;
bool pathAccessible(const std::string& path, int access);
// Sets or clears one of the ACCESS_* permissions for the owner alone, or for
// owner, group and others.
bool setPathPermission(const std::string& path, int access, bool enable, bool ownerOnly, int* error);
// Size of the file system holding path: total, free, or free to this user; -1 on failure.
enum class SpaceKind { TOTAL, FREE, USABLE };
int64_t fileSystemSpace(const std::string& path, SpaceKind kind);
// The path with symbolic links resolved in its longest existing prefix; the
// rest is kept as given. The path is absolute without "." or ".." steps.
std::string resolveExistingPrefix(const std::string& path);
bool setModifiedMillis(const std::string& path, int64_t millis, int* error);
// Every entry name of a directory but "." and "..", in directory order.
bool listDirectoryNames(const std::string& path, std::vector<std::string>* names, int* error);

}  // namespace kiv::platform
