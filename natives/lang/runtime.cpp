// java/lang/Runtime.fullExit(I)V: the only way the process ends. The exit
// flag stops every running activation and the thread runner; the host ends
// the process with the code.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/vm_threads.h"
#include "platform/console.h"
#include "startup/host_core.h"

namespace kiv::natives {

Slot runtimeFullExit(Slot* args) {
    ExitRequested = true;
    platform::flushConsole();
    requestExit(argInt(args, 0));
    return 0;
}

}  // namespace kiv::natives
