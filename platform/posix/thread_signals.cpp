// SIGPIPE blocked per thread: the signal a failed pipe write raises stays
// pending on the blocking thread, and the write reports EPIPE.
#include "platform/thread_signals.h"

#include <pthread.h>
#include <signal.h>

namespace kiv::platform {

void blockBrokenPipeSignal() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

}  // namespace kiv::platform
