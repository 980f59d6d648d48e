/*
 * Registers the program as the opener of ".kiv" files for the current user, and can take that
 * back. Installing writes keys for a document type into the user's registry store, then a MIME
 * package, a desktop entry and a default-application line in mimeapps.list. The data and config
 * directories come from XDG variables, falling back below HOME. Each step runs even when an
 * earlier one failed, and the result is false if any of them failed. Desktop caches are rebuilt
 * only when a file write was attempted during install, but always after removal.
 */
#include "startup/file_association.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "io/registry_store.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/program_paths.h"

namespace kiv {

namespace {

constexpr const char* DOCUMENT_TYPE = "KivFile10";
constexpr const char* MIME_TYPE = "application/x-kiv-application";
constexpr const char* DESKTOP_FILE = "kiv-application.desktop";
constexpr const char* MIME_PACKAGE = "kiv-application.xml";

// A variable counts only when it holds an absolute path; otherwise the directory sits below HOME,
// or below /tmp when HOME is empty or unset.
std::string xdgDirectory(const char* variable, const char* fallbackBelowHome) {
    bool found = false;
    std::string value = platform::environmentVariable(variable, &found);
    if (found && !value.empty() && value[0] == '/') return value;
    std::string home = platform::environmentVariable("HOME", &found);
    return (home.empty() ? std::string("/tmp") : home) + "/" + fallbackBelowHome;
}

std::string dataHome() { return xdgDirectory("XDG_DATA_HOME", ".local/share"); }
std::string configHome() { return xdgDirectory("XDG_CONFIG_HOME", ".config"); }

std::string readText(const std::string& path);

// Writes the file unless it already holds the text; `changed` notes a write.
bool writeText(const std::string& path, const std::string& text, bool* changed = nullptr) {
    // An identical file is left untouched, so `changed` is set only when a write is attempted, and
    // installFileAssociation refreshes caches only then. The parent directory is created before
    // writing.
    auto current = platform::readWholeFile(path);
    if (current && std::string(current->begin(), current->end()) == text) return true;
    if (changed) *changed = true;
    std::string error;
    std::string directory = std::filesystem::path(path).parent_path().string();
    return platform::createDirectories(directory, &error) &&
           platform::writeFileAtomically(path, text.data(), text.size(), false, &error);
}

std::string readText(const std::string& path) {
    auto bytes = platform::readWholeFile(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Escapes the characters a desktop entry's string value treats specially.
std::string desktopValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// The MIME package maps the "*.kiv" glob to MIME_TYPE; it is written under the data home's
// mime/packages, which update-mime-database reads.
std::string mimePackage() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + std::string(MIME_TYPE) + "\">\n"
           "    <comment>Kiv Application</comment>\n"
           "    <glob pattern=\"*.kiv\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

// The Exec value goes through two escapes, desktopExecLine's for a quoted argument and then
// desktopValue's for a string value, so a backslash added by the first is written doubled in the
// file.
std::string desktopEntry(const std::string& program) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Kiv Application\n"
           "Comment=Runs a Kiv application\n"
           "Exec=" + desktopValue(desktopExecLine(program)) + "\n"
           "MimeType=" + MIME_TYPE + ";\n"
           "NoDisplay=true\n"
           "Terminal=false\n";
}

// The desktop's caches of MIME types and desktop entries, rebuilt by their
// tools when they are installed; without them the files alone still serve
// desktops that read the directories themselves.
void refreshDesktopCaches() {
    // Each tool gets its directory below the data home. A tool that does not start (pid 0 or less)
    // is skipped; each started one runs with its streams discarded and is waited for.
    const char* tools[][2] = {{"update-mime-database", "/mime"}, {"update-desktop-database", "/applications"}};
    for (auto& tool : tools) {
        platform::SpawnRequest request;
        request.arguments = {tool[0], dataHome() + tool[1]};
        for (auto& stream : request.streams) stream.kind = platform::ChildStream::DISCARD;
        platform::SpawnResult started = platform::spawnProcess(request);
        if (started.pid > 0) platform::waitForProcess(started.pid);
    }
}

bool setDefault(RegistryStore& store, const std::string& path, const std::string& value) {
    // Writes the key's default, empty-named value as a string; fails when the key does not open.
    int64_t key = store.openKey("HKEY_CLASSES_ROOT", path, true);
    return key && store.setValue(key, "", REGISTRY_STRING, value);
}

bool deleteKey(RegistryStore& store, const std::string& path) {
    int64_t key = store.openKey("HKEY_CLASSES_ROOT", path, false);
    // A key that does not open counts as already gone, so removing twice still succeeds.
    return !key || store.deleteKey(key);
}

}  // namespace

std::string associationProgramPath(const std::string& modulePath) {
    // Inserts w before the last dot of the file name when the character before that dot is e or E,
    // matching its case: "/opt/kive.bin" gives "/opt/kivew.bin" and "/opt/KIVE.bin" gives
    // "/opt/KIVEW.bin". A last element without a dot, or with a dot right after the separator, is
    // returned unchanged.
    size_t slash = modulePath.find_last_of('/');
    size_t dot = modulePath.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0) return modulePath;
    char before = modulePath[dot - 1];
    if (before != 'e' && before != 'E') return modulePath;
    return modulePath.substr(0, dot) + (before == 'E' ? "W" : "w") + modulePath.substr(dot);
}

std::string desktopExecLine(const std::string& program) {
    // Inside double quotes the desktop entry rules escape ", `, $ and \ with
    // a backslash; a percent sign is written twice.
    std::string out = "\"";
    for (char c : program) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        if (c == '%') out += '%';
        out += c;
    }
    // %f is the desktop entry field code for a single file name. Example: /a b/$x becomes "/a
    // b/\$x" %f.
    return out + "\" %f";
}

