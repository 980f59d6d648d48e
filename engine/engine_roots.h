// The engine's collector roots: every slot value the engine holds that may
// name an object. The collector treats a value as a root only when it lies in
// the handle range, so whole stacks are passed as they are.
#pragma once
#include <cstdint>

namespace kiv {

using RootVisitor = void (*)(uint32_t value, void* context);

// Visits PendingException, LastThrown, the live part of the SystemStack and
// of every thread stack (without the operand-stack slots above the live top
// of frames whose live top is known), the thread objects and saved exceptions of VM
// threads, the Class object tables, the handles held for native libraries
// and the class-loader chain.
void forEachEngineRoot(RootVisitor visit, void* context);

}  // namespace kiv
