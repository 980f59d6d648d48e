// Resources packaged with the program: ModuleResource and the lookups that
// find them by name and type.
//
// A module here is the program or the program hosting the VM. On this
// platform modules carry no resources of their own: every resource is an
// entry of a block appended to the program's file (resource_blocks.h), so a
// lookup in either module ends in those blocks.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace kiv {

class PlatformStream;   // a byte stream of the I/O layer

// One found resource. Reference-counted: a new resource holds one reference,
// which its finder hands to the caller.
class ModuleResource {
public:
    ModuleResource(const ModuleResource&) = delete;
    ModuleResource& operator=(const ModuleResource&) = delete;

    void addRef() { references_.fetch_add(1, std::memory_order_relaxed); }
    void release();

    virtual size_t size() const = 0;
    // The bytes, valid for the whole run (they live in the block's memory).
    virtual const uint8_t* data() const = 0;
    // A memory stream over the bytes. Memory streams belong to the I/O layer;
    // until it provides them this returns nullptr and callers use data().
    virtual PlatformStream* openStream();

protected:
    ModuleResource() = default;
    virtual ~ModuleResource() = default;

private:
    std::atomic<int> references_{1};
};

// Owns one reference to a ModuleResource.
class ModuleResourceRef {
public:
    ModuleResourceRef() = default;
    explicit ModuleResourceRef(ModuleResource* adopted) : resource_(adopted) {}
    ModuleResourceRef(const ModuleResourceRef& other) : resource_(other.resource_) {
        if (resource_) resource_->addRef();
    }
    ModuleResourceRef(ModuleResourceRef&& other) noexcept
        : resource_(std::exchange(other.resource_, nullptr)) {}
    ModuleResourceRef& operator=(ModuleResourceRef other) noexcept {
        std::swap(resource_, other.resource_);
        return *this;
    }
    ~ModuleResourceRef() {
        if (resource_) resource_->release();
    }

    ModuleResource* get() const { return resource_; }
    ModuleResource* operator->() const { return resource_; }
    explicit operator bool() const { return resource_ != nullptr; }
    // Gives the reference to the caller.
    ModuleResource* detach() { return std::exchange(resource_, nullptr); }

private:
    ModuleResource* resource_ = nullptr;
};

enum class ResourceModule { PROGRAM, HOST };

// Appends every resource of `type` named `name` found for `module`: the
// module's own resource (none on this platform), then the entry
// TYPE/NAME of each appended block, nearest the end of the file first.
// Returns how many were appended.
int findResources(ResourceModule module, std::string_view name, std::string_view type,
                  std::vector<ModuleResourceRef>* results);
// The first result of findResources, or an empty reference.
ModuleResourceRef findResource(ResourceModule module, std::string_view name, std::string_view type);
// findResource in the program module, else in the host module.
ModuleResourceRef findProgramResource(std::string_view name, std::string_view type);

}  // namespace kiv
