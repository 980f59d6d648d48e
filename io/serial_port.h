// SerialPortNative: one serial port opened with its line settings and flow
// control, and SerialStream, the input or output stream a program reads or
// writes it through. Both are reference-counted platform objects; a stream
// keeps its port alive, the port knows its streams only by peer id.
//
// Reads and writes wait in slices of 10 ms on the device, so a close from
// another thread ends them within one slice ("Port not connected.") and a
// device that goes away (unplugged, the far end of a pseudo-terminal
// closed) ends them with "Error reading serial port." instead of a hang.
// One reader and one writer may run at once (a serial line is full duplex);
// settings, purges and close are serialised by the port's settings lock.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "io/platform_stream.h"
#include "memory/peer_table.h"

namespace kiv {

class SerialPortNative : public PlatformObject {
public:
    // The flow-control words of the class library.
    static constexpr int DEFAULT_FLOW_CONTROL = -1;
    static constexpr int HARDWARE_FLOW_CONTROL = 1;
    static constexpr int SOFTWARE_FLOW_CONTROL = 2;
    static constexpr int DTRDSR_FLOW_CONTROL = 4;
    // The purge bits of the class library; -1 purges everything.
    static constexpr int PURGE_RX_ABORT = 1;
    static constexpr int PURGE_RX_CLEAR = 2;
    static constexpr int PURGE_TX_ABORT = 4;
    static constexpr int PURGE_TX_CLEAR = 8;

    // Line control modes of the DTR and RTS lines.
    enum LineControl { LINE_DISABLE = 0, LINE_ENABLE = 1, LINE_HANDSHAKE = 2 };
    // Flow control as the port keeps it: which input lines gate output,
    // how DTR and RTS are driven, XON/XOFF in each direction and its limits.
    struct FlowState {
        bool outputCtsFlow = true;
        bool outputDsrFlow = false;
        LineControl dtrControl = LINE_DISABLE;
        LineControl rtsControl = LINE_HANDSHAKE;
        bool outputXonXoff = false;
        bool inputXonXoff = false;
        int xonLimit = 0;
        int xoffLimit = 0;
    };

    struct Settings {
        int baudRate = 9600;   // 0 means 9600
        int byteSize = 8;
        int parity = 0;
        int stopBits = 1;
        int flowControl = DEFAULT_FLOW_CONTROL;
        bool purge = false;
    };

    // Opens and configures the port; nullptr with the failure text in
    // *error ("Can't open serial port!" and the OS message).
    static SerialPortNative* open(const std::string& name, const Settings& settings, std::string* error);
    // True when the port's device can be opened now (it is closed again).
    static bool canOpen(const std::string& name);

    const std::string& name() const { return name_; }
    bool isConnected() const { return handle_.load() >= 0 && !closing_.load(); }
    FlowState flowState() const;

    // False with the error kept when the device refuses the settings.
    bool setFlowControl(int flags);
    bool purge(int flags);
    // Closes the device; waiting reads and writes end within a slice.
    void close();
    // A read that waits longer fails with "Read timed out"; 0: no limit.
    void setReadTimeout(int ms) { readTimeoutMs_.store(ms < 0 ? 0 : ms); }

    // Bytes read (> 0) or 0 with the error kept; waits until a byte comes.
    // A closed `stream` (the one reading) ends the wait too.
    int64_t read(void* buffer, int64_t count, const PlatformStream* stream);
    // Only what has arrived: bytes read, -2 when nothing is there, 0 on error.
    int64_t readNow(void* buffer, int64_t count);
    bool write(const void* buffer, int64_t count, const PlatformStream* stream);
    // What can be written now: bytes written (maybe 0), -1 on error.
    int64_t writeNow(const void* buffer, int64_t count);
    // Waits until every written byte has left.
    bool flush();

    std::string lastError() const;
    std::string errorClass() const;

    // The peer id of the port's input or output stream, 0 when none.
    uint32_t streamId(bool input) const { return (input ? inputId_ : outputId_).load(); }
    void setStreamId(bool input, uint32_t id) { (input ? inputId_ : outputId_).store(id); }
    // Serialises the making of the streams.
    std::mutex& streamsLock() { return streamsLock_; }

private:
    SerialPortNative(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    ~SerialPortNative() override;

    bool applyFlow(const FlowState& flow);
    void setFailure(const char* exceptionClass, const std::string& text);
    // The program's text with the OS message for `error` after it.
    void setOsFailure(const char* text, int error);
    // Holds the handle in use; false with "Port not connected." when closed.
    bool enter(std::shared_lock<std::shared_mutex>& use, int* handle);

    std::string name_;
    std::atomic<int> handle_;
    std::atomic<bool> closing_{false};
    std::atomic<int> readTimeoutMs_{0};
    // Bumped by the abort bits of purge; a waiting read or write that sees
    // its generation change gives up.
    std::atomic<uint32_t> readAborts_{0}, writeAborts_{0};
    // Shared by every call that uses the handle, taken alone by close.
    std::shared_mutex useLock_;
    std::mutex readLock_, writeLock_, streamsLock_;
    mutable std::mutex settingsLock_;
    FlowState flow_;
    mutable std::mutex errorLock_;
    std::string lastError_;
    std::string errorClass_ = "java/io/IOException";
    std::atomic<uint32_t> inputId_{0}, outputId_{0};
};

class SerialStream : public PlatformStream {
public:
    // Keeps a reference on the port while the stream lives.
    SerialStream(SerialPortNative* port, bool input);

    bool close() override { return true; }
    bool checkOpen(bool forReading) override;
    int64_t read(void* buffer, int64_t count) override;
    bool write(const void* buffer, int64_t count) override;
    bool flush() override;
    bool canRead() override { return input_; }
    bool canWrite() override { return !input_; }
    bool mayBlock() override { return true; }
    bool flushMayWait() override { return true; }
    int64_t readNow(void* buffer, int64_t count) override;
    int64_t writeNow(const void* buffer, int64_t count) override;
    std::string errorClass() const override;

private:
    ~SerialStream() override;
    // Copies the port's failure into this stream.
    void takeFailure();

    SerialPortNative* port_;
    bool input_;
    mutable std::mutex classLock_;
    std::string errorClass_ = "java/io/IOException";
};

}  // namespace kiv
