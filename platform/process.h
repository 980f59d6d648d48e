// Child processes: started with posix_spawn from an argument vector (never
// through a shell), with each standard stream a pipe, the parent's own
// stream, a file or (for standard error) the same pipe as standard output.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kiv::platform {

enum class ChildStream { PIPE, INHERIT, READ_FILE, WRITE_FILE, APPEND_FILE, TO_OUTPUT, DISCARD };

struct ChildRedirect {
    ChildStream kind = ChildStream::PIPE;
    std::string path;   // for the file kinds
};

struct SpawnRequest {
    std::vector<std::string> arguments;     // program first; looked up on PATH when it has no "/"
    bool replaceEnvironment = false;
    std::vector<std::string> environment;   // "NAME=value", used when replaceEnvironment
    std::string directory;                  // empty: the current directory
    ChildRedirect streams[3];
};

struct SpawnResult {
    int pid = -1;
    int pipes[3] = {-1, -1, -1};   // the parent's ends: child's stdin (write), stdout, stderr (read)
    int error = 0;                 // the OS error code when pid is -1
    std::string failedPath;        // the redirect file that could not be opened, if that failed
};

SpawnResult spawnProcess(const SpawnRequest& request);
// Waits for the child to end: its exit status, or 128 + the signal that
// ended it. -1 when it cannot be waited for.
int waitForProcess(int pid);
// Sends the termination (or, when forcibly, the kill) signal.
bool signalProcess(int pid, bool forcibly);
// True when the process runs with the rights of the administrator (root).
bool processHasAdminRights();
// Flushes the C streams and ends the process at once with `status`, without
// running static destructors: threads of native libraries may still be
// calling into the VM, and must not meet its objects half torn down.
[[noreturn]] void endProcessNow(int status);
// The process's whole environment as "NAME=value" texts.
std::vector<std::string> processEnvironment();

}  // namespace kiv::platform
