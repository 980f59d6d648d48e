// posix_spawn with pipes and redirects.
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

extern char** environ;

namespace kiv::platform {

namespace {

// Closes each end that is open and marks it -1, so a second call, as cleanUp may make, closes
// nothing twice.
void closeAll(int (&fds)[2]) {
    for (int& fd : fds) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

int openRedirect(const ChildRedirect& r) {
    // O_CLOEXEC keeps these files out of the child; the copies that dup2 makes onto descriptors 0
    // to 2 do not carry the flag.
    int flags = O_CLOEXEC;
    switch (r.kind) {
    case ChildStream::READ_FILE: flags |= O_RDONLY; break;
    case ChildStream::WRITE_FILE: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case ChildStream::APPEND_FILE: flags |= O_WRONLY | O_CREAT | O_APPEND; break;
    // DISCARD opens /dev/null write-only whatever the stream, and r.path is not used.
    case ChildStream::DISCARD: return ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    default: return -1;
    }
    return ::open(r.path.c_str(), flags, 0666);
}

}  // namespace

SpawnResult spawnProcess(const SpawnRequest& request) {
    SpawnResult result;
    if (request.arguments.empty()) {
        result.error = EINVAL;
        return result;
    }
    // For each standard stream: the pipe (parent end, child end) or the file.
    int pipes[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
    int files[3] = {-1, -1, -1};
    auto cleanUp = [&] {
        for (auto& p : pipes) closeAll(p);
        for (int& f : files) {
            if (f >= 0) ::close(f);
            f = -1;
        }
    };
    for (int i = 0; i < 3; ++i) {
        const ChildRedirect& r = request.streams[i];
        if (r.kind == ChildStream::PIPE) {
            int fds[2];
            if (::pipe2(fds, O_CLOEXEC) != 0) {
                result.error = errno;
                cleanUp();
                return result;
            }
            // stdin: the child reads fds[0], the parent writes fds[1].
            pipes[i][0] = i == 0 ? fds[1] : fds[0];
            pipes[i][1] = i == 0 ? fds[0] : fds[1];
        } else if (r.kind != ChildStream::INHERIT && r.kind != ChildStream::TO_OUTPUT) {
            files[i] = openRedirect(r);
            if (files[i] < 0) {
                result.error = errno;
                result.failedPath = r.path;
                cleanUp();
                return result;
            }
        }
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int i = 0; i < 3; ++i) {
        // Each child pipe end, or else each opened file, is copied onto its stream number; a
        // stream with neither keeps the parent's descriptor.
        int source = pipes[i][1] >= 0 ? pipes[i][1] : files[i];
        if (source >= 0) posix_spawn_file_actions_adddup2(&actions, source, i);
    }
    // Added after the stdout action, so stderr follows stdout wherever it was redirected.
    if (request.streams[2].kind == ChildStream::TO_OUTPUT) posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (!request.directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, request.directory.c_str());

    std::vector<char*> argv;
    for (const std::string& a : request.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (request.replaceEnvironment) {
        for (const std::string& e : request.environment) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
    }
    // The child starts with default signal handling whatever the VM ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without POSIX_SPAWN_SETSIGDEF, a SIGPIPE ignored in this process would stay ignored in the
    // child after exec.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    // posix_spawnp searches PATH when argv[0] has no slash; it returns an error number instead of
    // setting errno, which is why rc is stored as the error.
    int rc = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(),
                          request.replaceEnvironment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The parent drops every child end and file even on success: holding the write end of the
    // child's stdout pipe would keep the parent's reads from ever seeing end of file.
    for (int i = 0; i < 3; ++i) {
        if (pipes[i][1] >= 0) ::close(pipes[i][1]);
        pipes[i][1] = -1;
        if (files[i] >= 0) ::close(files[i]);
        files[i] = -1;
    }
    if (rc != 0) {
        result.error = rc;
        cleanUp();
        return result;
    }
    result.pid = pid;
    // Only parent pipe ends are handed out; streams that were not piped give -1.
    for (int i = 0; i < 3; ++i) result.pipes[i] = pipes[i][0];
    return result;
}

int waitForProcess(int pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A death by signal is reported as the shell does: SIGKILL, 9, gives 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

bool signalProcess(int pid, bool forcibly) { return ::kill(pid, forcibly ? SIGKILL : SIGTERM) == 0; }

bool processHasAdminRights() { return ::geteuid() == 0; }

std::vector<std::string> processEnvironment() {
    std::vector<std::string> all;
    for (char** e = environ; e && *e; ++e) all.emplace_back(*e);
    return all;
}

void endProcessNow(int status) {
    // _exit skips stdio flushing and exit handlers, so all buffered stdio output is flushed here
    // first.
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace kiv::platform
