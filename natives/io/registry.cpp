// Natives of kiv/sys/registry/Registry: the platform, special folders,
// administrator rights and opening documents with the desktop's program.
#include <string>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "io/child_process.h"
#include "io/special_folders.h"
#include "memory/objects.h"
#include "platform/files.h"
#include "platform/process.h"

namespace kiv::natives {

Slot registryInitializeNative(Slot*) { return 1; }

// The registry here behaves as the NT family's does.
Slot registryNativeGetPlatform(Slot*) { return 2; }

// nativeGetSpecialFolder(int folder): bit 31 asks for the all-users folder.
Slot registryNativeGetSpecialFolder(Slot* args) {
    uint32_t value = static_cast<uint32_t>(argInt(args, 0));
    std::string path = specialFolderPath(static_cast<int>(value & 0x7FFFFFFF), (value & 0x80000000u) != 0);
    return path.empty() ? 0 : newStringUtf8(path);
}

Slot registryNativeProgramHasAdminRights(Slot*) { return platform::processHasAdminRights() ? 1 : 0; }

// nativeWindowsShellExecute(file, verb, parameters, directory): opens the
// file with the desktop's program for it (xdg-open, as an argument vector).
// The result is the id of the process record of that opener.
Slot registryNativeWindowsShellExecute(Slot* args) {
    ObjectHandle file = argObject(args, 0), directory = argObject(args, 3);
    if (!storageOf(file)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    platform::SpawnRequest request;
    request.arguments = {"xdg-open", stringToUtf8(file)};
    if (storageOf(directory)) request.directory = stringToUtf8(directory);
    request.streams[0].kind = platform::ChildStream::INHERIT;
    request.streams[1].kind = platform::ChildStream::INHERIT;
    request.streams[2].kind = platform::ChildStream::INHERIT;
    platform::SpawnResult started = platform::spawnProcess(request);
    if (started.pid < 0) {
        std::string text = "Cannot Shell Execute the file " + platform::lastErrorText(started.error);
        throwException("java/io/IOException", std::string_view(text));
        return 0;
    }
    auto* process = new ChildProcess(started.pid);
    uint32_t id = registerPeer(process);
    if (id == 0) dropPeerReference(process);
    return id;
}

}  // namespace kiv::natives
