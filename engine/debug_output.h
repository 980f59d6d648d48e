// The VM's debug output: text lines on the process console, each followed by
// a carriage return and line feed.
#pragma once
#include <string_view>

#include "platform/console.h"

namespace kiv {

inline void debugLine(std::string_view text) {
    platform::debugOutput(text);
    platform::debugOutput("\r\n");
}

}  // namespace kiv
