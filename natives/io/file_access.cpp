// Natives of kiv/io/FileAccess: permission checks and changes, file-system
// space, link resolution for canonical paths, and syncing the standard
// handles. Paths arrive as Java strings; a null path names nothing.
#include <string>

#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/io/path_text.h"
#include "platform/file_handles.h"

namespace kiv::natives {

namespace {
// The access bits as the Java side numbers them, the same as the platform's.
static_assert(platform::ACCESS_READ == 4 && platform::ACCESS_WRITE == 2 && platform::ACCESS_EXECUTE == 1);

// Space kinds as the Java side numbers them.
constexpr int SPACE_TOTAL = 0;
constexpr int SPACE_FREE = 1;
}  // namespace

Slot fileAccessCheck(Slot* args) {
    std::string path = stringText(argObject(args, 0));
    int access = argInt(args, 1) & (platform::ACCESS_READ | platform::ACCESS_WRITE | platform::ACCESS_EXECUTE);
    return platform::pathAccessible(path, access) ? 1 : 0;
}

Slot fileAccessSetPermission(Slot* args) {
    std::string path = stringText(argObject(args, 0));
    int access = argInt(args, 1) & (platform::ACCESS_READ | platform::ACCESS_WRITE | platform::ACCESS_EXECUTE);
    return platform::setPathPermission(path, access, argBool(args, 2), argBool(args, 3), nullptr) ? 1 : 0;
}

Slot fileAccessSpace(Slot* args) {
    std::string path = stringText(argObject(args, 0));
    int kind = argInt(args, 1);
    platform::SpaceKind which = kind == SPACE_TOTAL  ? platform::SpaceKind::TOTAL
                                : kind == SPACE_FREE ? platform::SpaceKind::FREE
                                                     : platform::SpaceKind::USABLE;
    int64_t bytes = platform::fileSystemSpace(path, which);
    return returnLong(bytes < 0 ? 0 : bytes);
}

Slot fileAccessResolveLinks(Slot* args) {
    ObjectHandle text = argObject(args, 0);
    if (!storageOf(text)) return 0;
    return newPathString(platform::resolveExistingPrefix(stringText(text)));
}

Slot fileAccessSyncStandard(Slot* args) {
    int which = argInt(args, 0);
    if (which < 0 || which > 2) return 0;
    return platform::syncFileHandle(which, nullptr) ? 1 : 0;
}

}  // namespace kiv::natives
