// java/io/Console.terminalOp(op): whether the program runs at a terminal (0),
// and the terminal's echo off (1) and on (2) around reading a password.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "platform/user_terminal.h"

namespace kiv::natives {

Slot consoleTerminalOp(Slot* args) {
    switch (argInt(args, 0)) {
    case 0: return platform::consoleTerminalAttached() ? 1 : 0;
    case 1: return platform::setTerminalEcho(false) ? 1 : 0;
    case 2: return platform::setTerminalEcho(true) ? 1 : 0;
    default: return 0;
    }
}

}  // namespace kiv::natives
