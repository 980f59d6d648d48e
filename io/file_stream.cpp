// FileStream over a platform file handle.
#include "io/file_stream.h"

#include <algorithm>

#include "platform/file_handles.h"

namespace kiv {

FileStream::~FileStream() {
    // A handle still held at destruction is closed, and any close error is ignored.
    if (handle_ >= 0) platform::closeFileHandle(handle_, nullptr);
}

bool FileStream::open(const std::string& path, Mode mode, platform::WriteSync sync) {
    // A stream that holds a handle, or has been closed, cannot be opened again; after a failed
    // open handle_ is back at -1, so another open may be tried.
    if (handle_ != -1 || isClosed()) {
        setError("Already opened.");
        return false;
    }
    int error = 0;
    // Every mode except READ asks for a writable handle.
    handle_ = platform::openFileHandle(path, mode != READ, &error, sync);
    if (handle_ < 0) {
        handle_ = -1;
        setOsError(error, "Could not open file.");
        return false;
    }
    mode_ = mode;
    regular_ = platform::isRegularFileHandle(handle_);
    return true;
}

bool FileStream::close() { return closeHandle(handle_); }

int64_t FileStream::read(void* buffer, int64_t count) { return readHandle(handle_, buffer, count); }

bool FileStream::write(const void* buffer, int64_t count) { return writeHandle(handle_, buffer, count); }

bool FileStream::flush() {
    int error = 0;
    if (platform::flushFileHandle(handle_, &error)) return true;
    setOsError(error, "Error flushing file.");
    return false;
}

int64_t FileStream::length() {
    if (!checkOpen(true)) return -1;
    int error = 0;
    int64_t size = platform::fileHandleSize(handle_, &error);
    if (size < 0) setOsError(error, "Error reading file.");
    return size;
}

int64_t FileStream::getPosition() {
    int error = 0;
    int64_t position = platform::fileHandlePosition(handle_, &error);
    if (position < 0) setOsError(error, "Could not set length");
    return position;
}

bool FileStream::setPosition(int64_t position) {
    int error = 0;
    if (platform::seekFileHandle(handle_, position, &error) >= 0) return true;
    setOsError(error, "Could not set position");
    return false;
}

bool FileStream::setLength(int64_t length) {
    if (!checkOpen(false)) return false;
    // The old position is read first so that it can be restored. At 10, setLength(50) ends back at
    // 10; at 100, setLength(50) leaves the position at the new end, 50.
    int64_t before = getPosition();
    if (before < 0 || !setPosition(length)) return false;
    int error = 0;
    if (!platform::setFileHandleLength(handle_, length, &error)) {
        setOsError(error, "Could not set length");
        return false;
    }
    // The position stays at the new end unless it was before it.
    if (before < length) setPosition(before);
    return true;
}

int64_t FileStream::skip(int64_t count) {
    int64_t position = getPosition();
    int64_t end = length();
    if (position < 0 || end < 0) return -1;
    // At or past the end, or with a non-positive count, nothing moves and 0 is returned; -1 means
    // the position or the length could not be read.
    if (position >= end || count <= 0) return 0;
    // The count is clamped to what is left: at 90 of 100, skip(30) moves to 100 and returns 10.
    count = std::min(count, end - position);
    if (!setPosition(position + count)) return -1;
    return count;
}

bool FileStream::mark(int64_t limit) {
    int64_t position = getPosition();
    if (position < 0) return false;
    markPosition_ = position;
    // `limit` is relative to the mark, so mark(20) at position 5 allows a reset until the position
    // passes 25.
    markLimit_ = position + limit;
    return true;
}

bool FileStream::reset() {
    if (markPosition_ < 0) return false;
    int64_t position = getPosition();
    if (position < 0 || position > markLimit_) return false;
    if (!setPosition(markPosition_)) return false;
    // A successful reset clears the mark, so a second reset without a new mark fails.
    markPosition_ = markLimit_ = -1;
    return true;
}

FileStream* openFileStream(const std::string& path, const std::string& mode, std::string* error) {
    RandomAccessStream::Mode m;
    platform::WriteSync sync = platform::WriteSync::NONE;
    if (mode == "r") {
        m = RandomAccessStream::READ;
    } else if (mode == "rw" || mode == "rws" || mode == "rwd") {
        m = RandomAccessStream::READ_WRITE;
        if (mode == "rws") sync = platform::WriteSync::ALL;
        if (mode == "rwd") sync = platform::WriteSync::DATA;
    } else if (mode == "w") {
        m = RandomAccessStream::WRITE;
    } else {
        if (error) *error = "Illegal open mode.";
        return nullptr;
    }
    auto* stream = new FileStream();
    if (!stream->open(path, m, sync)) {
        if (error) *error = stream->hasError() ? stream->lastError() : "Cannot open!";
        // The failed stream is released through its peer reference, since its destructor is
        // private.
        dropPeerReference(stream);
        return nullptr;
    }
    return stream;
}

}  // namespace kiv
