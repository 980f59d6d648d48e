// Serial ports on POSIX terminals (termios) behind platform/serial_ports.h.
#include "platform/serial_ports.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kiv::platform {

namespace {

// Stores `code` through `error` only when the caller passed a pointer, then hands back `result`,
// so a failing path can report and return in one statement; callers pass nullptr when they do not
// want the code.
template <typename T>
T failWith(int* error, int code, T result) {
    if (error) *error = code;
    return result;
}

// The port number of "COMn" or "COMn:" (any case), 0 for other names.
int portNumberOf(const std::string& name) {
    // Only 4 or 5 characters pass, so "COM1" to "COM9" with an optional ':'; "COM10" is 5 long but
    // its fifth character is '0', not ':', so it gives 0.
    if (name.size() < 4 || name.size() > 5) return 0;
    if (std::toupper(static_cast<unsigned char>(name[0])) != 'C' ||
        std::toupper(static_cast<unsigned char>(name[1])) != 'O' ||
        std::toupper(static_cast<unsigned char>(name[2])) != 'M')
        return 0;
    // "COM0" also gives 0, which callers read as "not a port name".
    if (name[3] < '1' || name[3] > '9') return 0;
    if (name.size() == 5 && name[4] != ':') return 0;
    return name[3] - '0';
}

// Maps port numbers to nodes in three bands: 1–2 to /dev/ttyS0–1, 3–6 to /dev/ttyUSB0–3, 7 and up
// to /dev/ttyACM; e.g. COM5 gives /dev/ttyUSB2 and COM9 gives /dev/ttyACM2.
std::string defaultDevice(int number) {
    if (number <= 2) return "/dev/ttyS" + std::to_string(number - 1);
    if (number <= 6) return "/dev/ttyUSB" + std::to_string(number - 3);
    return "/dev/ttyACM" + std::to_string(number - 7);
}

// Strips spaces and tabs at both ends only; an all-blank text gives an empty string.
std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The device of port `number` in KIV_SERIAL_PORTS: entries "COMn=path"
// separated by ';' or ',' (blanks around names and paths ignored). Empty
// when the number is not listed.
std::string mappedDevice(const char* map, int number) {
    std::string text(map);
    size_t start = 0;
    // `<=` lets a trailing empty entry after a final separator be visited. Once `start` passes the
    // end, the loop stops. Entries without '=' are skipped. The first entry naming the port wins.
    // For "COM1=/dev/a; COM2 = /dev/b " and number 2, the second entry matches and gives "/dev/b".
    // A listed port with an empty path returns empty, just like an unlisted one.
    while (start <= text.size()) {
        size_t end = text.find_first_of(";,", start);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(start, end - start);
        size_t equals = entry.find('=');
        if (equals != std::string::npos && portNumberOf(trimmed(entry.substr(0, equals))) == number)
            return trimmed(entry.substr(equals + 1));
        start = end + 1;
    }
    return {};
}

// True only when `prefix` is followed by at least one character and all of them are decimal
// digits; "/dev/ttyUSB" alone and "/dev/ttyUSB0a" both fail.
bool hasDigitsAfter(const std::string& path, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (path.size() <= n || path.compare(0, n, prefix) != 0) return false;
    for (size_t i = n; i < path.size(); i++)
        if (!std::isdigit(static_cast<unsigned char>(path[i]))) return false;
    return true;
}

// A check on the name alone; "/dev/pts/3" passes, so pseudo terminals count as serial nodes.
bool isSerialNodeName(const std::string& path) {
    static const char* const PREFIXES[] = {"/dev/ttyS", "/dev/ttyUSB", "/dev/ttyACM", "/dev/ttyAMA", "/dev/rfcomm",
                                           "/dev/pts/"};
    for (const char* prefix : PREFIXES)
        if (hasDigitsAfter(path, prefix)) return true;
    return false;
}

struct Speed {
    int rate;
    speed_t code;
};
// Pairs each accepted rate with its termios code; both lookups below scan it linearly, and rates
// not listed are refused.
constexpr Speed SPEEDS[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

// Leaves `*code` untouched on a miss; e.g. 14400 returns false.
bool speedCode(int rate, speed_t* code) {
    for (const Speed& s : SPEEDS)
        if (s.rate == rate) {
            *code = s.code;
            return true;
        }
    return false;
}

// Codes not in the table give 0.
int speedRate(speed_t code) {
    for (const Speed& s : SPEEDS)
        if (s.code == code) return s.rate;
    return 0;
}

bool getAttributes(int handle, termios* t, int* error) {
    return ::tcgetattr(handle, t) == 0 ? true : failWith(error, errno, false);
}

bool setAttributes(int handle, const termios& t, int* error) {
    int result;
    // Retries a call interrupted by a signal; TCSANOW applies the settings at once.
    do {
        result = ::tcsetattr(handle, TCSANOW, &t);
    } while (result < 0 && errno == EINTR);
    return result == 0 ? true : failWith(error, errno, false);
}

// Raises or drops a modem line. Devices without modem lines (pseudo
// terminals) refuse the request; that is no failure.
bool setModemLine(int handle, int line, bool on, int* error) {
    // TIOCMBIS sets the bits given in `line` and TIOCMBIC clears them.
    if (::ioctl(handle, on ? TIOCMBIS : TIOCMBIC, &line) == 0) return true;
    if (errno == ENOTTY || errno == EINVAL || errno == ENOTSUP) return true;
    return failWith(error, errno, false);
}

}  // namespace

// The inverse of portNumberOf for 1 to 9, e.g. 3 gives "COM3:".
std::string serialPortName(int number) { return "COM" + std::to_string(number) + ":"; }

// When KIV_SERIAL_PORTS is set, only the map is consulted; the default bands are never a fallback,
// so a port missing from the map fails. A name that is neither a COM name nor an absolute path
// also fails.
bool serialDevicePath(const std::string& name, std::string* path) {
    int number = portNumberOf(name);
    if (number == 0) {
        // A device path named directly.
        if (name.empty() || name[0] != '/') return false;
        *path = name;
        return true;
    }
    const char* map = std::getenv("KIV_SERIAL_PORTS");
    *path = map ? mappedDevice(map, number) : defaultDevice(number);
    return !path->empty();
}

bool checkSerialDevice(const std::string& path, std::string* resolved, int* error) {
    char buffer[PATH_MAX];
    // realpath follows symlinks, so the name check below applies to the real node; e.g. a link to
    // /dev/ttyUSB0 is checked as /dev/ttyUSB0.
    if (!::realpath(path.c_str(), buffer)) return failWith(error, errno, false);
    std::string real(buffer);
    struct stat st;
    if (::stat(real.c_str(), &st) != 0) return failWith(error, errno, false);
    // The path must match a serial name pattern and be a character device. Either failure is
    // reported as ENOTTY.
    if (!isSerialNodeName(real) || !S_ISCHR(st.st_mode)) return failWith(error, ENOTTY, false);
    *resolved = real;
    return true;
}

// Lets callers recognise the code that checkSerialDevice and openDevice report for non-serial
// devices.
int notSerialDeviceError() { return ENOTTY; }

namespace {

// Opens the device of the port exclusively, without changing its settings.
int openDevice(const std::string& name, int* error) {
    std::string path, device;
    // An unresolvable name is reported as ENOENT, whatever the reason.
    if (!serialDevicePath(name, &path)) return failWith(error, ENOENT, -1);
    if (!checkSerialDevice(path, &device, error)) return -1;
    // Without waiting for a carrier, and never as the controlling terminal.
    int fd;
    do {
        // O_NONBLOCK stays set on the returned handle, which is why readSerial and writeSerial
        // turn EAGAIN into 0.
        fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return failWith(error, errno, -1);
    // The node may have been swapped between the check and the open: what
    // was opened must still be a serial terminal.
    struct stat st;
    char opened[PATH_MAX];
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink does not terminate its result, so one byte is kept for the terminator. Without
    // /proc, the length is not positive, and the open fails with ENOTTY.
    ssize_t length = ::readlink(link.c_str(), opened, sizeof opened - 1);
    if (length > 0) opened[length] = 0;
    if (length <= 0 || !isSerialNodeName(opened) || ::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(fd)) {
        ::close(fd);
        return failWith(error, ENOTTY, -1);
    }
    // One user at a time: the lock keeps other programs that lock (and this
    // one) out; exclusive mode keeps out others that do not.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // With LOCK_NB, EWOULDBLOCK means another holder has the lock; that is reported as EBUSY.
        int code = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return failWith(error, code, -1);
    }
    ::ioctl(fd, TIOCEXCL);
    return fd;
}

}  // namespace

// True only when the port can be opened with every check and the lock right now; the handle is
// closed again at once.
bool probeSerialPort(const std::string& name, int* error) {
    int fd = openDevice(name, error);
    if (fd < 0) return false;
    closeSerialPort(fd, nullptr);
    return true;
}

int openSerialPort(const std::string& name, int* error) {
    int fd = openDevice(name, error);
    if (fd < 0) return -1;
    termios t;
    if (!getAttributes(fd, &t, error)) {
        closeSerialPort(fd, nullptr);
        return -1;
    }
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                                        IXANY | INPCK);
    t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag |= CLOCAL | CREAD;
    // One byte completes a read; with the handle not waiting, an empty
    // device then reads as "try again" and a hung-up one as the end.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    if (!setAttributes(fd, t, error)) {
        closeSerialPort(fd, nullptr);
        return -1;
    }
    return fd;
}

