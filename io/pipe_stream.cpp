// PipeStream over a platform file handle.
#include "io/pipe_stream.h"

#include "platform/file_handles.h"

namespace kiv {

PipeStream::~PipeStream() {
    if (handle_ >= 0) platform::closeFileHandle(handle_, nullptr);
}

bool PipeStream::close() {
    if (handle_ < 0) return true;
    int error = 0;
    bool ok = platform::closeFileHandle(handle_, &error);
    handle_ = -1;
    if (!ok) setOsError(error, "Error closing file.");
    return ok;
}

int64_t PipeStream::read(void* buffer, int64_t count) {
    if (count <= 0 || handle_ < 0) return -1;
    int error = 0;
    int64_t n = platform::readFileHandle(handle_, buffer, static_cast<size_t>(count), &error);
    if (n > 0) return n;
    if (n == 0 || platform::isBrokenPipeError(error)) return -1;
    setOsError(error, "Error reading file.");
    return 0;
}

bool PipeStream::write(const void* buffer, int64_t count) {
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    while (count > 0) {
        int error = 0;
        int64_t n = platform::writeFileHandle(handle_, bytes, static_cast<size_t>(count), &error);
        if (n <= 0) {
            // The child closed its end (or ended): "Broken pipe", as Java says.
            setOsError(error, "Error writing file.");
            return false;
        }
        bytes += n;
        count -= n;
    }
    return true;
}

}  // namespace kiv
