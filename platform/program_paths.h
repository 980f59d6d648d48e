// Where the running program lives and where it runs.
#pragma once
#include <string>

namespace kiv::platform {

std::string programFilePath();      // the executable of the process (/proc/self/exe)
std::string currentDirectory();     // the working directory, no trailing separator
std::string environmentVariable(const std::string& name, bool* found);

}  // namespace kiv::platform
