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

// Opens for reading only (the file must exist), or for reading and writing,
// creating it when missing without truncating. -1 on failure.
int openFileHandle(const std::string& path, bool readWrite, int* error);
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
bool setModifiedMillis(const std::string& path, int64_t millis, int* error);
// Every entry name of a directory but "." and "..", in directory order.
bool listDirectoryNames(const std::string& path, std::vector<std::string>* names, int* error);

}  // namespace kiv::platform
