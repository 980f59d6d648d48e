// Natives of kiv/fx/sound/WaveOutput and kiv/fx/sound/WaveInput: opening a
// wave device from a WaveFormat and the operations of waveOp. Operations that
// wait for the device (room to write, a block handed over, the worker closing
// the device) run as native calls, so other Java threads go on meanwhile;
// the rest only touch the device's ring under its lock and return at once.
#include <cstring>
#include <string>
#include <vector>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "memory/peer_table.h"
#include "sound/wave_device.h"
#include "threads/native_calls.h"

namespace kiv::natives {

namespace {

// The WaveOutput op codes the class library declares.
enum WaveOp : int32_t {
    OP_CLOSE = 1,
    OP_PLAY = 2,
    OP_PAUSE = 3,
    OP_RESET = 4,
    OP_GET_SET_VOLUME = 5,
    OP_COUNT_CAN_WRITE = 8,
    OP_WAIT_CAN_WRITE_MORE = 9,
    OP_RESUME = 10,
    OP_GET_FRAME_POSITION = 12,
    OP_GET_BLOCK_SIZE = 13,
    OP_PLAY_SYNC = 15,
    OP_DRAIN = 16,
};

constexpr int32_t INPUT_DEVICE_BIT = static_cast<int32_t>(0x80000000u);

Slot openDevice(ObjectHandle format, bool input) {
    const char* failure = input ? "Could not create WaveInput" : "Could not create WaveOutput";
    if (!storageOf(format)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    auto field = [&](std::string_view name) { return static_cast<int32_t>(readField(format, name)); };
    WaveSettings settings;
    settings.format.channels = field("numChannels");
    settings.format.sampleRate = field("samplesPerSecond");
    settings.format.bitsPerSample = field("bitsPerSample");
    settings.format.isSigned = field("signed") != 0;
    settings.format.bigEndian = field("bigEndian") != 0;
    settings.periodFrames = field("periodSizeInFrames");
    settings.bufferFrames = field("bufferSizeInFrames");
    std::string error;
    WaveDevice* device = nullptr;
    // Only PCM samples are played; no device accepts another format tag.
    if (field("format") == 1) device = WaveDevice::open(input, settings, &error);
    else error = "No available devices.";
    if (!device) {
        throwException("java/io/IOException", std::string_view(std::string(failure) + ": " + error));
        return 0;
    }
    writeField(format, "periodSizeInFrames", static_cast<Slot>(settings.periodFrames));
    writeField(format, "bufferSizeInFrames", static_cast<Slot>(settings.bufferFrames));
    uint32_t id = registerPeer(device);
    if (id == 0) {
        device->close();
        dropPeerReference(device);
        throwException("java/io/IOException", failure);
    }
    return id;
}

// A wait on the device as a native call; it holds a reference on the device
// so a close from another thread cannot free it under the wait.
class WaveWait : public NativeCallHandler {
public:
    enum Kind { MORE_ROOM, HANDED_OVER, CLOSE };

    WaveWait(WaveDevice* device, Kind kind, int64_t amount, uint32_t id)
        : device_(device), kind_(kind), amount_(amount), id_(id) {
        addPeerReference(device);
    }
    ~WaveWait() override { dropPeerReference(device_); }

    void execute() override {
        switch (kind_) {
        case MORE_ROOM: ok_ = device_->waitForMore(amount_); break;
        case HANDED_OVER: ok_ = device_->waitHandedOver(static_cast<uint64_t>(amount_)); break;
        case CLOSE: ok_ = device_->close() == 1; break;
        }
        if (!ok_) error_ = device_->lastError();
    }

    Slot deliver(Slot* high) override {
        *high = 0;
        if (!ok_) {
            throwException("java/io/IOException", std::string_view(error_));
            return 0;
        }
        // A closed device lets go of the reference its Java object held; the
        // object's id is then stale and every later use finds nothing.
        if (kind_ == CLOSE && peerById(id_) == device_ && device_->takeJavaReference()) dropPeerReference(device_);
        return 1;
    }

private:
    WaveDevice* device_;
    Kind kind_;
    int64_t amount_;
    uint32_t id_;
    bool ok_ = false;
    std::string error_;
};

// The bytes [offset, offset + length) of a byte[], or nullptr after raising.
uint8_t* byteRange(ObjectHandle array, int32_t offset, int32_t length) {
    if (!storageOf(array)) {
        throwException("java/lang/NullPointerException");
        return nullptr;
    }
    if (!isArray(array) || arrayElementType(array) != ELEM_BYTE || offset < 0 || length < 0 ||
        static_cast<int64_t>(offset) + length > arrayLength(array)) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return nullptr;
    }
    return arrayElements(array) + offset;
}

Slot failed(WaveDevice* device) {
    throwException("java/io/IOException", std::string_view(device->lastError()));
    return 0;
}

Slot outputOp(WaveDevice* device, uint32_t id, ObjectHandle data, int32_t offset, int32_t length, int32_t op) {
    switch (op) {
    case OP_PLAY:
    case OP_PLAY_SYNC: {
        uint8_t* bytes = byteRange(data, offset, length);
        if (!bytes) return 0;
        uint64_t endMark = 0;
        int result = device->play(bytes, length, &endMark);
        if (result < 0) return failed(device);
        if (result == 0 || op == OP_PLAY) return static_cast<Slot>(result);
        // The synchronous form returns once the device has taken the block.
        return startNativeCall(std::make_unique<WaveWait>(device, WaveWait::HANDED_OVER, endMark, id));
    }
    case OP_COUNT_CAN_WRITE: {
        int64_t frames = device->countFrames();
        return frames < 0 ? failed(device) : static_cast<Slot>(frames);
    }
    case OP_WAIT_CAN_WRITE_MORE:
        return startNativeCall(std::make_unique<WaveWait>(device, WaveWait::MORE_ROOM, length, id));
    case OP_PAUSE: return static_cast<Slot>(device->pause());
    case OP_RESUME: return static_cast<Slot>(device->resume());
    case OP_DRAIN: return device->drained() ? 1 : 0;
    default: throwException("java/io/IOException", "Can't do operation!"); return 0;
    }
}

Slot inputOp(WaveDevice* device, uint32_t id, ObjectHandle data, int32_t offset, int32_t length, int32_t op) {
    switch (op) {
    case OP_PLAY:
    case OP_PLAY_SYNC: {
        uint8_t* bytes = byteRange(data, offset, length);
        if (!bytes) return 0;
        int64_t n = device->take(bytes, length);
        return n < 0 ? failed(device) : static_cast<Slot>(n);
    }
    case OP_COUNT_CAN_WRITE: return static_cast<Slot>(device->countFrames());
    // Not needed by the operation table for input; readers use it to wait
    // for more than `length` frames of recorded data.
    case OP_WAIT_CAN_WRITE_MORE:
        return startNativeCall(std::make_unique<WaveWait>(device, WaveWait::MORE_ROOM, length, id));
    case OP_PAUSE: return static_cast<Slot>(device->pause());
    case OP_RESUME: return static_cast<Slot>(device->resume());
    case OP_DRAIN: return device->drained() ? 1 : 0;
    default: throwException("java/io/IOException", "Can't do operation!"); return 0;
    }
}

}  // namespace

// static waveOutput(WaveFormat): the id of an opened output device.
Slot waveOutputWaveOutput(Slot* args) { return openDevice(argObject(args, 0), false); }

// static waveInput(WaveFormat): the id of an opened input device, recording.
Slot waveInputWaveInput(Slot* args) { return openDevice(argObject(args, 0), true); }

// static waveOp(int nativeWave, byte[] data, int offset, int length, int op)
Slot waveOutputWaveOp(Slot* args) {
    auto id = static_cast<uint32_t>(argInt(args, 0));
    ObjectHandle data = argObject(args, 1);
    int32_t offset = argInt(args, 2), length = argInt(args, 3), op = argInt(args, 4);
    bool forInput = (op & INPUT_DEVICE_BIT) != 0;
    op &= ~INPUT_DEVICE_BIT;
    auto* device = peerAs<WaveDevice>(id);
    if (!device || device->isInput() != forInput) {
        throwException("java/io/IOException", "The wave device is closed.");
        return 0;
    }
    switch (op) {
    case OP_CLOSE: return startNativeCall(std::make_unique<WaveWait>(device, WaveWait::CLOSE, 0, id));
    case OP_RESET: return static_cast<Slot>(device->reset());
    case OP_GET_SET_VOLUME: return static_cast<Slot>(device->volume(offset, length));
    case OP_GET_FRAME_POSITION: return static_cast<Slot>(device->framePosition());
    case OP_GET_BLOCK_SIZE: return static_cast<Slot>(device->frameBytes());
    default:
        return forInput ? inputOp(device, id, data, offset, length, op)
                        : outputOp(device, id, data, offset, length, op);
    }
}

}  // namespace kiv::natives
