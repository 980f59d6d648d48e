// The byte stream model of the VM. Files, memory blocks, regions of other
// streams, the console (and later sockets, pipes and serial ports) are all
// PlatformStreams: reference-counted platform objects (memory/peer_table.h)
// with a last-error text, a closed state other threads can wait on, and a
// recursive stream lock that serialises whole guarded reads and writes.
//
// Result conventions: `read` gives the bytes read (> 0), -1 at the end of the
// stream, 0 on an error (the last error says which); `write` gives true when
// every byte was written. Every failure leaves a text in lastError().
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

#include "memory/peer_table.h"
#include "platform/sync.h"

namespace kiv {

class PlatformStream : public PlatformObject {
public:
    virtual bool close() = 0;
    virtual int64_t read(void* buffer, int64_t count) = 0;
    virtual bool write(const void* buffer, int64_t count) = 0;
    virtual bool flush() { return true; }
    // False with "Stream is closed.", "Cannot read from this Stream." or
    // "Cannot write to this Stream." as the last error.
    virtual bool checkOpen(bool forReading);
    // checkOpen, the shut-down flags and then read/write, under the stream lock.
    virtual int64_t readGuarded(void* buffer, int64_t count);
    virtual bool writeGuarded(const void* buffer, int64_t count);
    virtual bool canRead() { return true; }
    virtual bool canWrite() { return true; }
    // Bytes skipped, -1 on error. The base reads and discards.
    virtual int64_t skip(int64_t count);
    virtual bool markSupported() { return false; }
    virtual bool mark(int64_t) { return false; }
    virtual bool reset() { return false; }
    // -2 when the length is not known.
    virtual int64_t length() { return -2; }
    // True when a read or write may wait for a long time (the console,
    // pipes, sockets, devices): the natives then run it on a native call
    // thread so that the other Java threads go on meanwhile.
    virtual bool mayBlock() { return false; }
    // For streams that may block: a read that takes only what is there now
    // (bytes read, -1 at the end, 0 on an error) or -2 when it would wait;
    // and a write of what fits now (bytes written, maybe 0; -1 on an error).
    // The natives try these on the calling thread first and hand only the
    // waiting part to a native call thread.
    virtual int64_t readNow(void*, int64_t) { return -2; }
    virtual int64_t writeNow(const void*, int64_t) { return 0; }

    std::string lastError() const;
    // The Java exception class a failure raises (internal form).
    virtual std::string errorClass() const { return "java/io/IOException"; }
    bool hasError() const;
    void setError(std::string text);
    // The OS message for `code` (trailing blanks and line ends removed), or
    // `fallback` when the OS has none.
    void setOsError(int code, const char* fallback);

    bool isClosed() const;
    platform::RecursiveLock& streamLock() { return lock_; }
    bool inputShutDown = false;
    bool outputShutDown = false;

protected:
    ~PlatformStream() override = default;
    // Shared by the streams over a platform file handle (files, pipes):
    // close sets `handle` to -1; read and write follow the result
    // conventions above ("Error reading file." / "Error writing file." when
    // the OS gives no text; a broken pipe reads as the end).
    bool closeHandle(int& handle);
    int64_t readHandle(int handle, void* buffer, int64_t count);
    bool writeHandle(int handle, const void* buffer, int64_t count);

private:
    friend bool closeOnce(PlatformStream* stream);
    friend int waitClosed(PlatformStream* stream, int64_t timeoutMs);

    mutable std::mutex errorLock_;
    std::string lastError_;
    mutable std::mutex closedLock_;
    std::condition_variable closedCondition_;
    bool closed_ = false;
    platform::RecursiveLock lock_;
};

// Streams with a position: files, memory blocks and sub-streams.
class RandomAccessStream : public PlatformStream {
public:
    enum Mode { READ = 0, READ_WRITE = 1, WRITE = 2 };

    virtual bool isReadWrite() { return mode_ == READ_WRITE; }
    virtual bool setLength(int64_t length) = 0;
    virtual int64_t getPosition() = 0;
    virtual bool setPosition(int64_t position) = 0;
    // A new stream over [offset, offset + length) of this one (length -1: to
    // the end); it keeps a reference on this stream.
    virtual PlatformStream* subStream(int64_t offset, int64_t length);
    int mode() const { return mode_; }

protected:
    int mode_ = READ;
};

// Keeps a stream alive across a call; drops the reference when it goes.
class StreamReference {
public:
    explicit StreamReference(PlatformStream* stream) : stream_(stream) { addPeerReference(stream); }
    ~StreamReference() { dropPeerReference(stream_); }
    StreamReference(const StreamReference&) = delete;
    StreamReference& operator=(const StreamReference&) = delete;
    PlatformStream* operator->() const { return stream_; }
    PlatformStream* get() const { return stream_; }

private:
    PlatformStream* stream_;
};

// Sets the closed flag once, wakes every waiter, then closes the underlying
// object. A stream that is already closed gives true.
bool closeOnce(PlatformStream* stream);
// 1 when the stream is (or becomes) closed, 0 on timeout, -1 on failure.
// A negative timeout waits without limit.
int waitClosed(PlatformStream* stream, int64_t timeoutMs);
// Reads until `count` bytes came: the count read (less at the end), -1 on error.
int64_t readFully(PlatformStream* stream, void* buffer, int64_t count);
// Reads to the end in blocks (4096 when blockSize is not positive).
int64_t readAll(PlatformStream* stream, std::string* out, int64_t blockSize);
// Under the stream lock: setPosition, then readFully. -1 when positioning fails.
int64_t readAt(RandomAccessStream* stream, int64_t position, void* buffer, int64_t count);

}  // namespace kiv
