// A read-only region of a parent stream (zip entries stored without
// compression, parts of files). It keeps a reference on its parent.
#pragma once
#include "io/platform_stream.h"

namespace kiv {

class SubStream : public RandomAccessStream {
public:
    // The region [start, start + length) of parent; length -1 runs to the
    // parent's end. When `positioned`, every read positions the parent first
    // (under its lock), so other readers of the parent do not disturb it.
    SubStream(RandomAccessStream* parent, int64_t start, int64_t length, bool positioned);
    // When owning, closing this stream closes the parent once.
    void setOwnsParent(bool owns) { ownsParent_ = owns; }

    bool close() override;
    int64_t read(void* buffer, int64_t count) override;
    bool write(const void*, int64_t) override;
    bool canWrite() override { return false; }
    int64_t length() override;
    bool setLength(int64_t) override;
    int64_t getPosition() override { return position_; }
    bool setPosition(int64_t position) override;

private:
    ~SubStream() override;
    RandomAccessStream* parent_;
    int64_t start_;
    int64_t length_;
    int64_t position_ = 0;
    bool positioned_;
    bool ownsParent_ = false;
};

}  // namespace kiv
