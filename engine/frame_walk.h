// Walking the frames of an interpreter stack from the top down. A frame ends
// with [method id][class id]; a bytecode frame starts max_locals + max_stack
// + 2 slots below its top, a native frame n + 3 slots below (n sits below the
// method slot). The FrameLink below a frame gives the caller's position.
#pragma once
#include <cstdint>

#include "classload/class_lookup.h"
#include "classload/runtime_class.h"
#include "engine/stacks.h"

namespace kiv {

struct FrameInfo {
    RuntimeMethod* method;
    RuntimeClass* cls;       // nullptr for a built-in array method
    uint32_t position;       // code offset in the method (bytecode frames)
    uint32_t frameStart;     // slot index of local 0 / the first argument
    bool native;
};

// Slot count of a bytecode frame above its locals' start.
inline uint32_t bytecodeFrameSlots(const RuntimeMethod* m) { return m->maxLocals() + m->maxStack() + 2u; }
inline bool hasBytecode(const RuntimeMethod* m) { return m->code && (m->flags & METHOD_HAS_CODE); }

// Visits frames from `top` down, starting with `position` for the top frame;
// `visit` returns false to stop. Stops at the lowest frame (start 4) or at
// anything that does not look like a frame.
template <typename Visit>
void walkFrames(const ThreadStack& stack, uint32_t top, uint32_t position, Visit&& visit) {
    const Slot* base = stack.base;
    while (top >= 6 && top <= stack.capacity) {
        RuntimeMethod* method = methodByRegistryId(base[top - 2]);
        if (!method) return;
        RuntimeClass* cls = base[top - 1] ? classByRegistryId(base[top - 1]) : nullptr;
        bool native = !hasBytecode(method);
        uint32_t start;
        if (native) {
            uint32_t n = base[top - 3];
            if (n + 3 > top) return;
            start = top - n - 3;
        } else {
            uint32_t slots = bytecodeFrameSlots(method);
            if (slots > top) return;
            start = top - slots;
        }
        if (!visit(FrameInfo{method, cls, position, start, native})) return;
        if (start <= 4) return;
        position = base[start - 4];
        top = start - 4;
    }
}

}  // namespace kiv
