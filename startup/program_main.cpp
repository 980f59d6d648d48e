// The kiv program: rebuilds the arguments text from argv, merges it with the
// program's default command line and runs the VM; the VM's exit code is the
// process's exit status.
#include <string>
#include <vector>

#include "startup/command_line.h"
#include "startup/text_conversion.h"
#include "startup/vm_entry.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(kiv::modifiedUtf8FromUtf8(argv[i]));
    // Arguments with blanks are quoted so that splitting the text gives them back whole.
    std::string launchLine = kiv::assembleCommandLine(kiv::joinArguments(arguments));
    // SW_SHOWNORMAL: the show mode a program started from a shell receives.
    constexpr int SHOW_NORMAL = 1;
    return KivMain(nullptr, nullptr, launchLine.c_str(), SHOW_NORMAL, nullptr, nullptr);
}
