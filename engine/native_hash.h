// The native hash: high half from the class name, low half from the method
// name and descriptor; each byte counts as a signed 8-bit value.
#pragma once
#include <cstdint>
#include <string_view>

namespace kiv {

constexpr uint32_t nativeHashPart(std::string_view s) {
    uint32_t sum = 0;
    for (char c : s) sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return static_cast<uint32_t>(s.size()) + 64u * sum;
}

constexpr uint32_t computeNativeHash(std::string_view className, std::string_view methodName,
                                     std::string_view descriptor) {
    uint32_t high = nativeHashPart(className) & 0xFFFFu;
    uint32_t low = (nativeHashPart(methodName) + nativeHashPart(descriptor)) & 0xFFFFu;
    return high << 16 | low;
}

}  // namespace kiv
