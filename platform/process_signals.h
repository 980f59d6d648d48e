// Process-wide signal settings the VM needs.
#pragma once

namespace kiv::platform {

// Writing to a pipe or socket whose reader has gone must fail as a write
// error (which the class library turns into an IOException), not end the
// process with SIGPIPE, as `kiv Prog | head -1` would otherwise do.
void ignoreBrokenPipeSignal();

}  // namespace kiv::platform
