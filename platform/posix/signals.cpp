// Interrupt and termination signals through sigaction. The handler only
// counts the signal in lock-free atomics (async-signal-safe); the VM takes
// the requests from a Java thread.
#include "platform/signals.h"

#include <atomic>
#include <csignal>

namespace kiv::platform {

namespace {

std::atomic<int> pendingInterrupts{0};
std::atomic<int> pendingTerminations{0};
std::atomic<bool> installed{false};

void onSignal(int signo) {
    if (signo == SIGINT) pendingInterrupts.fetch_add(1);
    else pendingTerminations.fetch_add(1);
}

bool takeOne(std::atomic<int>& counter) {
    int n = counter.load();
    while (n > 0) {
        if (counter.compare_exchange_weak(n, n - 1)) return true;
    }
    return false;
}

}  // namespace

void installTerminationHandlers() {
    if (installed.exchange(true)) return;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

TerminationSignal takeTerminationSignal() {
    if (takeOne(pendingTerminations)) return SIGNAL_TERMINATE;
    if (takeOne(pendingInterrupts)) return SIGNAL_INTERRUPT;
    return NO_SIGNAL;
}

}  // namespace kiv::platform
