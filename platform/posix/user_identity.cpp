// The effective user, the processor architecture and the kernel release.
#include "platform/user_identity.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace kiv::platform {

namespace {

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

UserIdentity currentUser() {
    UserIdentity user;
    struct passwd entry {};
    struct passwd* found = nullptr;
    long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        if (found->pw_name) user.name = found->pw_name;
        if (found->pw_dir) user.home = found->pw_dir;
    }
    if (user.name.empty()) user.name = environmentText("USER");
    // Java reads the home directory from the user database too; HOME only
    // stands in when the database has no entry for the user.
    if (user.home.empty()) user.home = environmentText("HOME");
    return user;
}

const char* processorArchitecture() {
#if defined(__x86_64__)
    return "amd64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__i386__)
    return "x86";
#elif defined(__arm__)
    return "arm";
#elif defined(__riscv) && __riscv_xlen == 64
    return "riscv64";
#else
    return "unknown";
#endif
}

std::string osVersion() {
    struct utsname names {};
    if (uname(&names) != 0) return "";
    return names.release;
}

}  // namespace kiv::platform
