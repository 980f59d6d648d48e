// SerialPortNative and SerialStream on the platform serial layer.
#include "io/serial_port.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/files.h"
#include "platform/serial_ports.h"

namespace kiv {

namespace {

// How long one wait on the device lasts before the port looks again at
// close, purge aborts and the read timeout.
constexpr int SLICE_MS = 10;

// Exception classes in internal form, passed on to SerialStream through errorClass().
constexpr const char* IO_EXCEPTION = "java/io/IOException";
constexpr const char* INTERRUPTED_IO_EXCEPTION = "java/io/InterruptedIOException";
constexpr const char* NOT_CONNECTED = "Port not connected.";

// "Error reading serial port." with an OS message gives "Error reading serial port. (message)". An
// error of 0, or blank OS text, gives the text alone. Trailing blanks and line ends are cut first
// so that the message closes cleanly.
std::string withOsText(const char* text, int error) {
    std::string os = error != 0 ? platform::lastErrorText(error) : std::string();
    while (!os.empty() && (os.back() == ' ' || os.back() == '\r' || os.back() == '\n')) os.pop_back();
    return os.empty() ? std::string(text) : std::string(text) + " (" + os + ")";
}

platform::SerialFlow platformFlow(const SerialPortNative::FlowState& flow) {
    platform::SerialFlow out;
    // The line discipline couples CTS-gated output and RTS handshaking in
    // one switch; output waiting for CTS is the part a sender relies on.
    out.rtsCts = flow.outputCtsFlow;
    // XON/XOFF is one switch here, on when either direction asks for it. DTR and RTS stay raised
    // for LINE_ENABLE and LINE_HANDSHAKE alike.
    out.xonXoff = flow.outputXonXoff || flow.inputXonXoff;
    out.dtrOn = flow.dtrControl != SerialPortNative::LINE_DISABLE;
    out.rtsOn = flow.rtsControl != SerialPortNative::LINE_DISABLE;
    return out;
}

}  // namespace

// Opens the device, sets the line, applies the default flow, then the caller's flow control and
// purge. Any failure after the handle opened releases it, writes *error and returns null; *error
// is written only on failure.
SerialPortNative* SerialPortNative::open(const std::string& name, const Settings& settings, std::string* error) {
    const char* failure = "Can't open serial port!";
    int code = 0;
    int handle = platform::openSerialPort(name, &code);
    if (handle < 0) {
        std::string path;
        // When the OS says the name is not a serial device, the message names the resolved device
        // path instead of the OS text.
        if (code == platform::notSerialDeviceError() && platform::serialDevicePath(name, &path))
            *error = std::string(failure) + " (" + path + " is not a serial device)";
        else
            *error = withOsText(failure, code);
        return nullptr;
    }
    platform::SerialLine line;
    // A baud rate of 0 becomes 9600 and a parity outside 1 to 4 becomes 0. Byte size and stop bits
    // pass as given.
    line.baudRate = settings.baudRate == 0 ? 9600 : settings.baudRate;
    line.byteSize = settings.byteSize;
    line.parity = settings.parity >= 1 && settings.parity <= 4 ? settings.parity : 0;
    line.stopBits = settings.stopBits;
    if (!platform::setSerialLine(handle, line, &code)) {
        platform::closeSerialPort(handle, nullptr);
        *error = withOsText(failure, code);
        return nullptr;
    }
    auto* port = new SerialPortNative(name, handle);
    // Hardware handshaking is the default.
    bool ok = port->applyFlow(FlowState{});
    if (ok && settings.flowControl != DEFAULT_FLOW_CONTROL) ok = port->setFlowControl(settings.flowControl);
    // -1 sets every purge bit, so both buffers are cleared. The abort counters are bumped before
    // any reader or writer exists, so this does not abort later calls.
    if (ok && settings.purge) ok = port->purge(-1);
    if (!ok) {
        *error = std::string(failure) + " (" + port->lastError() + ")";
        // close() takes the handle first, so the destructor finds -1 and does not close it a
        // second time.
        port->close();
        dropPeerReference(port);
        return nullptr;
    }
    return port;
}

bool SerialPortNative::canOpen(const std::string& name) {
    int code = 0;
    return platform::probeSerialPort(name, &code);
}

SerialPortNative::~SerialPortNative() {
    // exchange makes close() and the destructor close the handle at most once between them.
    int handle = handle_.exchange(-1);
    if (handle >= 0) platform::closeSerialPort(handle, nullptr);
}

std::string SerialPortNative::lastError() const {
    std::lock_guard<std::mutex> guard(errorLock_);
    return lastError_;
}

std::string SerialPortNative::errorClass() const {
    std::lock_guard<std::mutex> guard(errorLock_);
    return errorClass_;
}

void SerialPortNative::setFailure(const char* exceptionClass, const std::string& text) {
    std::lock_guard<std::mutex> guard(errorLock_);
    errorClass_ = exceptionClass;
    lastError_ = text;
}

void SerialPortNative::setOsFailure(const char* text, int error) { setFailure(IO_EXCEPTION, withOsText(text, error)); }

// Success leaves use holding the shared side of useLock_, with *handle valid until use is
// released. close() needs the exclusive side, so it cannot close the handle under a caller.
// closing_ is read again after the lock is taken, because close may have set it while this thread
// waited.
bool SerialPortNative::enter(std::shared_lock<std::shared_mutex>& use, int* handle) {
    // Checked before taking the lock too, so a close waiting for it is not
    // kept out by new users.
    if (!closing_.load()) {
        use = std::shared_lock<std::shared_mutex>(useLock_);
        *handle = handle_.load();
        if (*handle >= 0 && !closing_.load()) return true;
        use.unlock();
    }
    setFailure(IO_EXCEPTION, NOT_CONNECTED);
    return false;
}

SerialPortNative::FlowState SerialPortNative::flowState() const {
    std::lock_guard<std::mutex> guard(settingsLock_);
    return flow_;
}

bool SerialPortNative::applyFlow(const FlowState& flow) {
    std::shared_lock<std::shared_mutex> use;
    int handle;
    if (!enter(use, &handle)) return false;
    int code = 0;
    if (!platform::setSerialFlow(handle, platformFlow(flow), &code)) {
        setOsFailure("Could not set the flow control of the serial port.", code);
        return false;
    }
    // flow_ is written without settingsLock_. setFlowControl holds that lock on the way in, and
    // open calls this before the port is shared. flow_ changes only after the device took the
    // settings, so flowState() shows what is in force.
    flow_ = flow;
    return true;
}

bool SerialPortNative::setFlowControl(int flags) {
    std::lock_guard<std::mutex> guard(settingsLock_);
    FlowState flow = flow_;
    // DEFAULT_FLOW_CONTROL goes back to the default hardware handshaking but keeps the XON/XOFF
    // switches and limits already set.
    if (flags == DEFAULT_FLOW_CONTROL) {
        flow = FlowState{};
        flow.outputXonXoff = flow_.outputXonXoff;
        flow.inputXonXoff = flow_.inputXonXoff;
        flow.xonLimit = flow_.xonLimit;
        flow.xoffLimit = flow_.xoffLimit;
        return applyFlow(flow);
    }
    // Example: HARDWARE_FLOW_CONTROL | SOFTWARE_FLOW_CONTROL gives CTS-gated output, RTS
    // handshake, no DSR gating, DTR disabled, and XON/XOFF both ways with limits 4. platformFlow
    // then sets rtsCts, xonXoff and rtsOn, with dtrOn off.
    if (flags & HARDWARE_FLOW_CONTROL) {
        flow.outputCtsFlow = true;
        flow.rtsControl = LINE_HANDSHAKE;
        if (flags & DTRDSR_FLOW_CONTROL) {
            flow.outputDsrFlow = true;
            flow.dtrControl = LINE_ENABLE;
            // With DSR/DTR handshaking, RTS is held steadily up instead of handshaking.
            flow.rtsControl = LINE_ENABLE;
        } else {
            // Each call states the whole flow control, so DSR gating left
            // from an earlier call would keep handshaking on.
            flow.outputDsrFlow = false;
            flow.dtrControl = LINE_DISABLE;
        }
    } else {
        flow.outputCtsFlow = false;
        flow.outputDsrFlow = false;
        flow.dtrControl = LINE_DISABLE;
        flow.rtsControl = LINE_ENABLE;
    }
    bool software = (flags & SOFTWARE_FLOW_CONTROL) != 0;
    flow.outputXonXoff = software;
    flow.inputXonXoff = software;
    // Without the software flag the limits keep their earlier values; only the switches go off.
    if (software) {
        flow.xonLimit = 4;
        flow.xoffLimit = 4;
    }
    return applyFlow(flow);
}

bool SerialPortNative::purge(int flags) {
    std::lock_guard<std::mutex> guard(settingsLock_);
    std::shared_lock<std::shared_mutex> use;
    int handle;
    if (!enter(use, &handle)) return false;
    // Readers and writers take a snapshot of these counters when they start and compare it on each
    // pass. Bumping a counter therefore ends only calls already under way, with "Read aborted" or
    // "Write aborted". The counters are bumped even when discarding fails.
    if (flags & PURGE_RX_ABORT) readAborts_.fetch_add(1);
    if (flags & PURGE_TX_ABORT) writeAborts_.fetch_add(1);
    int code = 0;
    if (!platform::discardSerialBuffers(handle, (flags & PURGE_RX_CLEAR) != 0, (flags & PURGE_TX_CLEAR) != 0, &code)) {
        setOsFailure("Error purging serial port.", code);
        return false;
    }
    return true;
}

void SerialPortNative::close() {
    std::lock_guard<std::mutex> guard(settingsLock_);
    // Set before waiting, so enter() turns away new users while the current ones finish. Each user
    // holds the shared lock for at most one device call or one slice wait.
    closing_.store(true);
    // Waits for the readers and writers inside a slice to leave.
    std::unique_lock<std::shared_mutex> use(useLock_);
    int handle = handle_.exchange(-1);
    if (handle >= 0) platform::closeSerialPort(handle, nullptr);
}

int64_t SerialPortNative::read(void* buffer, int64_t count, const PlatformStream* stream) {
    // A count of 0 or less reads as the end of the stream.
    if (count <= 0) return -1;
    // readLock_ makes readers take turns, so each timeout and each abort snapshot covers exactly
    // one read.
    std::lock_guard<std::mutex> reading(readLock_);
    uint32_t aborts = readAborts_.load();
    int timeout = readTimeoutMs_.load();
    // A timeout of 0 or less waits without limit, in slices.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    while (true) {
        // The lock is taken on each pass and dropped at its end, so a close can get in between
        // slices.
        std::shared_lock<std::shared_mutex> use;
        int handle;
        if (!enter(use, &handle)) return 0;
        int code = 0;
        // 0 means nothing is there now. The loop then checks the stream, the aborts and the
        // timeout before it waits.
        int64_t n = platform::readSerial(handle, buffer, static_cast<size_t>(count), &code);
        if (n > 0) return n;
        if (n < 0) {
            setOsFailure("Error reading serial port.", code);
            return 0;
        }
        if (stream && stream->isClosed()) {
            setFailure(IO_EXCEPTION, "Stream is closed.");
            return 0;
        }
        if (readAborts_.load() != aborts) {
            setFailure(INTERRUPTED_IO_EXCEPTION, "Read aborted");
            return 0;
        }
        int slice = SLICE_MS;
        if (timeout > 0) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                setFailure(INTERRUPTED_IO_EXCEPTION, "Read timed out");
                return 0;
            }
            // Example: with a 25 ms timeout the read waits 10, then 10, then about 5 ms. left then
            // reaches 0, and the read fails with "Read timed out" as an InterruptedIOException.
            slice = static_cast<int>(std::min<int64_t>(slice, left.count()));
        }
        if (platform::waitSerial(handle, false, slice, &code) < 0) {
            setOsFailure("Error reading serial port.", code);
            return 0;
        }
    }
}

