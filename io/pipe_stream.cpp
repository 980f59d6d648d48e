// PipeStream over a platform file handle.
#include "io/pipe_stream.h"

#include "platform/file_handles.h"

namespace kiv {

// close() sets handle_ to -1 through closeHandle, so this closes only a handle that was never
// closed. Any error is ignored.
PipeStream::~PipeStream() {
    if (handle_ >= 0) platform::closeFileHandle(handle_, nullptr);
}

bool PipeStream::close() { return closeHandle(handle_); }

int64_t PipeStream::read(void* buffer, int64_t count) { return readHandle(handle_, buffer, count); }

bool PipeStream::write(const void* buffer, int64_t count) { return writeHandle(handle_, buffer, count); }

}  // namespace kiv
