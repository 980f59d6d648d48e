// Texts that name a member in linkage errors, worded as Java words them.
#pragma once
#include <string>
#include <string_view>

namespace kiv {

// 'void pkg.Owner.name(int, java.lang.String[])' for an internal class name,
// a method name and its descriptor.
std::string methodText(std::string_view owner, std::string_view name, std::string_view descriptor);

}  // namespace kiv
