// The process-wide launch settings and program location. Both are written on
// the start-up thread before the VM runs any Java code and only read after.
#include "startup/launch_options.h"

namespace kiv {

LaunchOptions& launchOptions() {
    static LaunchOptions options;
    return options;
}

ProgramLocation& programLocation() {
    static ProgramLocation location;
    return location;
}

}  // namespace kiv
