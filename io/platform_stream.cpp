// The shared behaviour of every PlatformStream: errors, the closed state,
// guarded calls and the whole-buffer helpers.
#include "io/platform_stream.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "io/sub_stream.h"
#include "platform/file_handles.h"
#include "platform/files.h"

namespace kiv {

// Returned as a copy under errorLock_, since another thread may set an error at any time.
std::string PlatformStream::lastError() const {
    std::lock_guard<std::mutex> guard(errorLock_);
    return lastError_;
}

bool PlatformStream::hasError() const {
    std::lock_guard<std::mutex> guard(errorLock_);
    return !lastError_.empty();
}

void PlatformStream::setError(std::string text) {
    std::lock_guard<std::mutex> guard(errorLock_);
    lastError_ = std::move(text);
}

// Trailing spaces and line breaks are cut from the OS message. An error of 0, or a message that
// ends up empty, uses the fallback.
void PlatformStream::setOsError(int code, const char* fallback) {
    std::string text = code != 0 ? platform::lastErrorText(code) : std::string();
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
    setError(text.empty() ? std::string(fallback) : text);
}

// The handle is set to -1 even when closing fails, so a second call is a no-op that returns true.
bool PlatformStream::closeHandle(int& handle) {
    if (handle < 0) return true;
    int error = 0;
    bool ok = platform::closeFileHandle(handle, &error);
    handle = -1;
    if (!ok) setOsError(error, "Error closing file.");
    return ok;
}

// Returns bytes read, or -1 for end: a non-positive count, no handle, end of file, or a broken
// pipe. Returns 0 for other failures, with the error kept.
int64_t PlatformStream::readHandle(int handle, void* buffer, int64_t count) {
    if (count <= 0 || handle < 0) return -1;
    int error = 0;
    int64_t n = platform::readFileHandle(handle, buffer, static_cast<size_t>(count), &error);
    if (n > 0) return n;
    if (n == 0 || platform::isBrokenPipeError(error)) return -1;
    setOsError(error, "Error reading file.");
    return 0;
}

// Loops over partial writes. A write of 0 counts as failure, so the loop cannot spin.
bool PlatformStream::writeHandle(int handle, const void* buffer, int64_t count) {
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    while (count > 0) {
        int error = 0;
        int64_t n = platform::writeFileHandle(handle, bytes, static_cast<size_t>(count), &error);
        if (n <= 0) {
            // For a pipe: the other side closed its end ("Broken pipe").
            setOsError(error, "Error writing file.");
            return false;
        }
        bytes += n;
        count -= n;
    }
    return true;
}

// closed_ is shared with closeOnce and waitClosed under closedLock_.
bool PlatformStream::isClosed() const {
    std::lock_guard<std::mutex> guard(closedLock_);
    return closed_;
}

bool PlatformStream::checkOpen(bool forReading) {
    if (isClosed()) {
        setError("Stream is closed.");
        return false;
    }
    if (forReading && !canRead()) {
        setError("Cannot read from this Stream.");
        return false;
    }
    if (!forReading && !canWrite()) {
        setError("Cannot write to this Stream.");
        return false;
    }
    return true;
}

// The state check and the read happen under the same lock_, so a guarded close cannot slip between
// them. Returns 0 on failure and -1 after input shutdown.
int64_t PlatformStream::readGuarded(void* buffer, int64_t count) {
    std::lock_guard<platform::RecursiveLock> guard(lock_);
    if (!checkOpen(true)) return 0;
    if (inputShutDown) return -1;
    return read(buffer, count);
}

bool PlatformStream::writeGuarded(const void* buffer, int64_t count) {
    std::lock_guard<platform::RecursiveLock> guard(lock_);
    if (!checkOpen(false)) return false;
    if (outputShutDown) {
        setError("Output shut down");
        return false;
    }
    return write(buffer, count);
}

// Returns -1 if a read fails, or fewer than count at end of stream. For example, count 25000 reads
// 10240, 10240 and 4520 bytes.
int64_t PlatformStream::skip(int64_t count) {
    // One discard buffer for every stream without positions: its contents
    // are never looked at, so sharing it between threads is harmless.
    static uint8_t discard[10240];
    int64_t skipped = 0;
    while (skipped < count) {
        int64_t chunk = std::min<int64_t>(count - skipped, sizeof discard);
        int64_t n = read(discard, chunk);
        if (n == 0) return -1;
        if (n < 0) break;
        skipped += n;
    }
    return skipped;
}

PlatformStream* RandomAccessStream::subStream(int64_t offset, int64_t length) {
    return new SubStream(this, offset, length, true);
}

// closed_ is set before close() runs, so a second call returns true without closing again. Threads
// in waitClosed are woken first.
bool closeOnce(PlatformStream* stream) {
    {
        std::lock_guard<std::mutex> guard(stream->closedLock_);
        if (stream->closed_) return true;
        stream->closed_ = true;
    }
    stream->closedCondition_.notify_all();
    return stream->close();
}

// Returns -1 for no stream, 1 once closed, and 0 when the time limit passes first. A negative
// limit waits with no end.
int waitClosed(PlatformStream* stream, int64_t timeoutMs) {
    if (!stream) return -1;
    std::unique_lock<std::mutex> guard(stream->closedLock_);
    auto closed = [stream] { return stream->closed_; };
    if (timeoutMs < 0) {
        stream->closedCondition_.wait(guard, closed);
        return 1;
    }
    return stream->closedCondition_.wait_for(guard, std::chrono::milliseconds(timeoutMs), closed) ? 1 : 0;
}

// Returns -1 if a read fails, or a short count when the stream ends early.
int64_t readFully(PlatformStream* stream, void* buffer, int64_t count) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    int64_t total = 0;
    while (total < count) {
        int64_t n = stream->read(bytes + total, count - total);
        if (n == 0) return -1;
        if (n < 0) break;
        total += n;
    }
    return total;
}

// Grows the string one block at a time and trims it back after each read. For example, a 5000-byte
// stream with 4096-byte blocks returns 5000. A failure returns -1, with the bytes read so far left
// in out.
int64_t readAll(PlatformStream* stream, std::string* out, int64_t blockSize) {
    if (blockSize <= 0) blockSize = 4096;
    out->clear();
    while (true) {
        size_t used = out->size();
        out->resize(used + static_cast<size_t>(blockSize));
        int64_t n = stream->read(out->data() + used, blockSize);
        if (n <= 0) {
            out->resize(used);
            return n == 0 ? -1 : static_cast<int64_t>(used);
        }
        out->resize(used + static_cast<size_t>(n));
    }
}

// The stream lock is held across the seek and the read, so another thread cannot move the position
// in between. A failed seek returns -1.
int64_t readAt(RandomAccessStream* stream, int64_t position, void* buffer, int64_t count) {
    std::lock_guard<platform::RecursiveLock> guard(stream->streamLock());
    if (!stream->setPosition(position)) return -1;
    return readFully(stream, buffer, count);
}

}  // namespace kiv
