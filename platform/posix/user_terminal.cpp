/*
 * Checks whether standard input and standard error or output are terminals, reads one line from
 * standard input a byte at a time, toggles input echo and rings the bell on standard error.
 */
#include "platform/user_terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace kiv::platform {

bool userTerminalAttached() { return isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1; }

std::optional<std::string> readUserLine() {
    std::string line;
    for (;;) {
        char c;
        ssize_t n = read(STDIN_FILENO, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        // At end of input or on a read error, whatever was read so far is returned; if nothing was
        // read, the result is nullopt.
        if (n <= 0) return line.empty() ? std::nullopt : std::optional<std::string>(line);
        if (c == '\n') break;
        // Bytes past 4096 are still read but dropped, so the line still ends at its newline.
        if (line.size() < 4096) line += c;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool consoleTerminalAttached() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

bool setTerminalEcho(bool on) {
    termios settings{};
    if (tcgetattr(STDIN_FILENO, &settings) != 0) return false;
    if (on) settings.c_lflag |= ECHO;
    else settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    // TCSANOW: what the user typed ahead stays to be read.
    return tcsetattr(STDIN_FILENO, TCSANOW, &settings) == 0;
}

bool ringTerminalBell() {
    if (isatty(STDERR_FILENO) != 1) return false;
    ssize_t n;
    do n = write(STDERR_FILENO, "\a", 1);
    while (n < 0 && errno == EINTR);
    return n == 1;
}

}  // namespace kiv::platform