// Never waits. It gives -2 both when another thread holds readLock_ and when the device has
// nothing now, so the caller moves the read to a native call thread.
int64_t SerialPortNative::readNow(void* buffer, int64_t count) {
    if (count <= 0) return -1;
    std::unique_lock<std::mutex> reading(readLock_, std::try_to_lock);
    // Another thread is reading: this read queues behind it on a worker.
    if (!reading.owns_lock()) return -2;
    std::shared_lock<std::shared_mutex> use;
    int handle;
    if (!enter(use, &handle)) return 0;
    int code = 0;
    int64_t n = platform::readSerial(handle, buffer, static_cast<size_t>(count), &code);
    if (n > 0) return n;
    if (n == 0) return -2;
    setOsFailure("Error reading serial port.", code);
    return 0;
}

// No timeout: it waits until every byte is taken, the port or the stream closes, or a purge aborts
// writes. A count of 0 or less returns true.
bool SerialPortNative::write(const void* buffer, int64_t count, const PlatformStream* stream) {
    std::lock_guard<std::mutex> writing(writeLock_);
    uint32_t aborts = writeAborts_.load();
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    while (count > 0) {
        std::shared_lock<std::shared_mutex> use;
        int handle;
        if (!enter(use, &handle)) return false;
        int code = 0;
        int64_t n = platform::writeSerial(handle, bytes, static_cast<size_t>(count), &code);
        if (n < 0) {
            setOsFailure("Error writing serial port.", code);
            return false;
        }
        bytes += n;
        count -= n;
        // Stopping here means a close or an abort that comes after the last byte was taken does
        // not fail a finished write.
        if (count == 0) break;
        if (stream && stream->isClosed()) {
            setFailure(IO_EXCEPTION, "Stream is closed.");
            return false;
        }
        if (writeAborts_.load() != aborts) {
            setFailure(INTERRUPTED_IO_EXCEPTION, "Write aborted");
            return false;
        }
        // Waits only when the device took nothing. After a partial write it tries again at once
        // with the rest.
        if (n == 0 && platform::waitSerial(handle, true, SLICE_MS, &code) < 0) {
            setOsFailure("Error writing serial port.", code);
            return false;
        }
    }
    return true;
}

