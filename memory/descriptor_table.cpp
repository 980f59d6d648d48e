// The VM-wide table of array element descriptors. ELEM_ARRAY arrays record
// their element descriptor ("[I", "[[Ljava/lang/String;") by a small id in a
// 32-bit word; ids start at 1 and are never reused, so 0 means "none".
#include <deque>
#include <string>
#include <unordered_map>

#include "memory/objects.h"

namespace kiv {

namespace {

// A deque keeps the texts at stable addresses, so the map can key on views.
std::deque<std::string>& texts() {
    static std::deque<std::string> t;
    return t;
}
std::unordered_map<std::string_view, uint32_t>& ids() {
    static std::unordered_map<std::string_view, uint32_t> m;
    return m;
}

}  // namespace

uint32_t descriptorId(std::string_view descriptor) {
    auto it = ids().find(descriptor);
    if (it != ids().end()) return it->second;
    texts().emplace_back(descriptor);
    uint32_t id = static_cast<uint32_t>(texts().size());
    ids().emplace(texts().back(), id);
    return id;
}

std::string_view descriptorById(uint32_t id) {
    if (id == 0 || id > texts().size()) return {};
    return texts()[id - 1];
}

}  // namespace kiv
