// Termination requests from outside the process: the interrupt (Ctrl-C) and
// termination signals. Handlers only record the request; the VM collects it.
#pragma once

namespace kiv::platform {

enum TerminationSignal { NO_SIGNAL = 0, SIGNAL_INTERRUPT = 2, SIGNAL_TERMINATE = 15 };

// Installs the handlers once; later calls do nothing.
void installTerminationHandlers();
// The oldest recorded request not taken yet, or NO_SIGNAL.
TerminationSignal takeTerminationSignal();

}  // namespace kiv::platform
