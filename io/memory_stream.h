// A random-access stream over a block of memory (image entries, class bytes,
// zip entries read whole). It either borrows bytes that outlive it or owns a
// copy. Memory streams are read-only.
#pragma once
#include <cstdint>
#include <string>

#include "io/platform_stream.h"

namespace kiv {

class MemoryStream : public RandomAccessStream {
public:
    // Borrows [data, data + length): the bytes must stay valid for the stream's life.
    MemoryStream(const uint8_t* data, int64_t length);
    // Owns the bytes.
    explicit MemoryStream(std::string bytes);

    bool close() override { return true; }
    int64_t read(void* buffer, int64_t count) override;
    bool write(const void*, int64_t) override;
    bool canWrite() override { return false; }
    int64_t skip(int64_t count) override;
    bool markSupported() override { return true; }
    bool mark(int64_t limit) override;
    bool reset() override;
    int64_t length() override { return length_; }
    bool setLength(int64_t) override;
    int64_t getPosition() override { return position_; }
    bool setPosition(int64_t position) override;

private:
    std::string owned_;
    const uint8_t* data_;
    int64_t length_;
    int64_t position_ = 0;
    int64_t markPosition_ = -1;
    int64_t markLimit_ = -1;
};

}  // namespace kiv