// Leaves exclusive mode before closing; the flock lock taken in openDevice is released with the
// close of this descriptor.
bool closeSerialPort(int handle, int* error) {
    ::ioctl(handle, TIOCNXCL);
    return ::close(handle) == 0 ? true : failWith(error, errno, false);
}

// Builds a c_cflag from `current`, replacing the size and parity bits. Parity 1 is odd, 2 is even,
// 3 and 4 add CMSPAR (mark and space), and any other value means none. Stop bits change only for 1
// or 2; other values keep the current setting. A byte size outside 5–8 returns false and leaves
// `*word` untouched.
bool serialControlWord(const SerialLine& line, uint32_t current, uint32_t* word) {
    tcflag_t cflag = current;
    tcflag_t size;
    switch (line.byteSize) {
    case 5: size = CS5; break;
    case 6: size = CS6; break;
    case 7: size = CS7; break;
    case 8: size = CS8; break;
    default: return false;
    }
    cflag = (cflag & ~static_cast<tcflag_t>(CSIZE)) | size;
    cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
    switch (line.parity) {
    case 1: cflag |= PARENB | PARODD; break;
    case 2: cflag |= PARENB; break;
    case 3: cflag |= PARENB | PARODD | CMSPAR; break;
    case 4: cflag |= PARENB | CMSPAR; break;
    default: break;
    }
    if (line.stopBits == 1) cflag &= ~static_cast<tcflag_t>(CSTOPB);
    if (line.stopBits == 2) cflag |= CSTOPB;
    *word = cflag;
    return true;
}

