// The reads and writes of a stream that may block, as native calls: they run
// on a worker thread while the calling Java thread waits (threads/native_calls.h).
#pragma once
#include <cstdint>
#include <memory>

#include "memory/object_handle.h"
#include "threads/native_calls.h"

namespace kiv {

class PlatformStream;

// Reads up to `length` bytes; the result is delivered into `buffer` at
// `offset` (looked up again by handle, the array may have moved meanwhile).
// With a null buffer one byte is read and its value (0..255) is the result.
// The result is a long: bytes read, -1 at the end. A failed read raises
// java/io/IOException with the stream's error text.
std::unique_ptr<NativeCallHandler> makeStreamRead(PlatformStream* stream, ObjectHandle buffer, int32_t offset,
                                                  int64_t length);
// Writes the bytes (copied now); the result is the long 0, a failed write
// raises java/io/IOException with the stream's error text.
std::unique_ptr<NativeCallHandler> makeStreamWrite(PlatformStream* stream, const uint8_t* bytes, int64_t length);
// Flushes the stream; the result is the long 0, a failure raises like a write.
std::unique_ptr<NativeCallHandler> makeStreamFlush(PlatformStream* stream);

}  // namespace kiv
