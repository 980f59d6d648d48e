// kiv/sys/Vm.signalOperation(op, value): the interrupt (Ctrl-C) and
// termination signals for the library's shutdown handling. This VM has no
// native call threads, so SIGNAL_OP_GET does not block: it answers the next
// pending signal or 0, and the library's signal thread waits between polls.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "platform/signals.h"

namespace kiv::natives {

namespace {
constexpr int32_t SIGNAL_OP_SUPPORTED = 0;
constexpr int32_t SIGNAL_OP_GET = 3;
constexpr int32_t SIGNAL_OP_STARTUP = 4;
constexpr int32_t SIGNAL_INTERRUPTED = 1;   // SIGNAL_OP_HANDLED: an interrupt (posted 2)
constexpr int32_t SIGNAL_TERMINATED = 2;    // a termination (posted 15)
}  // namespace

Slot vmSignalOperation(Slot* args) {
    switch (argInt(args, 0)) {
    case SIGNAL_OP_SUPPORTED:
        return 1;
    case SIGNAL_OP_STARTUP:
        platform::installTerminationHandlers();
        return 1;
    case SIGNAL_OP_GET:
        switch (platform::takeTerminationSignal()) {
        case platform::SIGNAL_INTERRUPT: return SIGNAL_INTERRUPTED;
        case platform::SIGNAL_TERMINATE: return SIGNAL_TERMINATED;
        default: return 0;
        }
    default:
        return 0;
    }
}

}  // namespace kiv::natives
