// The texts the launcher prints itself: the usage and the version line.
#pragma once
#include <string>

namespace kiv {

// How to call kiv, with the options users need; ends with a line feed.
std::string launcherUsageText();

// One line: kiv's version and the Java specification version it implements;
// ends with a line feed.
std::string launcherVersionLine();

}  // namespace kiv
