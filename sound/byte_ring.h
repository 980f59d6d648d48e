// A fixed-size ring of bytes: what a wave device holds between the Java
// threads and the device. Not locked; the wave device guards it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kiv {

class ByteRing {
public:
    explicit ByteRing(size_t capacity) : bytes_(capacity) {}

    size_t capacity() const { return bytes_.size(); }
    size_t used() const { return used_; }
    size_t free() const { return bytes_.size() - used_; }

    // Appends min(n, free()) bytes; returns how many were taken.
    size_t put(const uint8_t* data, size_t n);
    // Copies min(n, used()) bytes from the oldest on without removing them.
    size_t peek(uint8_t* out, size_t n) const;
    // Removes min(n, used()) of the oldest bytes.
    void drop(size_t n);
    void clear() { head_ = used_ = 0; }

private:
    std::vector<uint8_t> bytes_;
    size_t head_ = 0;  // index of the oldest byte
    size_t used_ = 0;
};

}  // namespace kiv