bool setSerialLine(int handle, const SerialLine& line, int* error) {
    termios t;
    if (!getAttributes(handle, &t, error)) return false;
    speed_t speed;
    uint32_t word;
    // An unlisted baud rate or a bad byte size gives EINVAL, and the device settings stay
    // unchanged.
    if (!speedCode(line.baudRate, &speed) || !serialControlWord(line, t.c_cflag, &word))
        return failWith(error, EINVAL, false);
    t.c_cflag = word;
    ::cfsetispeed(&t, speed);
    ::cfsetospeed(&t, speed);
    return setAttributes(handle, t, error);
}

bool getSerialLine(int handle, SerialLine* line, int* error) {
    termios t;
    if (!getAttributes(handle, &t, error)) return false;
    // Only the output speed is read; a code missing from the table gives a baud rate of 0.
    line->baudRate = speedRate(::cfgetospeed(&t));
    switch (t.c_cflag & CSIZE) {
    case CS5: line->byteSize = 5; break;
    case CS6: line->byteSize = 6; break;
    case CS7: line->byteSize = 7; break;
    default: line->byteSize = 8; break;
    }
    line->parity = 0;
    // Mirrors the parity codes of serialControlWord, so a line read back can be set again
    // unchanged.
    if (t.c_cflag & PARENB) {
        bool odd = (t.c_cflag & PARODD) != 0;
        line->parity = (t.c_cflag & CMSPAR) ? (odd ? 3 : 4) : (odd ? 1 : 2);
    }
    line->stopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    return true;
}

