// Fuzz target: class bytes from outside parsed and, when the parser accepts
// them, every method with code checked by the bytecode verifier (structure,
// then types). A method is either refused with a message or accepted; the
// check must never crash, hang or read outside the bytes. The input is parsed
// under the name it gives itself, so that the seeds (javac output) and what
// grows from them get past the parser; a library name, or none, becomes the
// application class "Fuzz" so the type check applies to it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "classload/class_lookup.h"
#include "classload/lookup_context.h"
#include "classload/class_tables.h"
#include "classload/runtime_class.h"
#include "engine/code_check.h"
#include "fuzz_world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kiv::fuzzing::InputScope input;
    kiv::RuntimeClass* cls;
    {
        kiv::DeferInitialisation defer;
        std::optional<std::string> own = kiv::classFileName(data, size);
        std::string name = own && !own->empty() && !kiv::searchClassTables(*own) && own->rfind("java/", 0) != 0 &&
                                   own->rfind("kiv/", 0) != 0
                               ? *own
                               : std::string("Fuzz");
        cls = kiv::parseClass(name, 0, data, size, false, nullptr);
    }
    if (!cls) return 0;
    input.classes.push_back(cls);
    for (uint16_t i = 0; i < cls->methodCount; ++i) {
        kiv::RuntimeMethod* m = &cls->methods[i];
        if (!(m->flags & kiv::METHOD_HAS_CODE)) continue;
        (void)kiv::checkCode(m, cls);
    }
    return 0;
}
