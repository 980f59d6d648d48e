// kivpack's command dispatch.
#include <cstdio>
#include <string>

#include "tools/kivpack/kivpack.h"

namespace {

// Printed on stdout with status 0 for help, and on stderr with status 1 for a missing or unknown
// command.
constexpr const char* kUsage =
    "usage: kivpack create OUT.kiv [--main CLASS] [-C DIR] PATH...\n"
    "       kivpack prepare OUT.kiv [--pool] [--library LIB] [--main CLASS] [-C DIR] PATH...\n"
    "       kivpack exe OUT-PROGRAM --main CLASS [--kiv KIV] [-C DIR] PATH...\n"
    "       kivpack list IMAGE\n"
    "       kivpack extract IMAGE [ENTRY...] [-C DIR]\n"
    "       kivpack append IN-EXE OUT-EXE TYPE/NAME=FILE...\n";

}  // namespace

int main(int argc, char** argv) {
    using namespace kiv::kivpack;
    // With no command word at all, only the usage text is printed.
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    std::string command = argv[1];
    // The program name and the command word are dropped, so each command sees its first operand as
    // args[0].
    Arguments args(argv + 2, argv + argc);
    // Command words match exactly and are case-sensitive; each handler's return value becomes the
    // exit status.
    if (command == "create") return createCommand(args);
    if (command == "prepare") return prepareCommand(args);
    if (command == "list") return listCommand(args);
    if (command == "extract") return extractCommand(args);
    if (command == "append") return appendCommand(args);
    if (command == "exe") return exeCommand(args);
    if (command == "-h" || command == "--help" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // fail prints the one "kivpack: ..." line; its returned 1 is ignored here, because the usage
    // text still has to follow before returning 1.
    fail("unknown command: " + command);
    std::fputs(kUsage, stderr);
    return 1;
}
