// SubStream: reads clamp to the region and go through the parent.
#include "io/sub_stream.h"

#include <algorithm>

namespace kiv {

SubStream::SubStream(RandomAccessStream* parent, int64_t start, int64_t length, bool positioned)
    : parent_(parent), start_(std::max<int64_t>(start, 0)), length_(length < 0 ? -1 : length),
      positioned_(positioned) {
    mode_ = READ;
    addPeerReference(parent_);
}

SubStream::~SubStream() { dropPeerReference(parent_); }

bool SubStream::close() { return ownsParent_ ? closeOnce(parent_) : true; }

int64_t SubStream::read(void* buffer, int64_t count) {
    if (count <= 0) return -1;
    if (length_ != -1) {
        if (position_ >= length_) return -1;
        count = std::min(count, length_ - position_);
    }
    // readAt gives -1 on an error and 0 at the parent's end; a direct read
    // follows the stream convention (0 error, -1 end).
    int64_t n = positioned_ ? readAt(parent_, start_ + position_, buffer, count) : parent_->read(buffer, count);
    bool failed = positioned_ ? n < 0 : n == 0;
    if (failed) {
        setError(parent_->lastError());
        return 0;
    }
    if (n <= 0) return -1;
    position_ += n;
    return n;
}

bool SubStream::write(const void*, int64_t) {
    setError("Cannot write to this Stream.");
    return false;
}

int64_t SubStream::length() {
    if (length_ != -1) return length_;
    int64_t total = parent_->length();
    return total < 0 ? total : std::max<int64_t>(total - start_, 0);
}

bool SubStream::setLength(int64_t) {
    setError("Could not set length");
    return false;
}

bool SubStream::setPosition(int64_t position) {
    if (position < 0 || !positioned_) {
        setError("Could not set position");
        return false;
    }
    position_ = position;
    return true;
}

}  // namespace kiv
