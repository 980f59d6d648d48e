// Finding resources in the appended blocks of the program file.
#include "classpath/module_resource.h"

#include "classpath/resource_blocks.h"

namespace kiv {

namespace {

// An entry of an appended block; its bytes stay in the block's memory, which
// lives for the whole run.
class BlockEntryResource final : public ModuleResource {
public:
    BlockEntryResource(const uint8_t* bytes, size_t length) : bytes_(bytes), length_(length) {}
    size_t size() const override { return length_; }
    const uint8_t* data() const override { return bytes_; }

private:
    const uint8_t* bytes_;
    size_t length_;
};

}  // namespace

void ModuleResource::release() {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

PlatformStream* ModuleResource::openStream() { return nullptr; }

int findResources(ResourceModule module, std::string_view name, std::string_view type,
                  std::vector<ModuleResourceRef>* results) {
    // Modules have no resources of their own here, so `module` does not
    // narrow the search: both modules see the program file's blocks.
    (void)module;
    std::string key = resourceBlockKey(type, name);
    int found = 0;
    for (const ResourceBlock& block : programResourceBlocks()) {
        std::optional<ImageEntryView> entry = block.container().find(key);
        if (!entry) continue;
        results->emplace_back(new BlockEntryResource(entry->data, entry->length));
        ++found;
    }
    return found;
}

ModuleResourceRef findResource(ResourceModule module, std::string_view name, std::string_view type) {
    std::vector<ModuleResourceRef> results;
    if (findResources(module, name, type, &results) == 0) return {};
    return std::move(results.front());
}

ModuleResourceRef findProgramResource(std::string_view name, std::string_view type) {
    if (ModuleResourceRef found = findResource(ResourceModule::PROGRAM, name, type)) return found;
    return findResource(ResourceModule::HOST, name, type);
}

}  // namespace kiv
