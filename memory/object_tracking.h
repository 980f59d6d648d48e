// Debugging views of the heap: why an object is alive (Vm.trackObject) and
// how many instances each class has (ClassCounter).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "memory/object_handle.h"

namespace kiv {

// The chain of referrers from a root down to the object, one line per
// object ("<handle> (<class>)" or "<handle> (array)"), then the message of
// the root that holds the chain, then a line feed. "Not found!" when nothing
// holds it (a collection is run then). Track key -1 skips the search.
std::string explainWhyAlive(int32_t trackKey);

// Instance counts of the live objects, in address order of first
// appearance: internal class names for objects, the Class descriptor with
// "." separators for arrays ("[I", "[Ljava.lang.String;").
using InstanceCounts = std::vector<std::pair<std::string, uint32_t>>;
InstanceCounts countInstances();

}  // namespace kiv
