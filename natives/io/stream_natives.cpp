// Natives of kiv/nativeaccess/NativeStream that open and drive native streams:
// openFileStream, getNativeStream and streamOperation. Java holds streams by
// peer id; every id handed out carries one reference, which the close
// operation gives up, so a later use of the same id finds nothing and fails
// with "Stream is closed." instead of reaching a freed stream.
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "io/console_input.h"
#include "io/file_stream.h"
#include "io/source_streams.h"
#include "io/stream_calls.h"
#include "memory/objects.h"

namespace kiv::natives {

namespace {

constexpr int INPUT_OP_SKIP = 0;
constexpr int INPUT_OP_READ = 1;
constexpr int OP_CLOSE = -1;
constexpr int OUTPUT_OP_FLUSH = 10;
constexpr int OUTPUT_OP_WRITE = 11;
constexpr int RANDOM_OP_GET_POSITION = 20;
constexpr int RANDOM_OP_SET_POSITION = 21;
constexpr int RANDOM_OP_GET_LENGTH = 22;
constexpr int RANDOM_OP_SET_LENGTH = 23;

void throwIOException(const std::string& text) {
    if (text.empty()) {
        throwException("java/io/IOException");
    } else {
        throwException("java/io/IOException", std::string_view(text));
    }
}

// The byte[] range [offset, offset + length) of `array`, or false after
// raising the exception that fits.
bool checkByteRange(ObjectHandle array, int32_t offset, int64_t length) {
    if (!storageOf(array) || !isArray(array) ||
        (arrayElementType(array) != ELEM_BYTE && arrayElementType(array) != ELEM_BOOLEAN)) {
        throwException("java/lang/IllegalArgumentException", "not a byte array");
        return false;
    }
    if (offset < 0 || length < 0 || offset + length > static_cast<int64_t>(arrayLength(array))) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    }
    return true;
}

// The result of a read: the bytes land in the array after the read returns,
// looked up again by handle because the read may have let others allocate.
int64_t readOperation(PlatformStream* stream, ObjectHandle buffer, int32_t offset, int64_t length) {
    if (!buffer) {
        uint8_t byte = 0;
        int64_t n = stream->readGuarded(&byte, 1);
        if (n == 0) {
            throwIOException(stream->lastError());
            return 0;
        }
        return n < 0 ? -1 : byte;
    }
    if (!checkByteRange(buffer, offset, length)) return 0;
    std::vector<uint8_t> temporary;
    try {
        temporary.resize(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
        throwException("java/lang/OutOfMemoryError");
        return 0;
    }
    int64_t n = stream->readGuarded(temporary.data(), length);
    if (n == 0) {
        throwIOException(stream->lastError());
        return 0;
    }
    if (n > 0 && storageOf(buffer)) std::memcpy(arrayElements(buffer) + offset, temporary.data(), static_cast<size_t>(n));
    return n;
}

bool writeOperation(PlatformStream* stream, ObjectHandle buffer, int32_t offset, int64_t length) {
    if (!buffer) {
        uint8_t byte = static_cast<uint8_t>(length);
        return stream->writeGuarded(&byte, 1);
    }
    if (!checkByteRange(buffer, offset, length)) return true;   // exception already raised
    // Copied now: the array may move or change while the write runs.
    std::vector<uint8_t> copy(arrayElements(buffer) + offset, arrayElements(buffer) + offset + length);
    return stream->writeGuarded(copy.data(), length);
}

// A read of what a blocking stream holds already; -2 when it would wait.
// The bytes land in the array at once (no allocation happens meanwhile).
int64_t readAvailable(PlatformStream* stream, ObjectHandle buffer, int32_t offset, int64_t length) {
    uint8_t byte = 0;
    void* target = buffer ? static_cast<void*>(arrayElements(buffer) + offset) : &byte;
    int64_t n = stream->readNow(target, buffer ? length : 1);
    if (n == 0) {
        std::string text = stream->lastError();
        throwException(stream->errorClass(), std::string_view(text));
        return 0;
    }
    if (!buffer && n > 0) return byte;
    return n;
}

// The operations that need a position; a stream without one fails them.
int64_t randomOperation(PlatformStream* stream, int op, int64_t value, bool* failed) {
    std::lock_guard<platform::RecursiveLock> guard(stream->streamLock());
    if (op == RANDOM_OP_GET_LENGTH) {
        int64_t n = stream->length();
        *failed = n < 0;
        return n;
    }
    auto* random = dynamic_cast<RandomAccessStream*>(stream);
    if (!random) {
        *failed = true;
        return -1;
    }
    switch (op) {
    case RANDOM_OP_GET_POSITION: {
        int64_t p = random->getPosition();
        *failed = p < 0;
        return p;
    }
    case RANDOM_OP_SET_POSITION:
        *failed = !random->setPosition(value);
        return 0;
    default:   // RANDOM_OP_SET_LENGTH
        *failed = !random->setLength(value);
        return 0;
    }
}

// Gives a new stream its id, or closes it and raises when the table is full.
int32_t handOut(PlatformStream* stream) {
    uint32_t id = registerPeer(stream);
    if (id == 0) {
        closeOnce(stream);
        dropPeerReference(stream);
        throwIOException("Cannot open!");
    }
    return static_cast<int32_t>(id);
}

// The class sources get their stream makers when the stream natives are
// linked in, which every VM with file streams is.
[[maybe_unused]] const bool sourceStreamsInstalled = (installSourceStreams(), true);

}  // namespace

Slot nativeStreamOpenFileStream(Slot* args) {
    ObjectHandle name = argObject(args, 0);
    char16_t mode = static_cast<char16_t>(argInt(args, 1));
    if (!storageOf(name)) {
        throwIOException("Cannot open!");
        return 0;
    }
    std::string path = stringToUtf8(name);
    std::string error;
    // 's' and 'd' are read-write with each write synced (all, or data only).
    const char* streamMode = mode == 'r' ? "r" : mode == 's' ? "rws" : mode == 'd' ? "rwd" : "rw";
    FileStream* stream = openFileStream(path, streamMode, &error);
    if (!stream) {
        throwIOException(error);
        return 0;
    }
    bool ok;
    if (mode == 'a') {
        int64_t end = stream->length();
        ok = end >= 0 && stream->setPosition(end);
    } else if (mode == 'w') {
        ok = stream->setLength(0) && stream->setPosition(0);
    } else {
        ok = stream->setPosition(0);
    }
    if (!ok) {
        std::string text = stream->hasError() ? stream->lastError() : "Could not open file.";
        closeOnce(stream);
        dropPeerReference(stream);
        throwIOException(text);
        return 0;
    }
    return static_cast<Slot>(handOut(stream));
}

Slot nativeStreamGetNativeStream(Slot* args) {
    if (argInt(args, 0) != 0) return 0;
    ConsoleInput* console = consoleInput();
    addPeerReference(console);   // the reference this id carries
    return console->peerId();
}

Slot nativeStreamStreamOperation(Slot* args) {
    uint32_t id = static_cast<uint32_t>(argInt(args, 0));
    int op = argInt(args, 1);
    ObjectHandle buffer = argObject(args, 2);
    int32_t offset = argInt(args, 3);
    int64_t length = argLong(args, 4);

    auto* found = peerAs<PlatformStream>(id);
    if (!found) {
        // A close of a stream already given up is harmless.
        if (op != OP_CLOSE) throwIOException("Stream is closed.");
        return returnLong(0);
    }
    StreamReference stream(found);   // held while the operation runs
    int64_t result = 0;
    bool failed = false;
    switch (op) {
    case INPUT_OP_SKIP:
        result = stream->checkOpen(true) ? stream->skip(length) : -1;
        failed = result < 0;
        break;
    case INPUT_OP_READ:
        if (stream->mayBlock()) {
            // The console, a pipe or a device: read on a native call thread
            // unless bytes are waiting already.
            if (buffer && !checkByteRange(buffer, offset, length)) return 0;
            if (int64_t n = readAvailable(stream.get(), buffer, offset, length); n != -2) return returnLong(n);
            return startNativeCall(makeStreamRead(stream.get(), buffer, offset, length));
        }
        result = readOperation(stream.get(), buffer, offset, length);
        return returnLong(result);
    case OUTPUT_OP_FLUSH:
        // A device's flush waits until its bytes went out on the line.
        if (stream->flushMayWait() && stream->checkOpen(false)) return startNativeCall(makeStreamFlush(stream.get()));
        failed = !stream->checkOpen(false) || !stream->flush();
        break;
    case OUTPUT_OP_WRITE:
        if (stream->mayBlock()) {
            // A full pipe blocks the writer until its reader drains it.
            uint8_t one = static_cast<uint8_t>(length);
            const uint8_t* bytes = &one;
            int64_t count = 1;
            if (buffer) {
                if (!checkByteRange(buffer, offset, length)) return 0;
                bytes = arrayElements(buffer) + offset;
                count = length;
            }
            int64_t sent = stream->writeNow(bytes, count);
            if (sent < 0) {
                failed = true;
                break;
            }
            if (sent == count) return returnLong(0);
            return startNativeCall(makeStreamWrite(stream.get(), bytes + sent, count - sent));
        }
        failed = !writeOperation(stream.get(), buffer, offset, length);
        break;
    case RANDOM_OP_GET_POSITION:
    case RANDOM_OP_SET_POSITION:
    case RANDOM_OP_GET_LENGTH:
    case RANDOM_OP_SET_LENGTH:
        if (stream->isClosed()) {
            stream->setError("Stream is closed.");
            failed = true;
            break;
        }
        result = randomOperation(stream.get(), op, length, &failed);
        break;
    case OP_CLOSE: {
        // Only the call that closes the stream gives up the id's reference,
        // so a repeated close cannot release the stream twice.
        bool wasClosed = stream->isClosed();
        failed = !closeOnce(stream.get());
        if (!wasClosed) dropPeerReference(stream.get());
        break;
    }
    default:
        return returnLong(0);
    }
    if (failed && !PendingException) {
        std::string text = stream->lastError();
        throwException(stream->errorClass(), std::string_view(text));
    }
    return returnLong(failed ? 0 : result);
}

}  // namespace kiv::natives
