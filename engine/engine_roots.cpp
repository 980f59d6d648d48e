// Enumeration of the engine's roots for the collector.
#include "engine/engine_roots.h"

#include <vector>

#include "engine/exceptions.h"
#include "engine/frame_walk.h"
#include "engine/interpreter_internal.h"
#include "engine/interpreter_state.h"
#include "threads/monitors.h"
#include "threads/vm_threads.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

// Held by other engine files; declared here to keep their headers small.
void forEachHeldLibraryObject(RootVisitor visit, void* context);
void forEachLoaderChainRoot(RootVisitor visit, void* context);

namespace {

struct SlotRange {
    uint32_t begin, end;
};

// The operand-stack slots of each frame above its live top: dead values that
// would otherwise keep objects alive until their slot is overwritten. A
// frame's live top is known when it has called another frame (the FrameLink
// of the callee records it) or, for the top frame of a suspended thread, from
// the thread's saved registers. Frames whose live top is unknown (the running
// top frame, callers of initialiser or reflective frames, the bottom of each
// activation) are scanned whole. Ranges come top-down.
std::vector<SlotRange> deadOperandSlots(const ThreadStack& stack, uint32_t top, const InterpreterContext* saved) {
    std::vector<SlotRange> dead;
    bool first = true;
    bool linkKnown = false;
    uint32_t linkTop = 0;
    walkFrames(stack, top, 0, [&](const FrameInfo& frame) {
        if (!frame.native) {
            uint32_t operandBase = frame.frameStart + frame.method->maxLocals();
            uint32_t frameEnd = operandBase + frame.method->maxStack();
            bool known = false;
            uint32_t live = 0;
            if (first) {
                if (saved && saved->resumable && saved->method == frame.method && saved->locals == frame.frameStart) {
                    known = true;
                    live = saved->operandStack;
                }
            } else if (linkKnown) {
                known = true;
                live = linkTop;
            }
            if (known && live >= operandBase && live < frameEnd) dead.push_back({live, frameEnd});
        }
        first = false;
        linkKnown = false;
        if (frame.frameStart >= 4) {
            Slot word = stack.base[frame.frameStart - 1];
            linkKnown = (word & ~FRAME_INDEX_MASK) == 0;
            linkTop = word & FRAME_INDEX_MASK;
        }
        return true;
    });
    return dead;
}

void visitStack(const ThreadStack& stack, RootVisitor visit, void* context, const InterpreterContext* saved) {
    if (!stack.base) return;
    uint32_t top = stack.top < stack.capacity ? stack.top : stack.capacity;
    std::vector<SlotRange> dead = deadOperandSlots(stack, top, saved);
    uint32_t i = 0;
    for (auto range = dead.rbegin(); range != dead.rend(); ++range) {
        if (range->begin < i || range->end > top) continue;   // not below the last range: scan it whole
        for (; i < range->begin; ++i) visit(stack.base[i], context);
        i = range->end;
    }
    for (; i < top; ++i) visit(stack.base[i], context);
}

}  // namespace

void forEachEngineRoot(RootVisitor visit, void* context) {
    visit(PendingException, context);
    visit(LastThrown, context);
    visitStack(SystemStack, visit, context, nullptr);
    for (VmThread* t = firstVmThread(); t; t = t->next) {
        visit(t->threadObject, context);
        visit(t->secondObject, context);
        visit(t->context.pendingException, context);
        visit(t->context.lastThrown, context);
        if (t->monitor) visit(t->monitor->object, context);
        if (t->alive) visitStack(t->stack, visit, context, &t->context);
    }
    struct Forward {
        RootVisitor visit;
        void* context;
    } forward{visit, context};
    forEachClassObject([](ObjectHandle h, void* c) { static_cast<Forward*>(c)->visit(h, static_cast<Forward*>(c)->context); },
                       &forward);
    forEachHeldLibraryObject(visit, context);
    forEachHeldObject(visit, context);
    forEachLoaderChainRoot(visit, context);
}

}  // namespace kiv
