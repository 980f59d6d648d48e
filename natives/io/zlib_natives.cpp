// Natives shared by java/util/zip/Inflater and java/util/zip/Deflater. Both
// classes lay out their first fields alike: nativeObject, status, remaining,
// totalRead (long), totalWritten (long), adler.
#include "natives/io/zlib_natives.h"

#include "engine/exceptions.h"
#include "engine/native_support.h"
#include "memory/objects.h"

namespace kiv::natives {

namespace {
// Field slot indexes shared by Inflater and Deflater. totalRead and totalWritten are longs that
// take two slots each, so totalWritten starts at 5 (3 + 2) and adler at 7 (5 + 2).
constexpr int SLOT_NATIVE_OBJECT = 0;
constexpr int SLOT_STATUS = 1;
constexpr int SLOT_REMAINING = 2;
constexpr int SLOT_TOTAL_READ = 3;
constexpr int SLOT_TOTAL_WRITTEN = 5;
constexpr int SLOT_ADLER = 7;

// Yields nullptr for a null object or an array, and each function below returns early on that.
Slot* fieldsOf(ObjectHandle object) {
    uint8_t* storage = storageOf(object);
    return storage && !isArray(object) ? objectSlots(storage) : nullptr;
}
}  // namespace

ZlibStream* zlibStreamOf(ObjectHandle object) {
    Slot* fields = fieldsOf(object);
    // The id kept in slot 0 is resolved through the peer table, so an object that never got a
    // stream yields nullptr.
    return fields ? peerAs<ZlibStream>(fields[SLOT_NATIVE_OBJECT]) : nullptr;
}

ZlibStream* attachZlibStream(ObjectHandle object, bool inflating) {
    Slot* fields = fieldsOf(object);
    if (!fields) return nullptr;
    // An object that already has a stream keeps it, so a repeated attach never registers a second
    // peer.
    if (ZlibStream* existing = peerAs<ZlibStream>(fields[SLOT_NATIVE_OBJECT])) return existing;
    auto* stream = new ZlibStream(inflating);
    uint32_t id = registerPeer(stream);
    // An id of 0 means the peer table had no room. Dropping the only reference gives up the new
    // stream before the error is raised.
    if (id == 0) {
        dropPeerReference(stream);
        throwException("java/lang/OutOfMemoryError", "no room for another compression stream");
        return nullptr;
    }
    // The id is stored only once registration succeeded, so a failure leaves nativeObject as it
    // was.
    fieldsOf(object)[SLOT_NATIVE_OBJECT] = id;
    return stream;
}

void refreshZlibFields(ObjectHandle object, const ZlibStream* stream) {
    Slot* fields = fieldsOf(object);
    if (!fields || !stream) return;
    fields[SLOT_STATUS] = static_cast<Slot>(stream->status());
    fields[SLOT_REMAINING] = static_cast<Slot>(stream->remaining());
    // storeLong writes each 64-bit total across its two slots.
    storeLong(fields + SLOT_TOTAL_READ, static_cast<int64_t>(stream->totalIn()));
    storeLong(fields + SLOT_TOTAL_WRITTEN, static_cast<int64_t>(stream->totalOut()));
    fields[SLOT_ADLER] = stream->adler();
}

bool checkZlibRange(ObjectHandle array, int32_t offset, int32_t length) {
    if (!storageOf(array)) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    uint32_t type = isArray(array) ? arrayElementType(array) : 0;
    if (type != ELEM_BYTE && type != ELEM_BOOLEAN) {
        throwException("java/lang/IllegalArgumentException", "not a byte array");
        return false;
    }
    // Widening offset to 64 bits keeps the sum from overflowing. For example, offset 2147483000
    // with length 1000 exceeds the int32 range but is still compared correctly against the array
    // length.
    if (offset < 0 || length < 0 || static_cast<int64_t>(offset) + length > arrayLength(array)) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    }
    return true;
}

// setInput(byte[] b, int off, int len)
Slot zlibSetInput(Slot* args) {
    ObjectHandle self = argObject(args, 0), array = argObject(args, 1);
    int32_t offset = argInt(args, 2), length = argInt(args, 3);
    // The range is checked before the stream lookup, so a bad array raises even when the object
    // has no stream. A missing stream then returns without raising.
    if (!checkZlibRange(array, offset, length)) return 0;
    ZlibStream* stream = zlibStreamOf(self);
    if (!stream) return 0;
    stream->setInput(arrayElements(array) + offset, static_cast<size_t>(length));
    // The fields are refreshed so that Java sees the stream's new status and remaining count.
    refreshZlibFields(self, stream);
    return 0;
}

// setDictionary(byte[] b, int off, int len)
Slot zlibSetDictionary(Slot* args) {
    ObjectHandle self = argObject(args, 0), array = argObject(args, 1);
    int32_t offset = argInt(args, 2), length = argInt(args, 3);
    if (!checkZlibRange(array, offset, length)) return 0;
    ZlibStream* stream = zlibStreamOf(self);
    if (!stream) return 0;
    stream->setDictionary(arrayElements(array) + offset, static_cast<size_t>(length));
    refreshZlibFields(self, stream);
    return 0;
}

// end(): the zlib stream ends; the object stays for a later reset.
Slot zlibEnd(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    // Only the zlib state ends here. The peer id stays in nativeObject until finalize releases it.
    if (ZlibStream* stream = zlibStreamOf(self)) stream->end();
    return 0;
}

// finalize(): frees the native object and clears nativeObject.
Slot zlibFinalize(Slot* args) {
    // nativeObject is slot 0, matching SLOT_NATIVE_OBJECT.
    releasePeerInSlot0(argObject(args, 0));
    return 0;
}

// errorText(): the text of the last failure, null when there was none.
Slot zlibErrorText(Slot* args) {
    ZlibStream* stream = zlibStreamOf(argObject(args, 0));
    // An empty error text counts as no failure and returns null.
    if (!stream || stream->errorText().empty()) return 0;
    return newStringUtf8(stream->errorText());
}

}  // namespace kiv::natives
