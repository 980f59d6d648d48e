// The start-up error box: shown when the boot recorded a VmErrorCode.
#pragma once
#include <string>

namespace kiv {

inline constexpr const char* STARTUP_ERROR_CAPTION = "Program Error";

// The box text for a code: the fixed lead-in, the code's text and one blank
// (nothing after "Error: " for code 0).
std::string startupErrorText(int code);

// Shows the box, remembers that a fatal error was shown and requests the
// exit with status 1.
void showStartupError(int code);

bool fatalErrorShown();

}  // namespace kiv
