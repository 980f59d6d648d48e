// The unit tests read the VM's debug output (collector reports, image
// warnings) from standard error. Debug output is silent unless KIV_DEBUG
// names a target, and the target is read once per process, so it is set
// before any test runs.
#include <cstdlib>

namespace {
const bool debugOutputOnStderr = [] {
    setenv("KIV_DEBUG", "stderr", 1);
    return true;
}();
}  // namespace