bool setSerialFlow(int handle, const SerialFlow& flow, int* error) {
    termios t;
    if (!getAttributes(handle, &t, error)) return false;
    if (flow.rtsCts) t.c_cflag |= CRTSCTS;
    else t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
    if (flow.xonXoff) t.c_iflag |= IXON | IXOFF;
    else t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    if (!setAttributes(handle, t, error)) return false;
    // DTR is always set to `dtrOn`. RTS is set by hand only without RTS/CTS flow control. A step
    // that fails stops the sequence, and the termios change stays applied.
    if (!setModemLine(handle, TIOCM_DTR, flow.dtrOn, error)) return false;
    if (!flow.rtsCts && !setModemLine(handle, TIOCM_RTS, flow.rtsOn, error)) return false;
    return true;
}

bool getSerialFlow(int handle, SerialFlow* flow, int* error) {
    termios t;
    if (!getAttributes(handle, &t, error)) return false;
    flow->rtsCts = (t.c_cflag & CRTSCTS) != 0;
    // XON/XOFF is reported as on only when both IXON and IXOFF are set.
    flow->xonXoff = (t.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF);
    return true;
}

bool discardSerialBuffers(int handle, bool input, bool output, int* error) {
    // Asking for neither buffer succeeds without touching the device.
    if (!input && !output) return true;
    int which = input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH;
    return ::tcflush(handle, which) == 0 ? true : failWith(error, errno, false);
}

int serialOutputPending(int handle, int* error) {
    int pending = 0;
    // TIOCOUTQ gives the number of bytes still queued for sending.
    if (::ioctl(handle, TIOCOUTQ, &pending) != 0) return failWith(error, errno, -1);
    return pending;
}

// Returns 1 when ready, 0 on timeout or on a signal, and -1 on error. A signal does not restart
// the wait, so the caller retries. Any event other than POLLNVAL, errors and hang-ups included,
// counts as ready, and the following read or write reports it.
int waitSerial(int handle, bool forWriting, int timeoutMs, int* error) {
    pollfd entry{handle, static_cast<short>(forWriting ? POLLOUT : POLLIN), 0};
    int result = ::poll(&entry, 1, timeoutMs);
    if (result < 0) return errno == EINTR ? 0 : failWith(error, errno, -1);
    if (result == 0) return 0;
    if (entry.revents & POLLNVAL) return failWith(error, EBADF, -1);
    return 1;
}

// Returns the count of bytes read, or 0 when nothing is waiting (the handle does not block). End
// of file means the line hung up, which is reported as -1 with EIO.
int64_t readSerial(int handle, void* buffer, size_t count, int* error) {
    while (true) {
        ssize_t n = ::read(handle, buffer, count);
        if (n > 0) return n;
        if (n == 0) return failWith<int64_t>(error, EIO, -1);   // hung up
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        return failWith<int64_t>(error, errno, -1);
    }
}

// A full output queue gives 0 rather than an error, since the handle does not block.
int64_t writeSerial(int handle, const void* buffer, size_t count, int* error) {
    while (true) {
        ssize_t n = ::write(handle, buffer, count);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        return failWith<int64_t>(error, errno, -1);
    }
}

}  // namespace kiv::platform
