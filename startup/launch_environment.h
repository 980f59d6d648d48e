// LaunchEnvironment: everything the launch-option parser asks of the rest of
// the VM. The parser itself only reads text and writes LaunchOptions; images,
// files, archives, the class path, native libraries, memory and the boot are
// reached through this interface, so the parser can run against a recording
// environment in tests and against the real subsystems at start-up.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kiv {

// What a jar named with -jar yields once it is added to the class sources.
struct JarFacts {
    std::optional<std::string> mainClass;        // the manifest's Main-Class, when there is one
    std::optional<std::string> commandLineText;  // entry "META-INF/CommandLine.txt", when present
    std::vector<std::string> classPath;          // the manifest's Class-Path, as written (relative to the jar)
};

// What became of a command for a running VM server (option -acommand).
enum class ServerCommandOutcome {
    SENT,      // delivered to a running server: this process has nothing more to do
    STORED,    // kept for the program, which is started with "-servercommand"
    FAILED,    // neither: the program arguments stay as they are
};

class LaunchEnvironment {
public:
    virtual ~LaunchEnvironment() = default;

    // Opens a wrapper image by name with the image search; true when it
    // opened. `openedPath` receives the file path when it came from a file.
    virtual bool openImage(const std::string& name, std::string* openedPath, bool reportMissing) = 0;
    // The format version of the most recently opened image; -1 before any.
    virtual int imageFormatVersion() = 0;
    // The data of an entry of the opened images, the first image that has it.
    virtual std::optional<std::string> findImageEntry(const std::string& name) = 0;
    virtual std::optional<std::vector<uint8_t>> readFile(const std::string& path) = 0;
    // True when `path` names a file that exists (whatever it holds).
    virtual bool fileExists(const std::string& path) = 0;
    virtual void addToClassPath(const std::string& path) = 0;
    // Opens a zip archive and adds it at the end of the class sources;
    // nothing when it does not open as an archive.
    virtual std::optional<JarFacts> openJar(const std::string& path) = 0;
    // Hands the launch to a resident VM (mode 1 keeps one resident, 0 unloads it).
    virtual void checkResident(int mode, bool* quit) = 0;
    // The command value of -acommand followed by "\r\n".
    virtual ServerCommandOutcome deliverServerCommand(const std::string& command) = 0;
    // The host directory (host module's directory or the working directory).
    virtual std::string hostDirectory() = 0;
    // Tells the user something: a warning or error (on standard error) or
    // the text asked for (usage, version) on standard output. The text ends
    // with its own line feed.
    virtual void printMessage(const std::string& text, bool toStderr) = 0;

    // The steps that follow a top-level parse, in this order.
    virtual bool loadNativeLibrary(const std::string& name) = 0;
    virtual void prepareMemory(int64_t nativeRootStackBytes, int64_t classMemoryBytes,
                               int64_t initialObjectMemoryBytes) = 0;
    virtual void setUpClassPath() = 0;
    virtual void hybridCheck() = 0;
    virtual void bootVm(const std::string& mainClassName) = 0;
};

// The environment of the running VM (the real images, class sources, memory and boot).
LaunchEnvironment& systemLaunchEnvironment();

}  // namespace kiv
