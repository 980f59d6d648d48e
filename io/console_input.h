// The process's console input: standard input as a read-only stream. One
// instance serves the whole process (consoleInput()).
#pragma once
#include "io/platform_stream.h"

namespace kiv {

class ConsoleInput : public PlatformStream {
public:
    bool close() override { return true; }
    int64_t read(void* buffer, int64_t count) override;
    bool write(const void*, int64_t) override;
    bool canRead() override { return true; }
    bool canWrite() override { return false; }
    bool mayBlock() override { return true; }
};

// The process-wide console input, made on first use and registered in the
// PeerTable; the process keeps its own reference for the run.
ConsoleInput* consoleInput();

}  // namespace kiv
