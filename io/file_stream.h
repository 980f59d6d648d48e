// A random-access stream over a host file, and openFileStream, the one way
// the VM opens files as streams.
#pragma once
#include <string>

#include "io/platform_stream.h"
#include "platform/file_handles.h"

namespace kiv {

class FileStream : public RandomAccessStream {
public:
    FileStream() = default;
    // Mode "r" reads (the file must exist); "rw" and "w" read and write and
    // create a missing file without truncating it. False with the last error set.
    // `sync` makes each write reach the device before it returns.
    bool open(const std::string& path, Mode mode, platform::WriteSync sync = platform::WriteSync::NONE);

    bool close() override;
    int64_t read(void* buffer, int64_t count) override;
    bool write(const void* buffer, int64_t count) override;
    bool flush() override;
    bool canRead() override { return mode_ != WRITE; }
    bool canWrite() override { return mode_ != READ; }
    int64_t skip(int64_t count) override;
    bool markSupported() override { return true; }
    bool mark(int64_t limit) override;
    bool reset() override;
    int64_t length() override;
    bool setLength(int64_t length) override;
    int64_t getPosition() override;
    bool setPosition(int64_t position) override;
    // A FIFO or device opened by name may wait; a regular file does not.
    bool mayBlock() override { return !regular_; }

private:
    ~FileStream() override;
    int handle_ = -1;
    bool regular_ = true;
    int64_t markPosition_ = -1;
    int64_t markLimit_ = -1;
};

// A FileStream open on `path` with mode text "r", "rw" or "w"; nullptr with
// *error set to the stream's error ("Cannot open!" when it had none, "Illegal
// open mode." for any other mode text). The caller owns the one reference.
// Modes "r", "rw", "w"; "rws" and "rwd" are "rw" with writes synced (data
// and metadata, or data alone).
FileStream* openFileStream(const std::string& path, const std::string& mode, std::string* error);

}  // namespace kiv
