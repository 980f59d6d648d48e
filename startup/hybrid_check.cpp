/*
 * Fills the "this.hybrid.*" launch properties from the machine registry and the class library
 * archive. It first checks, in order, that the archive is readable, that no IgnoreJava flag is
 * set, that "_J_/Kiv.class" exists and that a registered Java launcher file is present. Then it
 * makes sure a jar copy of the archive sits beside the program: it reuses a jar whose modification
 * time matches the program, and otherwise writes a fresh ".tmp" copy. Last, it lists the archive
 * entries that have no "_J_/" twin.
 */
#include "startup/hybrid_check.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "classpath/zip_archive.h"
#include "io/registry_store.h"
#include "platform/files.h"

namespace kiv {

namespace {

namespace fs = std::filesystem;

// Block size for the archive copy; the last block may be shorter.
constexpr size_t COPY_BLOCK_BYTES = 100000;

std::string textValue(RegistryStore& store, const std::string& path, const std::string& name) {
    RegistryValue value;
    int64_t key = store.openKey("HKEY_LOCAL_MACHINE", path, false);
    if (!key || !store.value(key, name, &value)) return {};
    return value.data;
}

// An integer value counts as set when any of its bytes is nonzero; any other type counts as set
// unless it is empty or exactly "0".
bool javaIgnored(RegistryStore& store) {
    RegistryValue value;
    int64_t key = store.openKey("HKEY_LOCAL_MACHINE", "SOFTWARE\\Pandrel\\KivVM", false);
    if (!key || !store.value(key, "IgnoreJava", &value)) return false;
    if (value.type == REGISTRY_INT) {
        for (char c : value.data)
            if (c != 0) return true;
        return false;
    }
    return !value.data.empty() && value.data != "0";
}

// The registered Java runtime's launcher: "javaw" in its bin directory, else
// "java"; empty when none is registered or neither file is there.
std::string javaLauncher(RegistryStore& store) {
    const std::string runtimeKey = "SOFTWARE\\JavaSoft\\Java Runtime Environment";
    std::string version = textValue(store, runtimeKey, "CurrentVersion");
    if (version.empty()) return {};
    std::string home = textValue(store, runtimeKey + "\\" + version, "JavaHome");
    if (home.empty()) return {};
    for (const char* name : {"javaw", "java"}) {
        std::string path = home + "/bin/" + name;
        if (platform::fileExists(path)) return path;
    }
    return {};
}

// An error reading either time counts as a mismatch, so the jar is rebuilt.
bool sameModificationTime(const std::string& a, const std::string& b) {
    std::error_code e1, e2;
    auto ta = fs::last_write_time(a, e1), tb = fs::last_write_time(b, e2);
    return !e1 && !e2 && ta == tb;
}

// Copies the archive into `target` in fixed blocks; true when the copy
// reached the archive's end.
bool copyArchive(const std::string& archive, const std::string& target) {
    std::ifstream in(archive, std::ios::binary);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!in || !out) return false;
    std::vector<char> block(COPY_BLOCK_BYTES);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        std::streamsize n = in.gcount();
        if (n > 0 && !out.write(block.data(), n)) return false;
    }
    // Ending on eof rather than a read error is what separates a full copy from a failed one.
    return in.eof() && static_cast<bool>(out.flush());
}

}  // namespace

void runHybridCheck(const HybridFacts& facts, std::map<std::string, std::string>& properties) {
    // Every early return here leaves the properties untouched.
    if (!facts.archive || !facts.machineRegistry || !facts.machineRegistry->ok()) return;
    if (!platform::fileExists(facts.archivePath) || javaIgnored(*facts.machineRegistry)) return;
    if (!facts.archive->find("_J_/Kiv.class")) return;
    std::string launcher = javaLauncher(*facts.machineRegistry);
    if (launcher.empty()) return;
    properties["this.hybrid.java"] = launcher;
    properties["this.hybrid.me"] = facts.programPath;

    // The jar copy of the archive beside the program; renaming the ".tmp"
    // copy to the jar is the class library's business.
    std::string jar = facts.programPath + ".jar";
    bool built = false;
    if (!(platform::fileExists(jar) && sameModificationTime(jar, facts.programPath))) {
        std::error_code error;
        fs::remove(jar, error);
        // Returning here keeps the java and me properties but sets no jar property.
        if (error || fs::exists(jar)) return;
        {
            // The empty file only proves the jar's directory is writable; it is removed right
            // after.
            std::ofstream probe(jar, std::ios::binary);
            if (!probe) return;
        }
        fs::remove(jar, error);
        std::string temporary = jar + ".tmp";
        fs::remove(temporary, error);
        if (error) return;
        built = copyArchive(facts.archivePath, temporary);
    }
    // The jar property is set even when the copy failed; "build" is added only when the copy
    // reached the end.
    properties["this.hybrid.jar"] = jar;
    if (built) properties["this.hybrid.build"] = "true";

    std::string withoutTwin;
    for (const ZipEntryInfo& entry : facts.archive->entries()) {
        const std::string& name = entry.name;
        // Skips library entries such as "java/lang/Object.class"; the bare name "java/" has only
        // five characters, so it stays in the list.
        if (name.size() >= 6 && name.compare(0, 5, "java/") == 0) continue;
        if (facts.archive->find("_J_/" + name)) continue;
        if (!withoutTwin.empty()) withoutTwin += "|";
        withoutTwin += name;
    }
    // Names are joined with "|"; the text is empty when every entry has a twin.
    properties["this.hybrid.classes"] = withoutTwin;
}

}  // namespace kiv
