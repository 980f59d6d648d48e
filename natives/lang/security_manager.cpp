// java/lang/SecurityManager.getClassContext: the classes of the methods on the
// current stack, for library code that needs to know who called it.
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/frame_walk.h"
#include "engine/interpreter_state.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv::natives {

// Only library code may ask (and not through reflection, where the caller
// would be kiv/reflect/Method): the answer is innermost first and leaves out
// the frame that asked.
Slot securityManagerGetClassContext(Slot*) {
    std::vector<RuntimeClass*> classes;
    bool allowed = false;
    int index = 0;
    walkFrames(*CurrentStack, CurrentStack->top, CurrentInstruction, [&](const FrameInfo& frame) {
        int position = index++;
        if (position == 0) return true;   // this native
        if (position == 1) {
            allowed = frame.cls && frame.cls->isSystem() && frame.cls->name != "kiv/reflect/Method";
            return allowed;
        }
        if (frame.cls) classes.push_back(frame.cls);
        return true;
    });
    if (!allowed) {
        throwException("java/lang/SecurityException", "Illegal Security method call.");
        return 0;
    }
    RuntimeClass* classClass = findClassOrThrow("java/lang/Class");
    if (!classClass) return 0;
    ObjectHandle array = newObjectArray(classClass, static_cast<int32_t>(classes.size()));
    if (!array) return 0;
    RootScope keep(array);
    for (size_t i = 0; i < classes.size(); ++i) {
        ObjectHandle object = classObjectOf(classes[i]);
        if (!object) return 0;
        reinterpret_cast<Slot*>(arrayElements(array))[i] = object;
    }
    return array;
}

}  // namespace kiv::natives
