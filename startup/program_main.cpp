// The kiv program: the process arguments, each kept whole as the shell
// passed it, merged with the program's default command line, run by the VM;
// the VM's exit code is the process's exit status.
#include <string>
#include <vector>

#include "startup/command_line.h"
#include "startup/text_conversion.h"
#include "startup/vm_entry.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(kiv::modifiedUtf8FromUtf8(argv[i]));
    // SW_SHOWNORMAL: the show mode a program started from a shell receives.
    constexpr int SHOW_NORMAL = 1;
    return kiv::runProgram(kiv::assembleLaunchArguments(arguments), SHOW_NORMAL);
}
