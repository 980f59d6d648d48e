// Signal dispositions of the process.
#include "platform/process_signals.h"

#include <signal.h>

namespace kiv::platform {

void ignoreBrokenPipeSignal() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace kiv::platform
