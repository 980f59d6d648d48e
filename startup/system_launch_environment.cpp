// The launch environment of the running VM: the parser's requests go to the
// image table, the class sources, the native libraries, memory and the boot.
#include <vector>

#include "classpath/class_sources.h"
#include "classpath/image_table.h"
#include "classpath/native_libraries.h"
#include "classpath/zip_archive.h"
#include "io/registry_store.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/program_paths.h"
#include "platform/server_connection.h"
#include "startup/boot.h"
#include "startup/host_core.h"
#include "startup/hybrid_check.h"
#include "startup/launch_environment.h"
#include "startup/launch_options.h"
#include "startup/memory_setup.h"

namespace kiv {

namespace {

// How long -acommand waits for the VM server to accept the connection.
constexpr int SERVER_CONNECT_TIMEOUT_MS = 5000;

// Each override forwards a request of the parser to the VM's process-wide subsystems; the class
// has no fields, so the single instance from systemLaunchEnvironment carries nothing between
// calls.
class SystemLaunchEnvironment final : public LaunchEnvironment {
public:
    // The pointer openImage returns is reduced to success or failure for the parser.
    bool openImage(const std::string& name, std::string* openedPath, bool reportMissing) override {
        return kiv::openImage(name, openedPath, reportMissing) != nullptr;
    }

    int imageFormatVersion() override { return currentFormatVersion(); }

    // A missing entry gives nullopt, while an entry of length zero gives an empty string, so
    // callers can tell the two apart.
    std::optional<std::string> findImageEntry(const std::string& name) override {
        uint32_t length = 0;
        const uint8_t* data = findInImages(name, &length);
        if (!data) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(data), length);
    }

    std::optional<std::vector<uint8_t>> readFile(const std::string& path) override {
        return platform::readWholeFile(path);
    }

    bool fileExists(const std::string& path) override { return platform::fileExists(path); }

    void addToClassPath(const std::string& path) override { kiv::addToClassPath(path); }

    // No archive from addZipSourceArchive means nullopt; otherwise the manifest's main class and
    // class path are read, and commandLineText stays at its default when
    // "META-INF/CommandLine.txt" is absent or cannot be read.
    std::optional<JarFacts> openJar(const std::string& path) override {
        std::shared_ptr<ZipArchive> archive = addZipSourceArchive(path);
        if (!archive) return std::nullopt;
        JarFacts facts;
        facts.mainClass = readManifestMainClass(*archive);
        facts.classPath = readManifestClassPath(*archive);
        if (const ZipEntryInfo* entry = archive->find("META-INF/CommandLine.txt")) {
            std::vector<uint8_t> bytes;
            if (archive->readEntry(*entry, bytes, nullptr))
                facts.commandLineText = std::string(bytes.begin(), bytes.end());
        }
        return facts;
    }

    // Without a VM host nothing happens and *quit keeps whatever value the caller gave it.
    void checkResident(int mode, bool* quit) override {
        if (HostCore* host = vmHost()) host->checkResident(mode, quit);
    }

    // The VM server named by "ServerName" and "ServerPort" of the VM's
    // settings key gets the command; without one reachable the command is
    // left in "ServerCommand" of that key for the program to pick up.
    ServerCommandOutcome deliverServerCommand(const std::string& command) override {
        RegistryStore* store = systemRegistry();
        // With no usable store there is neither a server to look up nor a place to leave the
        // command, so the delivery fails at once.
        if (!store || !store->ok()) return ServerCommandOutcome::FAILED;
        constexpr const char* SETTINGS_KEY = "Software\\Pandrel\\KivVM";
        // The key is first opened without the create flag; a missing key, a wrong value type or a
        // port not exactly 4 bytes long skips the send and falls through to storing the command.
        if (int64_t key = store->openKey("HKEY_LOCAL_MACHINE", SETTINGS_KEY, false)) {
            RegistryValue name, port;
            if (store->value(key, "ServerName", &name) && name.type == REGISTRY_STRING &&
                store->value(key, "ServerPort", &port) && port.type == REGISTRY_INT && port.data.size() == 4) {
                // The port is read little-endian: bytes 0x50, 0x00, 0x00, 0x00 give 80.
                int number = static_cast<uint8_t>(port.data[0]) | static_cast<uint8_t>(port.data[1]) << 8 |
                             static_cast<uint8_t>(port.data[2]) << 16 | static_cast<uint8_t>(port.data[3]) << 24;
                if (platform::sendToServer(name.data, number, command, SERVER_CONNECT_TIMEOUT_MS))
                    return ServerCommandOutcome::SENT;
            }
        }
        // A send the server did not accept also reaches this point, so the command is stored even
        // when a server is named.
        if (!store->writable()) return ServerCommandOutcome::FAILED;
        int64_t key = store->openKey("HKEY_LOCAL_MACHINE", SETTINGS_KEY, true);
        if (key && store->setValue(key, "ServerCommand", REGISTRY_STRING, command)) return ServerCommandOutcome::STORED;
        return ServerCommandOutcome::FAILED;
    }

    std::string hostDirectory() override { return programLocation().hostDirectory; }

    void printMessage(const std::string& text, bool toStderr) override {
        if (toStderr) platform::writeStderr(text.data(), text.size());
        else platform::writeStdout(text.data(), text.size());
    }

    bool loadNativeLibrary(const std::string& name) override { return kiv::loadNativeLibrary(name); }

    void prepareMemory(int64_t nativeRootStackBytes, int64_t classMemoryBytes,
                       int64_t initialObjectMemoryBytes) override {
        kiv::prepareMemory(nativeRootStackBytes, classMemoryBytes, initialObjectMemoryBytes);
    }

    void setUpClassPath() override { kiv::setUpClassPath(); }

    void hybridCheck() override {
        HybridFacts facts;
        facts.archive = classLibraryArchive();
        if (facts.archive) facts.archivePath = facts.archive->origin();
        facts.machineRegistry = systemRegistry();
        HostCore* host = vmHost();
        // The host's module path is preferred when a host exists and reports a non-empty one;
        // otherwise the running program file is used.
        facts.programPath = host && !host->hostModule().empty() ? host->hostModule() : platform::programFilePath();
        runHybridCheck(facts, launchOptions().properties);
    }

    void bootVm(const std::string& mainClassName) override { kiv::bootVm(mainClassName); }
};

}  // namespace

// A function-local static is built on the first call, with initialisation that is thread-safe
// since C++11, and the same object is returned to every caller.
LaunchEnvironment& systemLaunchEnvironment() {
    static SystemLaunchEnvironment environment;
    return environment;
}

}  // namespace kiv
