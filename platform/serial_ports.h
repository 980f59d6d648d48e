// Serial ports on terminal devices. Programs name ports "COM1:" to "COM9:"
// (the colon is optional); each number maps to a device path: by default
//   COM1-COM2 -> /dev/ttyS0-1, COM3-COM6 -> /dev/ttyUSB0-3, COM7-COM9 -> /dev/ttyACM0-2,
// and when the environment variable KIV_SERIAL_PORTS is set, to exactly the
// entries it lists ("COM1=/dev/ttyUSB0;COM4=/dev/serial/by-id/x"; a number
// it leaves out has no device). A program may also name a device path.
//
// Only serial terminals open: the path, with its links resolved, must be a
// serial device node (/dev/ttyS*, ttyUSB*, ttyACM*, ttyAMA*, rfcomm* or a
// pseudo-terminal /dev/pts/*), a character device, and a terminal once open,
// so no port name reaches an ordinary file or another kind of device.
//
// A handle is open without waiting (reads and writes never block; callers
// wait with waitSerial) and held exclusively: a second open of the same
// device fails while the first is open. Failures give an OS error code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace kiv::platform {

constexpr int MAX_SERIAL_PORT_NUMBER = 9;

// "COM" + number + ":".
std::string serialPortName(int number);
// The device path a port name stands for; false (error ENOENT) when the
// name is no port of the map and no device path. The path is not checked.
bool serialDevicePath(const std::string& name, std::string* path);
// The resolved device path when `path` is a serial device node, else false
// with an error code (notSerialDeviceError() when it exists but is none).
bool checkSerialDevice(const std::string& path, std::string* resolved, int* error);
int notSerialDeviceError();

// Opens the port `name` for reading and writing in raw mode (no echo, no
// line editing, no character translation, the modem lines ignored for
// opening). -1 on failure.
int openSerialPort(const std::string& name, int* error);
// Whether the port's device could be opened now; it is closed again and
// its settings stay as they were.
bool probeSerialPort(const std::string& name, int* error);
bool closeSerialPort(int handle, int* error);

struct SerialLine {
    int baudRate = 9600;
    int byteSize = 8;    // 5 to 8
    int parity = 0;      // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int stopBits = 1;    // 1 or 2; anything else keeps the current setting
};
// Fails (EINVAL) for a baud rate or byte size the device cannot take.
// Pseudo-terminals keep the rate and stop bits but always report 8 data
// bits without parity.
bool setSerialLine(int handle, const SerialLine& line, int* error);
// The terminal control-mode word (byte size, parity and stop bits) that
// setSerialLine gives a device whose word is `current`; false when the byte
// size is none of 5 to 8.
bool serialControlWord(const SerialLine& line, uint32_t current, uint32_t* word);
bool getSerialLine(int handle, SerialLine* line, int* error);

struct SerialFlow {
    bool rtsCts = false;   // output waits for CTS, RTS follows the input buffer
    bool xonXoff = false;  // XON/XOFF in both directions
    bool dtrOn = false;    // DTR asserted (where the device has the line)
    bool rtsOn = false;    // RTS asserted when not handshaking
};
bool setSerialFlow(int handle, const SerialFlow& flow, int* error);
// Reads back what the device holds: rtsCts and xonXoff.
bool getSerialFlow(int handle, SerialFlow* flow, int* error);

// Discards received bytes not read yet and/or bytes written but not sent.
bool discardSerialBuffers(int handle, bool input, bool output, int* error);
// Bytes written but not yet sent; -1 on failure.
int serialOutputPending(int handle, int* error);

// Waits up to timeoutMs for bytes to read (or room to write): 1 ready,
// 0 timed out, -1 failed. A device that went away (hang-up, pseudo-terminal
// master closed) is ready: the next read or write reports the error.
int waitSerial(int handle, bool forWriting, int timeoutMs, int* error);
// Bytes read or written without waiting; 0 when nothing could be moved now;
// -1 on failure. A device that hung up gives -1 with EIO.
int64_t readSerial(int handle, void* buffer, size_t count, int* error);
int64_t writeSerial(int handle, const void* buffer, size_t count, int* error);

}  // namespace kiv::platform
