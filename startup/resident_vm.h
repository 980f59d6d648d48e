// The resident VM: "--" keeps a process loaded that other launches of the
// same user find by the host text; they hand it their launch and it runs the
// program for them. "-" asks a resident VM to end.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace kiv {

// The environment variable set in the programs a resident VM starts, so that
// they run themselves instead of handing their launch on again.
inline constexpr const char* RESIDENT_SERVED_VARIABLE = "KIV_RESIDENT_SERVED";

// Mode 1 ("--"): with a resident already answering, nothing; otherwise this
// process becomes the resident (replacing one that holds the name but no
// longer answers) and serves until asked to quit. Mode 0 ("-"): asks the
// resident to quit. True when a resident was found (mode 0) or served (mode 1).
bool checkResidentVm(const std::string& hostText, int mode, bool* quit);
// 0 when no resident answers (or it was told to quit), 1 when one answers.
int findRunningVm(const std::string& hostText, bool sendQuit);
// Hands a launch to the resident VM: the program's exit status, or nullopt
// when there is none (or this process was itself started by one).
std::optional<int> handLaunchToResident(const std::string& hostText, const std::vector<std::string>& arguments);

}  // namespace kiv
