// Process console: standard output, standard error and the debug console.
#pragma once
#include <cstddef>
#include <string_view>

namespace kiv::platform {

void writeStdout(const void* bytes, size_t count);
void writeStderr(const void* bytes, size_t count);
void flushConsole();
// Debug output (stack traces, tracing, the VM's own diagnostics) on stderr.
// The text is written exactly as given: callers end their lines themselves
// (the VM's convention is "\r\n"), so a message may also be built in pieces.
void debugOutput(std::string_view text);
// Shows a message to the user: on stderr always, and in a dialog when a
// display is available (caption, text).
void showMessageBox(std::string_view caption, std::string_view text);

}  // namespace kiv::platform
