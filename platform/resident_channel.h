// The resident VM's channel: a local socket in the abstract namespace whose
// name other launches know. A resident process serves it: a launch hands
// over its arguments, working directory, environment and standard streams,
// the resident starts the program as its child with them and reports the
// exit status back. Only processes of the same user are answered, and a
// client only believes a resident of its own user.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kiv::platform {

struct ResidentProbe {
    bool listening = false;  // something holds the name
    bool answered = false;   // and it answered a ping in time
    int pid = 0;             // the holder's process id when listening
};

// Connects to the name and pings; a holder that does not answer within
// `timeoutMs` is reported as listening but not answering (a hung resident).
ResidentProbe probeResident(const std::string& name, int timeoutMs);
// Asks the resident to end; true when one answered.
bool askResidentToQuit(const std::string& name, int timeoutMs);
// Takes the name and serves launches until asked to quit. Children run
// `program` with the launch's arguments and the environment variable
// `servedMarker`=1 added. False when the name cannot be taken.
bool serveAsResident(const std::string& name, const std::string& program, const std::string& servedMarker);
// Hands this launch to a resident and waits for the program's exit status;
// nullopt when no resident took it (the launch then runs here).
std::optional<int> runInResident(const std::string& name, const std::vector<std::string>& arguments);

}  // namespace kiv::platform

namespace kiv::platform {

// The channel name for a host text: the text, the user id and, when the
// environment variable KIV_RESIDENT_TAG is set, its value, so that users and
// test runs that set different tags never meet.
std::string residentChannelName(const std::string& hostText);

}  // namespace kiv::platform
