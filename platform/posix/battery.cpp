#include "platform/battery.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace kiv::platform {

namespace {

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

}  // namespace

int batteryPercent(const std::string& directory) {
    std::error_code ec;
    std::vector<std::filesystem::path> supplies;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        supplies.push_back(it->path());
    // The same battery first on every call, whatever order the directory lists.
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (firstLine(supply / "type") != "Battery") continue;
        // A peripheral's own battery (a mouse, a headset) says so in its scope.
        if (firstLine(supply / "scope") == "Device") continue;
        std::string capacity = firstLine(supply / "capacity");
        if (capacity.empty() || capacity.size() > 3) continue;
        if (!std::all_of(capacity.begin(), capacity.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
        int percent = std::stoi(capacity);
        if (percent <= 100) return percent;
    }
    return -1;
}

}  // namespace kiv::platform
