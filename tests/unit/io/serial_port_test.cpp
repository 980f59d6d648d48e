// Serial ports over pseudo-terminal pairs the tests open themselves: the
// port-name map, the refusal of anything that is no serial device, line
// settings and flow control as the device holds them, traffic both ways,
// read timeouts, purges, close from another thread, and the far end going
// away while a read waits.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <future>
#include <string>
#include <thread>

#include "io/serial_port.h"
#include "platform/serial_ports.h"
#include "tests/unit/classpath/temp_dir.h"

namespace kiv {
namespace {

// A pseudo-terminal pair: `master` plays the device at the other end of
// the line; the slave is what the port opens.
struct Pty {
    int master = -1, slave = -1;
    std::string name;
    Pty() {
        char path[128];
        if (::openpty(&master, &slave, path, nullptr, nullptr) == 0) name = path;
    }
    ~Pty() {
        closeMaster();
        if (slave >= 0) ::close(slave);
    }
    void closeMaster() {
        if (master >= 0) ::close(master);
        master = -1;
    }
    // Reads exactly n bytes from the master (at most 5 s).
    std::string take(size_t n) {
        std::string out;
        while (out.size() < n) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) break;
            char buffer[4096];
            ssize_t got = ::read(master, buffer, std::min(sizeof buffer, n - out.size()));
            if (got <= 0) break;
            out.append(buffer, static_cast<size_t>(got));
        }
        return out;
    }
    void give(const std::string& bytes) { ASSERT_EQ(::write(master, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    termios attributes() const {
        termios t{};
        ::tcgetattr(slave, &t);
        return t;
    }
};

// Sets KIV_SERIAL_PORTS for one test and restores it after.
struct PortMap {
    std::string old;
    bool had;
    explicit PortMap(const std::string& map) {
        const char* value = std::getenv("KIV_SERIAL_PORTS");
        had = value != nullptr;
        if (had) old = value;
        ::setenv("KIV_SERIAL_PORTS", map.c_str(), 1);
    }
    ~PortMap() {
        if (had) ::setenv("KIV_SERIAL_PORTS", old.c_str(), 1);
        else ::unsetenv("KIV_SERIAL_PORTS");
    }
};

// Owns the creator's reference of an opened port.
struct OpenPort {
    SerialPortNative* port = nullptr;
    std::string error;
    OpenPort(const std::string& name, const SerialPortNative::Settings& settings) {
        port = SerialPortNative::open(name, settings, &error);
    }
    ~OpenPort() {
        if (port) {
            port->close();
            dropPeerReference(port);
        }
    }
    SerialPortNative* operator->() const { return port; }
};

SerialPortNative::Settings settings(int baud = 9600, int flow = SerialPortNative::DEFAULT_FLOW_CONTROL) {
    SerialPortNative::Settings s;
    s.baudRate = baud;
    s.flowControl = flow;
    return s;
}

TEST(SerialPortTest, PortNamesMapToDevices) {
    std::string path;
    {
        // Without a map: the built-in one.
        const char* value = std::getenv("KIV_SERIAL_PORTS");
        std::string saved = value ? value : "";
        ::unsetenv("KIV_SERIAL_PORTS");
        struct Case {
            const char* name;
            const char* device;   // nullptr: no port
        } cases[] = {
            {"COM1:", "/dev/ttyS0"},   {"COM2", "/dev/ttyS1"},     {"com3:", "/dev/ttyUSB0"},
            {"COM6:", "/dev/ttyUSB3"}, {"COM7:", "/dev/ttyACM0"},  {"COM9:", "/dev/ttyACM2"},
            {"COM0:", nullptr},        {"COM10:", nullptr},        {"LPT1:", nullptr},
            {"COM1x", nullptr},        {"", nullptr},              {"ttyS0", nullptr},
            {"/dev/ttyUSB5", "/dev/ttyUSB5"},
        };
        for (const Case& c : cases) {
            path.clear();
            bool found = platform::serialDevicePath(c.name, &path);
            EXPECT_EQ(found, c.device != nullptr) << c.name;
            if (c.device) {
                EXPECT_EQ(path, c.device) << c.name;
            }
        }
        if (value) ::setenv("KIV_SERIAL_PORTS", saved.c_str(), 1);
    }
    PortMap map("COM2=/dev/ttyUSB7, COM4=/dev/serial/by-id/x;bogus;COM5=");
    EXPECT_TRUE(platform::serialDevicePath("COM2:", &path));
    EXPECT_EQ(path, "/dev/ttyUSB7");
    EXPECT_TRUE(platform::serialDevicePath("COM4:", &path));
    EXPECT_EQ(path, "/dev/serial/by-id/x");
    // A map names every port there is.
    EXPECT_FALSE(platform::serialDevicePath("COM1:", &path));
    EXPECT_FALSE(platform::serialDevicePath("COM5:", &path));
    EXPECT_EQ(platform::serialPortName(3), "COM3:");
}

TEST(SerialPortTest, NothingButSerialDevicesOpens) {
    test::TempDir dir;
    std::string file = dir.write("ttyS0", std::vector<uint8_t>{'k', 'e', 'e', 'p'});
    std::string link = dir.path() + "/ttyUSB0";
    ASSERT_EQ(::symlink("/etc/passwd", link.c_str()), 0);
    Pty pty;
    ASSERT_FALSE(pty.name.empty());
    PortMap map("COM1=" + file + ";COM2=" + link + ";COM3=/dev/null;COM4=/dev/pts/../../etc/passwd;COM5=" +
                pty.name);
    for (const char* name : {"COM1:", "COM2:", "COM3:", "COM4:", "/etc/passwd", "/dev/zero", "/dev/tty"}) {
        int error = 0;
        EXPECT_EQ(platform::openSerialPort(name, &error), -1) << name;
        EXPECT_NE(error, 0) << name;
        EXPECT_FALSE(SerialPortNative::canOpen(name)) << name;
    }
    OpenPort refused("COM1:", settings());
    EXPECT_EQ(refused.port, nullptr);
    EXPECT_EQ(refused.error, "Can't open serial port! (" + file + " is not a serial device)");
    OpenPort missing("COM6:", settings());
    EXPECT_EQ(missing.error, "Can't open serial port! (No such file or directory)");
    std::ifstream kept(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
    // The pseudo-terminal is a serial device, named through the map or
    // directly; looking whether it opens leaves its settings alone.
    ASSERT_NE(pty.attributes().c_lflag & ECHO, 0u);
    EXPECT_TRUE(SerialPortNative::canOpen("COM5:"));
    EXPECT_TRUE(SerialPortNative::canOpen(pty.name));
    EXPECT_NE(pty.attributes().c_lflag & ECHO, 0u);
}

TEST(SerialPortTest, LineSettingsGiveTheControlWord) {
    struct Case {
        int byteSize, parity, stopBits;
        tcflag_t size, parityBits;
        bool twoStops;
    } cases[] = {
        {8, 0, 1, CS8, 0, false},
        {7, 2, 2, CS7, PARENB, true},
        {8, 1, 1, CS8, PARENB | PARODD, false},
        {6, 3, 1, CS6, PARENB | PARODD | CMSPAR, false},
        {5, 4, 2, CS5, PARENB | CMSPAR, true},
        {8, 9, 1, CS8, 0, false},     // an unknown parity is none
        {7, -1, 0, CS7, 0, true},     // stop bits other than 1 or 2 keep the device's
    };
    for (const Case& c : cases) {
        platform::SerialLine line;
        line.byteSize = c.byteSize;
        line.parity = c.parity;
        line.stopBits = c.stopBits;
        // Starts from a word with every bit the line sets or clears turned on.
        uint32_t word = 0;
        ASSERT_TRUE(platform::serialControlWord(line, CS8 | PARENB | PARODD | CMSPAR | CSTOPB | CREAD, &word));
        std::string what = std::to_string(c.byteSize) + "/" + std::to_string(c.parity) + "/" + std::to_string(c.stopBits);
        EXPECT_EQ(word & CSIZE, c.size) << what;
        EXPECT_EQ(word & (PARENB | PARODD | CMSPAR), c.parityBits) << what;
        EXPECT_EQ((word & CSTOPB) != 0, c.twoStops) << what;
        EXPECT_NE(word & CREAD, 0u) << what;
    }
    platform::SerialLine nine;
    nine.byteSize = 9;
    uint32_t word = 0;
    EXPECT_FALSE(platform::serialControlWord(nine, 0, &word));
}

TEST(SerialPortTest, OpeningSetsRateStopBitsAndRawMode) {
    // A pseudo-terminal keeps the rate and the stop bits (its data bits and
    // parity are fixed); the word for those is checked above.
    Pty pty;
    struct Case {
        int baud, stopBits;
        speed_t speed;
        bool twoStops;
    } cases[] = {
        {0, 1, B9600, false},   // 0 means 9600
        {19200, 2, B19200, true},
        {115200, 1, B115200, false},
        {300, 0, B300, false},  // stop bits kept from the device
    };
    for (const Case& c : cases) {
        SerialPortNative::Settings s = settings(c.baud);
        s.stopBits = c.stopBits;
        s.byteSize = 7;
        s.parity = 2;
        OpenPort port(pty.name, s);
        ASSERT_TRUE(port.port) << port.error;
        termios t = pty.attributes();
        EXPECT_EQ(::cfgetospeed(&t), c.speed) << c.baud;
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStops) << c.baud;
        // Raw bytes: no echo, no line editing, no translation.
        EXPECT_EQ(t.c_lflag & (ECHO | ICANON | ISIG), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(t.c_iflag & ICRNL, 0u);
    }
    SerialPortNative::Settings badRate = settings(12345);
    EXPECT_EQ(OpenPort(pty.name, badRate).error, "Can't open serial port! (Invalid argument)");
    SerialPortNative::Settings badSize = settings();
    badSize.byteSize = 9;
    EXPECT_FALSE(OpenPort(pty.name, badSize).port);
    // A refused open leaves the device free.
    EXPECT_TRUE(SerialPortNative::canOpen(pty.name));
}

TEST(SerialPortTest, FlowControlFollowsTheFlags) {
    using P = SerialPortNative;
    using F = P::FlowState;
    Pty pty;
    struct Case {
        int flags;
        bool cts, dsr;
        P::LineControl dtr, rts;
        bool xon;
        tcflag_t termiosFlow;
    } cases[] = {
        {P::DEFAULT_FLOW_CONTROL, true, false, P::LINE_DISABLE, P::LINE_HANDSHAKE, false, CRTSCTS},
        {0, false, false, P::LINE_DISABLE, P::LINE_ENABLE, false, 0},
        {P::HARDWARE_FLOW_CONTROL, true, false, P::LINE_DISABLE, P::LINE_HANDSHAKE, false, CRTSCTS},
        {P::HARDWARE_FLOW_CONTROL | P::DTRDSR_FLOW_CONTROL, true, true, P::LINE_ENABLE, P::LINE_ENABLE, false, CRTSCTS},
        {P::SOFTWARE_FLOW_CONTROL, false, false, P::LINE_DISABLE, P::LINE_ENABLE, true, 0},
        {P::DTRDSR_FLOW_CONTROL, false, false, P::LINE_DISABLE, P::LINE_ENABLE, false, 0},
        {P::HARDWARE_FLOW_CONTROL | P::SOFTWARE_FLOW_CONTROL, true, false, P::LINE_DISABLE, P::LINE_HANDSHAKE, true,
         CRTSCTS},
    };
    for (const Case& c : cases) {
        // Given at open, and set on a port opened with other flow control.
        for (bool atOpen : {true, false}) {
            OpenPort port(pty.name, settings(9600, atOpen ? c.flags : P::SOFTWARE_FLOW_CONTROL | P::DTRDSR_FLOW_CONTROL |
                                                                             P::HARDWARE_FLOW_CONTROL));
            ASSERT_TRUE(port.port) << port.error;
            if (!atOpen) {
                ASSERT_TRUE(port->setFlowControl(c.flags));
            }
            F flow = port->flowState();
            std::string what = "flags " + std::to_string(c.flags) + (atOpen ? " at open" : " later");
            EXPECT_EQ(flow.outputCtsFlow, c.cts) << what;
            EXPECT_EQ(flow.outputDsrFlow, c.dsr) << what;
            EXPECT_EQ(flow.dtrControl, c.dtr) << what;
            EXPECT_EQ(flow.rtsControl, c.rts) << what;
            if (c.flags != P::DEFAULT_FLOW_CONTROL || atOpen) {
                EXPECT_EQ(flow.outputXonXoff && flow.inputXonXoff, c.xon) << what;
                if (c.xon) {
                    EXPECT_EQ(flow.xonLimit, 4);
                }
                termios t = pty.attributes();
                EXPECT_EQ(t.c_cflag & CRTSCTS, c.termiosFlow) << what;
                EXPECT_EQ((t.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF), c.xon) << what;
            }
        }
    }
}

TEST(SerialPortTest, BytesTravelBothWaysThroughTheStreams) {
    Pty pty;
    OpenPort port(pty.name, settings(57600, 0));
    ASSERT_TRUE(port.port) << port.error;
    auto* in = new SerialStream(port.port, true);
    auto* out = new SerialStream(port.port, false);
    // More than the terminal buffers hold: the writer waits for room.
    std::string big(200000, 0);
    for (size_t i = 0; i < big.size(); i++) big[i] = static_cast<char>(i * 7 + i / 251);
    auto taken = std::async(std::launch::async, [&] { return pty.take(big.size()); });
    EXPECT_TRUE(out->writeGuarded(big.data(), static_cast<int64_t>(big.size())));
    EXPECT_TRUE(out->flush());
    EXPECT_EQ(taken.get(), big);

    uint8_t buffer[64];
    EXPECT_EQ(in->readNow(buffer, sizeof buffer), -2);   // nothing there yet
    pty.give(std::string("\r\nline\x03\x00\xff", 9));
    std::string got;
    while (got.size() < 9) {
        int64_t n = in->readGuarded(buffer, sizeof buffer);
        ASSERT_GT(n, 0) << in->lastError();
        got.append(reinterpret_cast<char*>(buffer), static_cast<size_t>(n));
    }
    EXPECT_EQ(got, std::string("\r\nline\x03\x00\xff", 9));   // untranslated
    EXPECT_EQ(in->writeGuarded(buffer, 1), false);
    EXPECT_EQ(in->lastError(), "Cannot write to this Stream.");
    EXPECT_EQ(in->readGuarded(buffer, 0), -1);

    // A second open of the same device is refused while this one is open.
    OpenPort second(pty.name, settings());
    EXPECT_EQ(second.error, "Can't open serial port! (Device or resource busy)");
    EXPECT_FALSE(SerialPortNative::canOpen(pty.name));

    closeOnce(in);
    dropPeerReference(in);
    closeOnce(out);
    dropPeerReference(out);
}

TEST(SerialPortTest, WaitingReadsEnd) {
    Pty pty;
    OpenPort port(pty.name, settings(9600, 0));
    ASSERT_TRUE(port.port) << port.error;
    auto* in = new SerialStream(port.port, true);
    uint8_t buffer[16];
    using Clock = std::chrono::steady_clock;

    // A read timeout.
    port->setReadTimeout(150);
    auto start = Clock::now();
    EXPECT_EQ(in->readGuarded(buffer, sizeof buffer), 0);
    auto waited = Clock::now() - start;
    EXPECT_EQ(in->lastError(), "Read timed out");
    EXPECT_EQ(in->errorClass(), "java/io/InterruptedIOException");
    EXPECT_GE(waited, std::chrono::milliseconds(140));
    port->setReadTimeout(0);

    // Purging: received bytes cleared; a waiting read aborted.
    pty.give("stale");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(port->purge(SerialPortNative::PURGE_RX_CLEAR));
    EXPECT_EQ(in->readNow(buffer, sizeof buffer), -2);
    auto aborted = std::async(std::launch::async, [&] { return in->readGuarded(buffer, sizeof buffer); });
    // An abort ends the reads waiting at that moment: purge until the
    // reader, however late it starts, has been one of them.
    for (int i = 0; i < 100 && aborted.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready; i++)
        EXPECT_TRUE(port->purge(SerialPortNative::PURGE_RX_ABORT));
    ASSERT_EQ(aborted.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_EQ(aborted.get(), 0);
    EXPECT_EQ(in->lastError(), "Read aborted");

    // The far end goes away while a read waits: an error, not a hang.
    auto lost = std::async(std::launch::async, [&] { return in->readGuarded(buffer, sizeof buffer); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pty.closeMaster();
    ASSERT_EQ(lost.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(lost.get(), 0);
    EXPECT_EQ(in->lastError(), "Error reading serial port. (Input/output error)");
    EXPECT_EQ(in->errorClass(), "java/io/IOException");
    closeOnce(in);
    dropPeerReference(in);
}

TEST(SerialPortTest, CloseEndsWaitingReadsAndWrites) {
    Pty pty;
    OpenPort port(pty.name, settings(9600, 0));
    ASSERT_TRUE(port.port) << port.error;
    auto* in = new SerialStream(port.port, true);
    auto* out = new SerialStream(port.port, false);
    uint8_t buffer[16];
    auto reading = std::async(std::launch::async, [&] { return in->readGuarded(buffer, sizeof buffer); });
    // Nobody drains the line: the writer fills the buffers and waits.
    std::string big(1 << 20, 'x');
    auto writing = std::async(std::launch::async, [&] { return out->writeGuarded(big.data(), int64_t(big.size())); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    port->close();
    ASSERT_EQ(reading.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    ASSERT_EQ(writing.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(reading.get(), 0);
    EXPECT_FALSE(writing.get());
    EXPECT_EQ(in->lastError(), "Port not connected.");
    EXPECT_EQ(out->lastError(), "Port not connected.");
    EXPECT_FALSE(port->isConnected());
    EXPECT_EQ(in->readGuarded(buffer, 1), 0);
    EXPECT_EQ(in->lastError(), "Port not connected.");
    EXPECT_FALSE(port->setFlowControl(0));
    // Closed, the device can be opened again.
    EXPECT_TRUE(SerialPortNative::canOpen(pty.name));
    closeOnce(in);
    dropPeerReference(in);
    closeOnce(out);
    dropPeerReference(out);
}

}  // namespace
}  // namespace kiv
