// Natives of kiv/io/SerialPort: listing and testing the ports, opening one,
// its streams, flow control, purging, the read timeout and closing. Opening,
// testing, settings, purges and close touch the device and so run on native
// call threads; the Java object keeps the port's peer id in `nativeObject`
// (its first field, released by the collector's hook when the object dies).
#include <functional>
#include <memory>
#include <string>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "io/serial_port.h"
#include "memory/objects.h"
#include "platform/serial_ports.h"
#include "threads/native_calls.h"

namespace kiv::natives {

namespace {

// Blocking work on the device: `work` runs on a worker thread and returns
// false after leaving its text in `failure`; `result` runs afterwards with
// the VM lock and may build objects or raise.
class SerialCall : public NativeCallHandler {
public:
    SerialCall(SerialPortNative* port, std::function<bool(std::string*)> work, std::function<Slot()> result)
        : port_(port), work_(std::move(work)), result_(std::move(result)) {
        if (port_) addPeerReference(port_);
    }
    ~SerialCall() override {
        if (port_) dropPeerReference(port_);
    }
    void execute() override {
        std::string failure;
        if (!work_(&failure)) fail("java/io/IOException", failure);
    }
    Slot deliver(Slot* high) override {
        *high = 0;
        return result_ ? result_() : 0;
    }

private:
    SerialPortNative* port_;
    std::function<bool(std::string*)> work_;
    std::function<Slot()> result_;
};

Slot runSerialCall(SerialPortNative* port, std::function<bool(std::string*)> work, std::function<Slot()> result) {
    return startNativeCall(std::make_unique<SerialCall>(port, std::move(work), std::move(result)));
}

std::string argText(const Slot* args, int i) {
    ObjectHandle text = argObject(args, i);
    return storageOf(text) ? stringToUtf8(text) : std::string();
}

// The open port of the receiver, or nullptr after raising "Port not connected.".
SerialPortNative* portOf(ObjectHandle self) {
    auto id = static_cast<uint32_t>(storageOf(self) ? readField(self, "nativeObject") : 0);
    auto* port = id ? peerAs<SerialPortNative>(id) : nullptr;
    if (!port || !port->isConnected()) {
        throwException("java/io/IOException", "Port not connected.");
        return nullptr;
    }
    return port;
}

}  // namespace

Slot serialPortGetAvailablePorts(Slot*) {
    auto names = std::make_shared<std::string>();
    return runSerialCall(
        nullptr,
        [names](std::string*) {
            for (int n = 1; n <= platform::MAX_SERIAL_PORT_NUMBER; n++) {
                std::string name = platform::serialPortName(n);
                if (!SerialPortNative::canOpen(name)) continue;
                if (!names->empty()) *names += ';';
                *names += name;
            }
            return true;
        },
        [names] { return static_cast<Slot>(newStringUtf8(*names)); });
}

Slot serialPortGetMaxPortNumber(Slot*) { return static_cast<Slot>(platform::MAX_SERIAL_PORT_NUMBER); }

Slot serialPortPortNumberToName(Slot* args) {
    return static_cast<Slot>(newStringUtf8(platform::serialPortName(argInt(args, 0))));
}

Slot serialPortCanOpen(Slot* args) {
    std::string name = argText(args, 0);
    auto result = std::make_shared<bool>(false);
    return runSerialCall(
        nullptr,
        [name, result](std::string*) {
            *result = SerialPortNative::canOpen(name);
            return true;
        },
        [result] { return static_cast<Slot>(*result ? 1 : 0); });
}

// (name, baudRate, byteSize, parity, stopBits, flowControl, purge): the
// port's peer id; a failure raises IOException with the port's text.
Slot serialPortCreate(Slot* args) {
    std::string name = argText(args, 0);
    SerialPortNative::Settings settings;
    settings.baudRate = argInt(args, 1);
    settings.byteSize = argInt(args, 2);
    settings.parity = argInt(args, 3);
    settings.stopBits = argInt(args, 4);
    settings.flowControl = argInt(args, 5);
    settings.purge = argBool(args, 6);
    auto opened = std::make_shared<SerialPortNative*>(nullptr);
    return runSerialCall(
        nullptr,
        [name, settings, opened](std::string* failure) {
            *opened = SerialPortNative::open(name, settings, failure);
            return *opened != nullptr;
        },
        [opened] {
            SerialPortNative* port = *opened;
            uint32_t id = registerPeer(port);
            if (id == 0) {
                port->close();
                dropPeerReference(port);
                throwException("java/io/IOException", "Can't open serial port!");
            }
            return static_cast<Slot>(id);
        });
}

// (input): the peer id of the port's input (true) or output stream, made
// once; each call hands out a reference that the stream's close gives up.
Slot serialPortGetStream(Slot* args) {
    SerialPortNative* port = portOf(argObject(args, 0));
    if (!port) return 0;
    bool input = argBool(args, 1);
    std::lock_guard<std::mutex> guard(port->streamsLock());
    auto* stream = peerAs<SerialStream>(port->streamId(input));
    if (stream && !stream->isClosed()) {
        addPeerReference(stream);
        return static_cast<Slot>(stream->peerId());
    }
    stream = new SerialStream(port, input);
    uint32_t id = registerPeer(stream);
    if (id == 0) {
        dropPeerReference(stream);
        throwException("java/io/IOException", "Cannot open!");
        return 0;
    }
    port->setStreamId(input, id);
    return static_cast<Slot>(id);
}

Slot serialPortSetFlowControl(Slot* args) {
    SerialPortNative* port = portOf(argObject(args, 0));
    if (!port) return 0;
    int flags = argInt(args, 1);
    return runSerialCall(
        port,
        [port, flags](std::string* failure) {
            if (port->setFlowControl(flags)) return true;
            *failure = port->lastError();
            return false;
        },
        [] { return Slot{1}; });
}

Slot serialPortPurge(Slot* args) {
    SerialPortNative* port = portOf(argObject(args, 0));
    if (!port) return 0;
    int flags = argInt(args, 1);
    return runSerialCall(
        port,
        [port, flags](std::string* failure) {
            if (port->purge(flags)) return true;
            *failure = port->lastError();
            return false;
        },
        nullptr);
}

Slot serialPortSetReadTimeout(Slot* args) {
    SerialPortNative* port = portOf(argObject(args, 0));
    if (port) port->setReadTimeout(argInt(args, 1));
    return 0;
}

// Closes the device and gives up the Java object's reference; the streams
// stay until they are closed, reporting "Port not connected.".
Slot serialPortDoClose(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    auto id = static_cast<uint32_t>(storageOf(self) ? readField(self, "nativeObject") : 0);
    auto* port = id ? peerAs<SerialPortNative>(id) : nullptr;
    if (!port) return 0;
    writeField(self, "nativeObject", 0);
    Slot result = runSerialCall(
        port,
        [port](std::string*) {
            port->close();
            return true;
        },
        nullptr);
    dropPeerReference(port);
    return result;
}

}  // namespace kiv::natives
