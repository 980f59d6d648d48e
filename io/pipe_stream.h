// One end of a pipe to a child process as a stream: the write end of the
// child's standard input, or the read end of its output or error. Reads and
// writes may wait for the child, so the natives run them on worker threads.
#pragma once
#include "io/platform_stream.h"

namespace kiv {

class PipeStream : public PlatformStream {
public:
    PipeStream(int handle, bool forReading) : handle_(handle), reading_(forReading) {}

    bool close() override;
    int64_t read(void* buffer, int64_t count) override;
    bool write(const void* buffer, int64_t count) override;
    bool canRead() override { return reading_; }
    bool canWrite() override { return !reading_; }
    bool mayBlock() override { return true; }

private:
    ~PipeStream() override;
    int handle_;
    bool reading_;
};

}  // namespace kiv
