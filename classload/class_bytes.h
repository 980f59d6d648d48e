// Reading numbers out of class bytes and image records. Class files are
// big-endian; the tables of prepared records that the VM reads as its own are
// little-endian. ByteCursor walks a byte range and refuses to step past its
// end, so a truncated or lying file is detected instead of read beyond.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kiv {

inline uint16_t readU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
inline uint32_t readU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}
inline uint16_t readU16LE(const uint8_t* p) { return static_cast<uint16_t>(p[1] << 8 | p[0]); }
inline uint32_t readU32LE(const uint8_t* p) {
    return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[1]) << 8 | p[0];
}

class ByteCursor {
public:
    ByteCursor(const uint8_t* base, size_t length, size_t position = 0)
        : base_(base), length_(length), pos_(position), ok_(position <= length) {}

    // Each read returns 0 once the cursor has failed; callers test ok() at
    // the points where a failure must stop the parse.
    uint8_t u8() { return has(1) ? base_[pos_++] : 0; }
    uint16_t u16() { return has(2) ? (pos_ += 2, readU16(base_ + pos_ - 2)) : 0; }
    uint32_t u32() { return has(4) ? (pos_ += 4, readU32(base_ + pos_ - 4)) : 0; }
    uint16_t u16le() { return has(2) ? (pos_ += 2, readU16LE(base_ + pos_ - 2)) : 0; }
    uint32_t u32le() { return has(4) ? (pos_ += 4, readU32LE(base_ + pos_ - 4)) : 0; }
    // Steps over n bytes; returns their start, nullptr when they are not all there.
    const uint8_t* take(size_t n) {
        if (!has(n)) return nullptr;
        pos_ += n;
        return base_ + pos_ - n;
    }
    bool skip(size_t n) { return take(n) != nullptr || n == 0; }
    // Rounds the position up to a multiple of `unit` (counted from the base).
    void align(size_t unit) { skip((unit - pos_ % unit) % unit); }
    void fail() { ok_ = false; }

    bool ok() const { return ok_; }
    size_t position() const { return pos_; }
    size_t remaining() const { return ok_ ? length_ - pos_ : 0; }
    const uint8_t* here() const { return base_ + pos_; }

private:
    bool has(size_t n) {
        if (ok_ && n <= length_ - pos_) return true;
        ok_ = false;
        return false;
    }
    const uint8_t* base_;
    size_t length_;
    size_t pos_;
    bool ok_;
};

inline std::string_view textAt(const uint8_t* p, size_t n) {
    return {reinterpret_cast<const char*>(p), n};
}

}  // namespace kiv
