// Enumeration of the engine's roots for the collector.
#include "engine/engine_roots.h"

#include "engine/exceptions.h"
#include "engine/interpreter_state.h"
#include "threads/monitors.h"
#include "threads/vm_threads.h"
#include "natives/reflect/class_objects.h"

namespace kiv {

// Held by other engine files; declared here to keep their headers small.
void forEachHeldLibraryObject(RootVisitor visit, void* context);
void forEachLoaderChainRoot(RootVisitor visit, void* context);

namespace {
void visitStack(const ThreadStack& stack, RootVisitor visit, void* context) {
    if (!stack.base) return;
    for (uint32_t i = 0; i < stack.top && i < stack.capacity; ++i) visit(stack.base[i], context);
}
}  // namespace

void forEachEngineRoot(RootVisitor visit, void* context) {
    visit(PendingException, context);
    visit(LastThrown, context);
    visitStack(SystemStack, visit, context);
    for (VmThread* t = firstVmThread(); t; t = t->next) {
        visit(t->threadObject, context);
        visit(t->secondObject, context);
        visit(t->context.pendingException, context);
        visit(t->context.lastThrown, context);
        if (t->monitor) visit(t->monitor->object, context);
        if (t->alive) visitStack(t->stack, visit, context);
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
