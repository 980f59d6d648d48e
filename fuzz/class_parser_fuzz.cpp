// Fuzz target: class bytes from outside handed to the class parser. Each input
// runs in the process's small world (class memory, object heap and the library
// classes the parser and its errors need, as the class-loading unit tests
// build it), which takes back what the input added; the input is parsed as the VM's own class "t/Fuzz" with initialisation
// deferred, so no bytecode runs. A refused class must come back as nullptr,
// never as a crash or a read outside the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "classload/class_lookup.h"
#include "classload/lookup_context.h"
#include "classload/runtime_class.h"
#include "engine/exceptions.h"
#include "fuzz_world.h"

namespace {
using kiv::RuntimeClass;
using kiv::fuzzing::InputScope;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputScope input;
    RuntimeClass* cls;
    {
        kiv::DeferInitialisation defer;
        cls = kiv::parseClass("t/Fuzz", 0, data, size, false, nullptr);
    }
    if (cls) {
        if (kiv::PendingException) std::abort();   // success leaves no exception
        input.classes.push_back(cls);
    }
    // A refusal usually leaves an exception pending, but not always: a missing
    // superclass is left for the caller's lookup to report. Either way the
    // end of the input's scope clears it.
    return 0;
}
