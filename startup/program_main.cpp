// The kiv program: the process arguments, each kept whole as the shell
// passed it, merged with the program's default command line, run by the VM;
// the VM's exit code is the process's exit status. Before the VM starts, a
// launch goes to a resident VM when one is running. The user's ".kiv"
// association is written or removed only on request: a bare `kiv` prints the
// usage as `java` does and leaves the desktop configuration alone.
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/program_paths.h"
#include "startup/command_line.h"
#include "startup/file_association.h"
#include "startup/resident_vm.h"
#include "startup/text_conversion.h"
#include "startup/vm_entry.h"

int main(int argc, char** argv) {
    std::vector<std::string> given(argv + 1, argv + argc);
    if (given.size() == 1 && given[0] == "-install-association")
        return kiv::installFileAssociation(kiv::platform::programFilePath()) ? 0 : 1;
    if (given.size() == 1 && given[0] == "-remove-association") return kiv::removeFileAssociation() ? 0 : 1;

    std::vector<std::string> arguments;
    for (const std::string& a : given) arguments.push_back(kiv::modifiedUtf8FromUtf8(a));
    std::vector<std::string> assembled = kiv::assembleLaunchArguments(arguments);

    // "-" and "--" talk to the resident VM themselves (in the option parser).
    bool residentForm = given.size() == 1 && (given[0] == "-" || given[0] == "--");
    if (!given.empty() && !residentForm) {
        if (auto status = kiv::handLaunchToResident(kiv::RESIDENT_HOST_TEXT, given)) return *status;
    }
    // SW_SHOWNORMAL: the show mode a program started from a shell receives.
    constexpr int SHOW_NORMAL = 1;
    kiv::platform::endProcessNow(kiv::runProgram(assembled, SHOW_NORMAL));
}
