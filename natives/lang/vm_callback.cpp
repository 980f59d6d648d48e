// kiv/sys/Vm.doCallBack(target, argument): the scheduler runs
// target.callBack(argument) on the system thread at its next round.
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "threads/vm_threads.h"

namespace kiv::natives {

Slot vmDoCallBack(Slot* args) {
    ObjectHandle target = argObject(args, 0);
    if (!target) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (!startCallback(target, argObject(args, 1))) throwException("java/lang/OutOfMemoryError");
    return 1;
}

}  // namespace kiv::natives
