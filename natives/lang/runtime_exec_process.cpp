// Natives of java/lang/Runtime$execProcess: starting a child process with
// pipes or redirects, waiting for it, its exit code, ending it. The process
// record and the pipe streams are handed to Java as peer ids.
#include <cstring>
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "io/child_process.h"
#include "io/pipe_stream.h"
#include "memory/objects.h"
#include "platform/files.h"
#include "platform/process.h"
#include "threads/native_calls.h"

namespace kiv::natives {

namespace {

// The Strings of a String[] (null elements as empty texts).
std::vector<std::string> stringsOf(ObjectHandle array) {
    std::vector<std::string> out;
    if (!storageOf(array) || !isArray(array) || arrayElementType(array) != ELEM_OBJECT) return out;
    uint32_t n = arrayLength(array);
    for (uint32_t i = 0; i < n; ++i) {
        ObjectHandle s = reinterpret_cast<Slot*>(arrayElements(array))[i];
        out.push_back(storageOf(s) ? stringToUtf8(s) : std::string());
    }
    return out;
}

// A redirect written by the library: null (a pipe), "inherit", "discard",
// "merge" (standard error into standard output), "<path", ">path", ">>path".
platform::ChildRedirect redirectOf(const std::string& spec, bool present) {
    platform::ChildRedirect r;
    if (!present || spec.empty()) return r;
    if (spec == "inherit") {
        r.kind = platform::ChildStream::INHERIT;
    } else if (spec == "discard") {
        r.kind = platform::ChildStream::DISCARD;
    } else if (spec == "merge") {
        r.kind = platform::ChildStream::TO_OUTPUT;
    } else if (spec.rfind(">>", 0) == 0) {
        r.kind = platform::ChildStream::APPEND_FILE;
        r.path = spec.substr(2);
    } else if (spec[0] == '>') {
        r.kind = platform::ChildStream::WRITE_FILE;
        r.path = spec.substr(1);
    } else if (spec[0] == '<') {
        r.kind = platform::ChildStream::READ_FILE;
        r.path = spec.substr(1);
    }
    return r;
}

uint32_t handOutPeer(PlatformObject* object) {
    uint32_t id = registerPeer(object);
    if (id == 0) dropPeerReference(object);
    return id;
}

class ProcessWait : public NativeCallHandler {
public:
    ProcessWait(ChildProcess* process, int64_t millis) : process_(process), millis_(millis) {
        addPeerReference(process);
    }
    ~ProcessWait() override { dropPeerReference(process_); }
    void execute() override { ended_ = process_->waitFor(millis_); }
    Slot deliver(Slot* high) override {
        *high = 0;
        return ended_ ? 1 : 0;
    }
    bool interruptible() const override { return true; }
    void interrupt() override { process_->cancelWaits(); }

private:
    ChildProcess* process_;
    int64_t millis_;
    bool ended_ = false;
};

}  // namespace

// static makeProcess(String[] command, String[] environment, Object redirects, String directory): int[4]
Slot execProcessMakeProcess(Slot* args) {
    ObjectHandle command = argObject(args, 0), environment = argObject(args, 1);
    ObjectHandle options = argObject(args, 2), directory = argObject(args, 3);
    platform::SpawnRequest request;
    request.arguments = stringsOf(command);
    if (request.arguments.empty()) {
        throwException("java/io/IOException", "No command given!");
        return 0;
    }
    if (storageOf(environment)) {
        request.replaceEnvironment = true;
        request.environment = stringsOf(environment);
    }
    if (storageOf(directory)) request.directory = stringToUtf8(directory);
    if (storageOf(options) && isArray(options) && arrayElementType(options) == ELEM_OBJECT) {
        uint32_t n = arrayLength(options);
        for (uint32_t i = 0; i < 3 && i < n; ++i) {
            ObjectHandle s = reinterpret_cast<Slot*>(arrayElements(options))[i];
            request.streams[i] = redirectOf(storageOf(s) ? stringToUtf8(s) : std::string(), storageOf(s) != nullptr);
        }
    }
    platform::SpawnResult started = platform::spawnProcess(request);
    if (started.pid < 0) {
        std::string text;
        if (!started.failedPath.empty()) {
            text = started.failedPath + " (" + platform::lastErrorText(started.error) + ")";
        } else {
            text = "Cannot run program \"" + request.arguments[0] + "\"";
            if (!request.directory.empty()) text += " (in directory \"" + request.directory + "\")";
            text += ": error=" + std::to_string(started.error) + ", " + platform::lastErrorText(started.error);
        }
        throwException("java/io/IOException", std::string_view(text));
        return 0;
    }
    Slot ids[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (started.pipes[i] >= 0) ids[i] = handOutPeer(new PipeStream(started.pipes[i], i != 0));
    }
    ids[3] = handOutPeer(new ChildProcess(started.pid));
    ObjectHandle result = newArray(4, ELEM_INT);
    if (!result) return 0;
    std::memcpy(arrayElements(result), ids, sizeof ids);
    return result;
}

// static waitFor(int process, long millis): true once the child has ended;
// -1 waits without limit. The wait runs on a native call thread.
Slot execProcessWaitFor(Slot* args) {
    auto* process = peerAs<ChildProcess>(static_cast<uint32_t>(argInt(args, 0)));
    if (!process) {
        throwException("java/lang/IllegalStateException", "process record released");
        return 0;
    }
    return startNativeCall(std::make_unique<ProcessWait>(process, argLong(args, 1)));
}

// static exitValue(int process): the exit code (128 + signal for a killed child).
Slot execProcessExitValue(Slot* args) {
    auto* process = peerAs<ChildProcess>(static_cast<uint32_t>(argInt(args, 0)));
    int code = 0;
    if (!process || !process->exitCode(&code)) {
        throwException("java/lang/IllegalThreadStateException", "Process still running.");
        return 0;
    }
    return static_cast<Slot>(code);
}

// static destroy(int process, boolean forcibly)
Slot execProcessDestroy(Slot* args) {
    if (auto* process = peerAs<ChildProcess>(static_cast<uint32_t>(argInt(args, 0))))
        process->destroy(argBool(args, 1));
    return 0;
}

// static pid(int process)
Slot execProcessPid(Slot* args) {
    auto* process = peerAs<ChildProcess>(static_cast<uint32_t>(argInt(args, 0)));
    return static_cast<Slot>(process ? process->pid() : -1);
}

// static release(int process): drops the record's id.
Slot execProcessRelease(Slot* args) {
    if (auto* process = peerAs<ChildProcess>(static_cast<uint32_t>(argInt(args, 0)))) dropPeerReference(process);
    return 0;
}

// static environment(): the process environment as "NAME=value" Strings.
Slot execProcessEnvironment(Slot*) {
    std::vector<std::string> all = platform::processEnvironment();
    RuntimeClass* stringClass = findClass("java/lang/String");
    if (!stringClass) return 0;
    ObjectHandle array = newObjectArray(stringClass, static_cast<int32_t>(all.size()));
    if (!array) return 0;
    RootScope keep(array);
    for (size_t i = 0; i < all.size(); ++i) {
        ObjectHandle s = newStringUtf8(all[i]);
        if (!s) return 0;
        reinterpret_cast<Slot*>(arrayElements(array))[i] = s;
    }
    return array;
}

}  // namespace kiv::natives
