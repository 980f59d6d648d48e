#include "startup/resident_vm.h"

#include <chrono>
#include <thread>

#include "platform/console.h"
#include "platform/process.h"
#include "platform/program_paths.h"
#include "platform/resident_channel.h"

namespace kiv {

namespace {

// How long a resident may take to answer before it counts as hung.
constexpr int ANSWER_TIMEOUT_MS = 2000;

void note(const std::string& text) {
    std::string line = text + "\n";
    platform::writeStderr(line.data(), line.size());
}

}  // namespace

bool checkResidentVm(const std::string& hostText, int mode, bool* quit) {
    std::string name = platform::residentChannelName(hostText);
    if (quit) *quit = false;
    if (mode == 0) {
        bool found = platform::askResidentToQuit(name, ANSWER_TIMEOUT_MS);
        if (found) platform::showMessageBox("Unloading!", "Unloading the VM.");
        else platform::showMessageBox("Already Loaded", "The Kiv VM was not already loaded.");
        return found;
    }

    platform::ResidentProbe probe = platform::probeResident(name, ANSWER_TIMEOUT_MS);
    if (probe.answered) {
        platform::showMessageBox("Already Loaded", "The Kiv VM is already loaded.");
        return false;
    }
    if (probe.listening && probe.pid > 0) {
        // A resident of this user that holds the name but does not answer:
        // it is replaced. Its name is free once the process has gone.
        note("Replacing a resident Kiv VM that does not answer.");
        platform::signalProcess(probe.pid, true);
        for (int i = 0; i < 100 && platform::probeResident(name, 100).listening; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    platform::showMessageBox("Already Loaded", "Keeping VM Resident.");
    if (!platform::serveAsResident(name, platform::programFilePath(), RESIDENT_SERVED_VARIABLE)) {
        note("The Kiv VM could not stay resident.");
        return false;
    }
    // Serving ends only when a quit request came.
    platform::showMessageBox("WN_QUIT", "WM_QUIT");
    platform::showMessageBox("Ending VM", "VM Leaving.");
    return true;
}

int findRunningVm(const std::string& hostText, bool sendQuit) {
    std::string name = platform::residentChannelName(hostText);
    if (sendQuit) {
        platform::askResidentToQuit(name, ANSWER_TIMEOUT_MS);
        return 0;
    }
    return platform::probeResident(name, ANSWER_TIMEOUT_MS).answered ? 1 : 0;
}

std::optional<int> handLaunchToResident(const std::string& hostText, const std::vector<std::string>& arguments) {
    bool served = false;
    platform::environmentVariable(RESIDENT_SERVED_VARIABLE, &served);
    if (served) return std::nullopt;
    return platform::runInResident(platform::residentChannelName(hostText), arguments);
}

}  // namespace kiv
