// The system time zone on POSIX: /etc/localtime is normally a symbolic link
// into the zone database; Debian also writes the id to /etc/timezone.
#include "platform/time_zone.h"

#include <unistd.h>

#include <fstream>
#include <vector>

namespace kiv::platform {

namespace {

std::optional<std::string> linkTarget(const char* path) {
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t length = ::readlink(path, buffer.data(), buffer.size());
        if (length < 0) return std::nullopt;
        if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(length));
        if (buffer.size() >= 65536) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
}

bool plausibleId(const std::string& id) {
    if (id.empty() || id.size() > 128 || id[0] == '/' || id.find("..") != std::string::npos) return false;
    for (char c : id)
        if (!(isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '+'))
            return false;
    return true;
}

}  // namespace

std::optional<std::string> systemZoneId() {
    if (auto target = linkTarget("/etc/localtime")) {
        const std::string marker = "zoneinfo/";
        size_t at = target->rfind(marker);
        if (at != std::string::npos) {
            std::string id = target->substr(at + marker.size());
            // "posix/" and "right/" hold the same zones with other leap-second rules.
            for (const char* prefix : {"posix/", "right/"})
                if (id.rfind(prefix, 0) == 0) id = id.substr(std::string(prefix).size());
            if (plausibleId(id)) return id;
        }
    }
    std::ifstream file("/etc/timezone");
    std::string line;
    if (file && std::getline(file, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (plausibleId(line)) return line;
    }
    return std::nullopt;
}

}  // namespace kiv::platform
