/*
 * Each copy operation is done with at most two memcpy calls: one up to the end of the storage, one
 * wrapping to index 0.
 */
#include "sound/byte_ring.h"

#include <algorithm>
#include <cstring>

namespace kiv {

size_t ByteRing::put(const uint8_t* data, size_t n) {
    n = std::min(n, free());
    // Example: capacity 8, head 6, used 1 gives tail 7, so putting 3 bytes copies 1 to index 7 and
    // 2 to index 0.
    size_t tail = (head_ + used_) % bytes_.size();
    size_t first = std::min(n, bytes_.size() - tail);
    std::memcpy(bytes_.data() + tail, data, first);
    std::memcpy(bytes_.data(), data + first, n - first);
    used_ += n;
    return n;
}

size_t ByteRing::peek(uint8_t* out, size_t n) const {
    n = std::min(n, used_);
    size_t first = std::min(n, bytes_.size() - head_);
    std::memcpy(out, bytes_.data() + head_, first);
    std::memcpy(out + first, bytes_.data(), n - first);
    return n;
}

void ByteRing::drop(size_t n) {
    n = std::min(n, used_);
    head_ = (head_ + n) % bytes_.size();
    used_ -= n;
    if (used_ == 0) head_ = 0;
}

}  // namespace kiv
