// Name masks of directory listings ("*.txt", "a?c.*"): "*" and "?" wildcards,
// letters compared without case, with the extension after the last "." of
// mask and name matched separately.
#pragma once
#include <string_view>

namespace kiv {

bool maskMatches(std::string_view name, std::string_view mask);

}  // namespace kiv
