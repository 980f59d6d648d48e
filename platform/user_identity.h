// Who runs the program and on what: the facts behind the user.* and os.*
// system properties.
#pragma once
#include <string>

namespace kiv::platform {

struct UserIdentity {
    std::string name;   // login name of the effective user ("" when unknown)
    std::string home;   // that user's home directory ("" when unknown)
};

// From the user database first (the environment may be missing or stale
// under cron, sudo or `env -i`), the environment as a fallback.
UserIdentity currentUser();

// The processor architecture as Java names it ("amd64", "aarch64", "x86").
const char* processorArchitecture();

// The kernel release ("6.1.0-13-amd64"); "" when unknown.
std::string osVersion();

}  // namespace kiv::platform