std::string updateMimeAppsText(const std::string& text, const std::string& mimeType, const std::string& desktopFile,
                               bool set) {
    // Inside [Default Applications], the first line for mimeType is replaced by the entry when
    // `set`, and any further lines for it are dropped; when `set` is false, all of them are
    // dropped. Lines elsewhere are kept as they are.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string entry = mimeType + "=" + desktopFile + ";";
    bool inDefaults = false, placed = false;
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        if (!line.empty() && line[0] == '[') {
            // The defaults section ended without a line for the type, so the entry goes at its
            // end, before the next header.
            if (inDefaults && set && !placed) {
                out.push_back(entry);
                placed = true;
            }
            // The header must match exactly, with no blanks around it.
            inDefaults = line == "[Default Applications]";
        } else if (inDefaults && line.rfind(mimeType + "=", 0) == 0) {
            if (set && !placed) out.push_back(entry);
            placed = placed || set;
            continue;
        }
        out.push_back(line);
    }
    // No defaults section took the entry. If the last section is not the defaults one, a new
    // section is appended after a blank line. Example: "[Added Associations]\nx=y;\n" gains "",
    // "[Default Applications]" and the entry.
    if (set && !placed) {
        if (!inDefaults) {
            if (!out.empty() && !out.back().empty()) out.push_back("");
            out.push_back("[Default Applications]");
        }
        out.push_back(entry);
    }
    std::string result;
    // Each line ends with a line feed, so a text without a final one gains it; an empty text with
    // `set` false stays empty.
    for (const std::string& line : out) result += line + "\n";
    return result;
}

bool installFileAssociation(const std::string& modulePath) {
    std::string program = associationProgramPath(modulePath);
    bool ok = true;
    RegistryStore* store = userRegistry();
    if (store && store->ok()) {
        std::string directory = std::filesystem::path(program).parent_path().string();
        // The type's keys first; a failure there skips to the ".kiv" key.
        if (setDefault(*store, DOCUMENT_TYPE, "Kiv Application")) {
            std::string type = DOCUMENT_TYPE;
            // %1 stands for the opened file's path; both it and the program are quoted, so paths
            // with blanks stay one argument each.
            ok &= setDefault(*store, type + "\\Shell\\Open\\Command", "\"" + program + "\" \"%1\"");
            ok &= setDefault(*store, type + "\\DefaultIcon", program + ",-50");
            // The hosting library of this program: libkiv.so beside it.
            ok &= setDefault(*store, type + "\\DLL", directory + "/libkiv.so");
        } else {
            ok = false;
        }
        // .kiv is pointed at the type whatever happened to the type's keys; `ok` records each
        // failure without stopping later steps.
        ok &= setDefault(*store, ".kiv", DOCUMENT_TYPE);
    } else {
        ok = false;
    }
    bool changed = false;
    // The files are written even without a registry store; `changed` records whether any of the
    // three writes was attempted.
    ok &= writeText(dataHome() + "/mime/packages/" + MIME_PACKAGE, mimePackage(), &changed);
    ok &= writeText(dataHome() + "/applications/" + DESKTOP_FILE, desktopEntry(program), &changed);
    std::string mimeApps = configHome() + "/mimeapps.list";
    // mimeapps.list is read, edited and written back, so everything else it holds is kept.
    ok &= writeText(mimeApps, updateMimeAppsText(readText(mimeApps), MIME_TYPE, DESKTOP_FILE, true), &changed);
    if (changed) refreshDesktopCaches();
    return ok;
}

bool removeFileAssociation() {
    bool ok = true;
    RegistryStore* store = userRegistry();
    if (store && store->ok()) {
        std::string type = DOCUMENT_TYPE;
        // Children come before parents: the command key, then Open, Shell, the type's other keys,
        // the type itself, and last .kiv.
        for (const std::string& path : {type + "\\Shell\\Open\\Command", type + "\\Shell\\Open", type + "\\Shell",
                                        type + "\\DefaultIcon", type + "\\DLL", type, std::string(".kiv")})
            ok &= deleteKey(*store, path);
    }
    std::error_code ignored;
    // Removal errors are ignored and leave the result unchanged.
    std::filesystem::remove(dataHome() + "/mime/packages/" + MIME_PACKAGE, ignored);
    std::filesystem::remove(dataHome() + "/applications/" + DESKTOP_FILE, ignored);
    std::string mimeApps = configHome() + "/mimeapps.list";
    // Rewritten only when it exists, so removal never creates the file.
    if (platform::fileExists(mimeApps))
        ok &= writeText(mimeApps, updateMimeAppsText(readText(mimeApps), MIME_TYPE, DESKTOP_FILE, false));
    // Refreshed unconditionally, since the removals above do not report whether anything changed.
    refreshDesktopCaches();
    return ok;
}

}  // namespace kiv
