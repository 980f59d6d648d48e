// MemoryStream: reads copy out of the block and advance the position.
#include "io/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace kiv {

MemoryStream::MemoryStream(const uint8_t* data, int64_t length)
    : data_(data), length_(data ? std::max<int64_t>(length, 0) : 0) {}

MemoryStream::MemoryStream(std::string bytes)
    : owned_(std::move(bytes)),
      data_(reinterpret_cast<const uint8_t*>(owned_.data())),
      length_(static_cast<int64_t>(owned_.size())) {}

int64_t MemoryStream::read(void* buffer, int64_t count) {
    int64_t left = length_ - position_;
    // End of stream and a non-positive count both read as -1. With length 10 at position 8,
    // read(5) copies 2 bytes, and the next read gives -1.
    if (count <= 0 || left <= 0) return -1;
    int64_t n = std::min(count, left);
    std::memcpy(buffer, data_ + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

bool MemoryStream::write(const void*, int64_t) {
    setError("Cannot write to this Stream.");
    return false;
}

int64_t MemoryStream::skip(int64_t count) {
    // Unlike read, skip reports having nothing to do as 0, including after setPosition past the
    // end.
    if (count <= 0 || position_ >= length_) return 0;
    int64_t n = std::min(count, length_ - position_);
    position_ += n;
    return n;
}

bool MemoryStream::mark(int64_t limit) {
    markPosition_ = position_;
    markLimit_ = position_ + limit;
    return true;
}

bool MemoryStream::reset() {
    if (markPosition_ < 0 || position_ > markLimit_) return false;
    position_ = markPosition_;
    // A successful reset uses the mark up, so it must be set again before the next reset.
    markPosition_ = markLimit_ = -1;
    return true;
}

bool MemoryStream::setLength(int64_t) {
    setError("Could not set length");
    return false;
}

bool MemoryStream::setPosition(int64_t position) {
    if (position < 0) {
        setError("Could not set position");
        return false;
    }
    // Past the end is allowed, as for files: reads there give the end of stream.
    position_ = position;
    return true;
}

}  // namespace kiv
