// kiv/nativeaccess/VmMethodCall.complete(record): the Java thread that ran a
// call for another OS thread reports it done, which wakes that thread.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "threads/foreign_calls.h"

namespace kiv::natives {

Slot vmMethodCallComplete(Slot* args) {
    completeCompletion(argInt(args, 0));
    return 0;
}

}  // namespace kiv::natives
