// Fuzz target: class bytes from outside parsed and, when the parser accepts
// them, every method with code checked by the bytecode verifier (structure,
// then types). A method is either refused with a message or accepted; the
// check must never crash, hang or read outside the bytes. The input is parsed
// as an application class "Fuzz" so the type check applies to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "classload/class_lookup.h"
#include "classload/lookup_context.h"
#include "classload/runtime_class.h"
#include "engine/code_check.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kiv::fuzzing::World world;
    kiv::RuntimeClass* cls;
    {
        kiv::DeferInitialisation defer;
        cls = kiv::parseClass("Fuzz", 0, data, size, false, nullptr);
    }
    if (!cls) return 0;
    world.classes.push_back(cls);
    for (uint16_t i = 0; i < cls->methodCount; ++i) {
        kiv::RuntimeMethod* m = &cls->methods[i];
        if (!(m->flags & kiv::METHOD_HAS_CODE)) continue;
        (void)kiv::checkCode(m, cls);
    }
    return 0;
}
