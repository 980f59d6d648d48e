// Conversions between Java strings (UTF-16) and host path text (UTF-8) for
// the file-system natives.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "memory/objects.h"

namespace kiv::natives {

// UTF-8 of UTF-16 text, pairing surrogates; a lone surrogate becomes U+FFFD.
std::string utf8Of(const uint16_t* chars, size_t count);
// The UTF-8 text of a Java string; empty for null.
std::string stringText(ObjectHandle string);
// UTF-16 of UTF-8 text (names from the host); bad bytes are taken as Latin-1.
void appendUtf16(std::vector<uint16_t>& out, const std::string& text);
// A new Java string of host text; null when out of memory.
ObjectHandle newPathString(const std::string& text);

}  // namespace kiv::natives
