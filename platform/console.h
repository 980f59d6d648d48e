// Process console: standard output, standard error and the debug console.
#pragma once
#include <cstddef>
#include <string_view>

namespace kiv::platform {

// Both return false when the descriptor refused the bytes (a closed pipe, a
// full disk); the caller decides whether that is an error worth reporting.
bool writeStdout(const void* bytes, size_t count);
bool writeStderr(const void* bytes, size_t count);
void flushConsole();
// Debug output (stack traces, tracing, the VM's own diagnostics). Users never
// see it unless they ask: it is silent unless the environment variable
// KIV_DEBUG is "stderr" (standard error) or a file path (appended to). The
// text is written exactly as given: callers end their lines themselves (the
// VM's convention is "\r\n"), so a message may also be built in pieces.
void debugOutput(std::string_view text);
// True when debug output goes somewhere, so that costly diagnostics (a
// thousand-frame trace) are only built when someone reads them.
bool debugOutputEnabled();
// Shows a message to the user: on stderr always, and in a dialog when a
// display is available (caption, text).
void showMessageBox(std::string_view caption, std::string_view text);

}  // namespace kiv::platform
