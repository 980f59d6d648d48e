// The release-hook table: class names whose objects need a free hook when the
// collector reclaims them. Each entry is written once in KIV_RELEASE_HOOKS
// below as H("class/Name", function); the hooks themselves belong to the
// subsystems that own the native peers. A class without an entry inherits
// its superclass's hook (class loading does that).
#include <string_view>

#include "engine/native_binding.h"
#include "memory/peer_table.h"
#include "memory/references.h"

// Add H("kiv/...", hookFunction) entries here, declaring each function in
// the namespace kiv.
#define KIV_RELEASE_HOOKS(H) \
    H("java/lang/ref/Reference", referenceFreeHook) \
    H("java/lang/ref/ReferenceQueue", referenceQueueFreeHook) \
    H("kiv/sys/ResourceCache", releasePeerInSlot0) \
    H("kiv/sys/WeakSet", releasePeerInSlot0) \
    H("kiv/sys/NativeHandle", releasePeerInSlot0) \
    H("kiv/fx/Image", releasePeerInSlot0) \
    H("kiv/fx/Picture", releasePeerInSlot0) \
    H("kiv/fx/Graphics", releasePeerInSlot0) \
    H("kiv/fx/FontMetrics", releasePeerInSlot0) \
    H("kiv/sys/ClassCounter", releasePeerInSlot0) \
    H("kiv/fx/sound/WaveOutput", releasePeerInSlot0) \
    H("kiv/fx/sound/WaveInput", releasePeerInSlot0) \
    H("kiv/io/SerialPort", releasePeerInSlot0) \
    H("kiv/io/SerialInputStream", releasePeerInSlot0) \
    H("kiv/io/SerialOutputStream", releasePeerInSlot0)

namespace kiv {

namespace {
struct HookEntry {
    std::string_view name;
    ClassHook hook;
};
#define KIV_HOOK_ENTRY(cls, fn) {cls, &fn},
constexpr HookEntry HOOKS[] = {KIV_RELEASE_HOOKS(KIV_HOOK_ENTRY){{}, nullptr}};
#undef KIV_HOOK_ENTRY
}  // namespace

ClassHook findReleaseHook(std::string_view className) {
    // Names shorter than 6 characters have no hook; the sixth character is
    // tested before the whole name.
    if (className.size() < 6) return nullptr;
    for (const HookEntry& entry : HOOKS) {
        if (!entry.hook) break;
        if (entry.name.size() == className.size() && entry.name[5] == className[5] && entry.name == className)
            return entry.hook;
    }
    return nullptr;
}

}  // namespace kiv