int64_t SerialPortNative::writeNow(const void* buffer, int64_t count) {
    std::unique_lock<std::mutex> writing(writeLock_, std::try_to_lock);
    // Another writer holds writeLock_, so this reports 0 bytes and the whole write goes to a
    // native call thread.
    if (!writing.owns_lock()) return 0;
    std::shared_lock<std::shared_mutex> use;
    int handle;
    if (!enter(use, &handle)) return -1;
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    int64_t sent = 0;
    // Writes until the device takes nothing more. Returns the bytes sent, which may be fewer than
    // count, or 0.
    while (sent < count) {
        int code = 0;
        int64_t n = platform::writeSerial(handle, bytes + sent, static_cast<size_t>(count - sent), &code);
        if (n < 0) {
            setOsFailure("Error writing serial port.", code);
            return -1;
        }
        if (n == 0) break;
        sent += n;
    }
    return sent;
}

// Polls the device's pending output every 2 ms until it is empty. Holding writeLock_ keeps new
// writes from adding bytes meanwhile, and the use lock is held only for each poll, so a close can
// come in. A write abort ends the flush with true, not with a failure.
bool SerialPortNative::flush() {
    std::lock_guard<std::mutex> writing(writeLock_);
    uint32_t aborts = writeAborts_.load();
    while (true) {
        int pending;
        {
            std::shared_lock<std::shared_mutex> use;
            int handle;
            if (!enter(use, &handle)) return false;
            int code = 0;
            pending = platform::serialOutputPending(handle, &code);
            if (pending < 0) {
                setOsFailure("Error flushing serial port.", code);
                return false;
            }
        }
        if (pending == 0) return true;
        if (writeAborts_.load() != aborts) return true;
        // Bytes leave at the line's pace; look again shortly.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Each stream holds a reference on its port, dropped in the destructor, so the port outlives its
// streams.
SerialStream::SerialStream(SerialPortNative* port, bool input) : port_(port), input_(input) {
    addPeerReference(port_);
}

SerialStream::~SerialStream() { dropPeerReference(port_); }

std::string SerialStream::errorClass() const {
    std::lock_guard<std::mutex> guard(classLock_);
    return errorClass_;
}

// The port keeps one error for all of its users. Copying the class and the text right after the
// failing call gives this stream its own copy for the exception it raises.
void SerialStream::takeFailure() {
    {
        std::lock_guard<std::mutex> guard(classLock_);
        errorClass_ = port_->errorClass();
    }
    setError(port_->lastError());
}

// The class is reset to IOException first, so failures from the base check or from the
// not-connected test raise IOException and not a class left from an earlier port failure.
bool SerialStream::checkOpen(bool forReading) {
    {
        std::lock_guard<std::mutex> guard(classLock_);
        errorClass_ = IO_EXCEPTION;
    }
    if (!PlatformStream::checkOpen(forReading)) return false;
    if (!port_->isConnected()) {
        setError(NOT_CONNECTED);
        return false;
    }
    return true;
}

int64_t SerialStream::read(void* buffer, int64_t count) {
    // Passes this, so a port read that waits for data gives up when the stream is closed. Only 0
    // is a failure; -1 for a non-positive count passes through as the end.
    int64_t n = port_->read(buffer, count, this);
    if (n == 0) takeFailure();
    return n;
}

int64_t SerialStream::readNow(void* buffer, int64_t count) {
    // checkOpen here covers a closed stream, the wrong direction and a disconnected port before
    // the device is touched.
    if (!checkOpen(true)) return 0;
    int64_t n = port_->readNow(buffer, count);
    if (n == 0) takeFailure();
    return n;
}

bool SerialStream::write(const void* buffer, int64_t count) {
    if (count <= 0) return true;
    if (port_->write(buffer, count, this)) return true;
    takeFailure();
    return false;
}

int64_t SerialStream::writeNow(const void* buffer, int64_t count) {
    if (!checkOpen(false)) return -1;
    int64_t n = port_->writeNow(buffer, count);
    // Only a negative result is a failure; 0 means nothing fit now.
    if (n < 0) takeFailure();
    return n;
}

bool SerialStream::flush() {
    // A flush cut short by a write abort counts as success.
    if (port_->flush()) return true;
    takeFailure();
    return false;
}

}  // namespace kiv
