// XDG base and user directories.
#include "io/special_folders.h"

#include <cstdlib>
#include <fstream>

namespace kiv {

namespace {

// An unset or empty HOME gives "/", so every path built on it starts at the root, e.g. "/" +
// "/.config" becomes "//.config".
std::string home() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : "/";
}

// Only a value starting with '/' is taken; an unset, empty or relative variable gives the
// fallback.
std::string envOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v == '/' ? v : fallback;
}

// XDG_<NAME>_DIR from user-dirs.dirs ("$HOME/Desktop" style values).
std::string userDir(const std::string& name, const std::string& fallback) {
    // A missing or unreadable file ends the loop at once and the fallback is returned.
    std::ifstream in(envOr("XDG_CONFIG_HOME", home() + "/.config") + "/user-dirs.dirs");
    std::string line, key = "XDG_" + name + "_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        // XDG_DESKTOP_DIR="$HOME/Desktop" loses its quotes here and becomes home() + "/Desktop"
        // below; a line whose value is still not absolute is skipped, and a later matching line
        // may still win.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.rfind("$HOME", 0) == 0) v = home() + v.substr(5);
        if (!v.empty() && v[0] == '/') return v;
    }
    return fallback;
}

}  // namespace

std::string specialFolderPath(int folder, bool allUsers) {
    std::string dataHome = envOr("XDG_DATA_HOME", home() + "/.local/share");
    switch (folder) {
    case FOLDER_PROGRAMS:
    case FOLDER_STARTMENU:
        return allUsers ? "/usr/share/applications" : dataHome + "/applications";
    case FOLDER_DESKTOPDIRECTORY:
        return allUsers ? "/usr/share/desktop-directories" : userDir("DESKTOP", home() + "/Desktop");
    case FOLDER_APP_DATA:
        return allUsers ? "/usr/share" : dataHome;
    default:
        // Any other folder number is unknown here and gives "".
        return "";
    }
}

}  // namespace kiv
