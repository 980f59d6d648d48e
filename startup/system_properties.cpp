// The launch properties and the all-properties text.
#include "startup/system_properties.h"

#include "classpath/class_sources.h"
#include "platform/paths.h"
#include "platform/program_paths.h"
#include "platform/user_identity.h"
#include "startup/kiv_version.h"
#include "startup/launch_options.h"

namespace kiv {

namespace {

// Each property becomes "|key=value" with the separator before the key, so the text starts with
// "|" and has none at its end; for example key "vm.type" with value "kiv" adds "|vm.type=kiv".
void appendProperty(std::string& text, std::string_view key, std::string_view value) {
    text += '|';
    text += key;
    text += '=';
    text += value;
}

}  // namespace

std::optional<std::string> getSystemProperty(std::string_view key) {
    // An empty key returns nothing without a lookup in the table.
    if (key.empty()) return std::nullopt;
    const auto& table = launchOptions().properties;
    auto it = table.find(std::string(key));
    if (it == table.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> getNativeProperty(std::string_view key) {
    // Only this exact key answers; any other key gives nothing, even one the launch table holds.
    if (key != "java.class.path") return std::nullopt;
    return classPathText();
}

std::string formatAllProperties(const PropertyFacts& facts) {
    std::string text;
    // When the class path is not set up, all three keys are left out rather than given an empty
    // value; when it is, the same text appears under each of the three names.
    if (facts.classPath) {
        appendProperty(text, "java.class.path", *facts.classPath);
        appendProperty(text, "classpath", *facts.classPath);
        appendProperty(text, "CLASSPATH", *facts.classPath);
    }
    // Always written, even when the command text is empty.
    appendProperty(text, "vm.commands", facts.commandText);
    if (facts.exePath) appendProperty(text, "this.exe.path", *facts.exePath);
    if (facts.thisKivPath) appendProperty(text, "this.kiv.path", *facts.thisKivPath);
    // The platform's own separators: programs build paths and lines with them.
    appendProperty(text, "file.separator", "/");
    appendProperty(text, "path.separator", ":");
    appendProperty(text, "line.separator", "\n");
    appendProperty(text, "vm.type", "kiv");
    appendProperty(text, "windows.version", "win32");
    // With only a command text "a" set, the result is
    // "|vm.commands=a|file.separator=/|path.separator=:|line.separator=\n|vm.type=kiv|windows.version=win32".
    return text;
}

std::vector<std::pair<std::string, std::string>> launchPropertyPairs() {
    // Set up first so that classPathText below yields the set-up path.
    setUpClassPath();
    platform::UserIdentity user = platform::currentUser();
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"java.version", JAVA_VERSION},
        {"java.specification.version", JAVA_SPECIFICATION_VERSION},
        {"java.vm.specification.version", JAVA_SPECIFICATION_VERSION},
        {"java.vendor", "kiv"},
        {"java.vm.name", "kiv"},
        {"java.vm.vendor", "kiv"},
        {"java.vm.version", KIV_VERSION},
        // The folder of the kiv executable: the class library travels inside it.
        {"java.home", platform::directoryOf(programLocation().programFile)},
        {"java.class.path", classPathText()},
        {"os.name", "Linux"},
        {"os.arch", platform::processorArchitecture()},
        {"os.version", platform::osVersion()},
        {"user.name", user.name},
        {"user.home", user.home},
        {"user.dir", platform::currentDirectory()},
    };
    // The -D pairs come after the built-in ones and are appended without a duplicate check, so a
    // key such as "user.dir" given with -D appears twice in the list.
    for (const auto& property : launchOptions().commandLineProperties) pairs.push_back(property);
    return pairs;
}

std::string allPropertiesText() {
    setUpClassPath();
    const LaunchOptions& options = launchOptions();
    const ProgramLocation& location = programLocation();
    PropertyFacts facts;
    // A class path that is still not set up leaves facts.classPath empty, so the three class path
    // keys drop out of the text.
    if (classPathIsSetUp()) facts.classPath = classPathText();
    facts.commandText = options.commandText;
    // The host module's file wins; with both files empty, this.exe.path is left out.
    const std::string& exe = location.hostModuleFile.empty() ? location.programFile : location.hostModuleFile;
    if (!exe.empty()) facts.exePath = exe;
    facts.thisKivPath = options.thisKivPath;
    return formatAllProperties(facts);
}

}  // namespace kiv
