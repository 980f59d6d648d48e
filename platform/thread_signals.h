// Signal settings of the calling OS thread.
#pragma once

namespace kiv::platform {

// A write to a pipe whose reader has gone then fails with "Broken pipe" on
// this thread instead of ending the process. For threads that write to pipes
// of child processes.
void blockBrokenPipeSignal();

}  // namespace kiv::platform
