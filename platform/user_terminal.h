// The user's terminal, as far as the VM talks to the user directly: a
// message box asks its question there when the program runs in one, and a
// beep without a display rings the terminal's bell.
#pragma once
#include <optional>
#include <string>

namespace kiv::platform {

// True when standard input and standard error are both a terminal, so a
// question written to one can be answered on the other.
bool userTerminalAttached();
// One line from standard input without its line end, read byte by byte so
// that nothing past the line is taken from the program's input; nullopt at
// the end of input or on an error.
std::optional<std::string> readUserLine();
// True when standard input and standard output are both a terminal (the
// condition for a program to have a console).
bool consoleTerminalAttached();
// Turns the echo of the terminal on standard input off or on; false when
// standard input is no terminal or its settings could not be changed.
bool setTerminalEcho(bool on);
// Rings the bell of the terminal on standard error; false when that is no terminal.
bool ringTerminalBell();

}  // namespace kiv::platform
