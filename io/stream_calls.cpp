// StreamRead and StreamWrite: native call handlers over a PlatformStream.
// Each keeps a reference on its stream until it is gone, so a close from
// another thread cannot free the stream under a running read.
#include "io/stream_calls.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/slot.h"
#include "io/platform_stream.h"
#include "memory/objects.h"

namespace kiv {

namespace {

// Raises the stream's own exception class with its last error text, after execute has seen the
// call fail.
void failIO(NativeCallHandler& call, PlatformStream* stream) {
    std::string text = stream->lastError();
    call.fail(stream->errorClass(), text);
}

// Splits a 64-bit result over two slots with storeLong: the first slot is returned and the second
// goes out through *high.
Slot longResult(int64_t value, Slot* high) {
    Slot pair[2];
    storeLong(pair, value);
    *high = pair[1];
    return pair[0];
}

class StreamRead : public NativeCallHandler {
public:
    // A null buffer makes this a one-byte read, so length_ is forced to 1 whatever was asked.
    StreamRead(PlatformStream* stream, ObjectHandle buffer, int32_t offset, int64_t length)
        : stream_(stream), buffer_(buffer), offset_(offset), length_(buffer ? length : 1) {}

    void execute() override {
        try {
            // A huge length can make the resize throw; it becomes an OutOfMemoryError with an
            // empty message instead of escaping the worker thread.
            data_.resize(static_cast<size_t>(length_));
        } catch (const std::bad_alloc&) {
            fail("java/lang/OutOfMemoryError", "");
            return;
        }
        // The stream's result is 0 on failure, below 0 at the end, and otherwise the number of
        // bytes read.
        count_ = stream_->readGuarded(data_.data(), length_);
        if (count_ == 0) failIO(*this, stream_.get());
    }

    Slot deliver(Slot* high) override {
        // For a one-byte read, an end gives -1 and a byte gives its value 0..255, since data_
        // holds uint8_t.
        if (!buffer_) return longResult(count_ < 0 ? -1 : data_[0], high);
        // The array is found again by handle, as it may have moved during execute. Bytes are
        // copied only when it still has storage and the range fits, e.g. offset 10 with 5 bytes
        // needs a length of at least 15. The count is returned either way.
        if (count_ > 0 && storageOf(buffer_) && offset_ + count_ <= static_cast<int64_t>(arrayLength(buffer_)))
            std::memcpy(arrayElements(buffer_) + offset_, data_.data(), static_cast<size_t>(count_));
        return longResult(count_, high);
    }

private:
    StreamReference stream_;
    ObjectHandle buffer_;
    int32_t offset_;
    int64_t length_;
    std::vector<uint8_t> data_;
    int64_t count_ = 0;
};

class StreamWrite : public NativeCallHandler {
public:
    // The bytes are copied when the call is made, so the worker never reads the Java array, which
    // may move while the call waits.
    StreamWrite(PlatformStream* stream, const uint8_t* bytes, int64_t length)
        : stream_(stream), data_(bytes, bytes + length) {}

    void execute() override {
        if (!stream_->writeGuarded(data_.data(), static_cast<int64_t>(data_.size()))) failIO(*this, stream_.get());
    }

    Slot deliver(Slot* high) override { return longResult(0, high); }

private:
    StreamReference stream_;
    std::vector<uint8_t> data_;
};

// Waits until the stream's written bytes have left (a device draining at its
// line speed); the result is the long 0.
class StreamFlush : public NativeCallHandler {
public:
    explicit StreamFlush(PlatformStream* stream) : stream_(stream) {}

    void execute() override {
        // The stream must still be open for writing before it is flushed; either check failing
        // raises its error.
        if (!stream_->checkOpen(false) || !stream_->flush()) failIO(*this, stream_.get());
    }

    Slot deliver(Slot* high) override { return longResult(0, high); }

private:
    StreamReference stream_;
};

}  // namespace

// Each maker hands ownership of the new handler to the caller.
std::unique_ptr<NativeCallHandler> makeStreamRead(PlatformStream* stream, ObjectHandle buffer, int32_t offset,
                                                  int64_t length) {
    return std::make_unique<StreamRead>(stream, buffer, offset, length);
}

std::unique_ptr<NativeCallHandler> makeStreamWrite(PlatformStream* stream, const uint8_t* bytes, int64_t length) {
    return std::make_unique<StreamWrite>(stream, bytes, length);
}

std::unique_ptr<NativeCallHandler> makeStreamFlush(PlatformStream* stream) {
    return std::make_unique<StreamFlush>(stream);
}

}  // namespace kiv
