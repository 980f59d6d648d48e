// A LaunchEnvironment that serves images, files and jars from tables and
// records what the parser asked for, in order.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "startup/launch_environment.h"

namespace kiv::testing {

// One image that openImage can open: the path it reports, the entries findImageEntry serves, and
// the version imageFormatVersion returns once it is open.
struct FakeImage {
    std::string path;                             // what openImage reports as opened
    std::map<std::string, std::string> entries;
    int version = 1;
};

// Tests fill the public tables before the parser runs, then inspect events, opened,
// classPathAdditions and the two message streams. Calls whose order matters append one line each
// to events, so the whole call sequence can be compared as a single list.
class FakeLaunchEnvironment : public LaunchEnvironment {
public:
    std::map<std::string, FakeImage> images;      // by the name openImage is given
    std::map<std::string, std::vector<uint8_t>> files;
    std::map<std::string, JarFacts> jars;
    std::set<std::string> loadableLibraries;
    ServerCommandOutcome serverOutcome = ServerCommandOutcome::FAILED;
    std::string host = "/host";

    std::vector<std::string> events;              // "open NAME", "boot NAME", ...
    std::vector<std::string> opened;              // names of images that opened, in order
    std::vector<std::string> classPathAdditions;
    std::string output, errors;                   // what printMessage was given, by stream
    // Stays -1 until an image opens, then holds the version of the image opened most recently.
    int version = -1;

    bool openImage(const std::string& name, std::string* openedPath, bool reportMissing) override {
        // The call is logged even when the name is absent and it fails; "open!" marks a request
        // that asks for a missing image to be reported.
        events.push_back(std::string(reportMissing ? "open! " : "open ") + name);
        auto it = images.find(name);
        if (it == images.end()) return false;
        // openedPath may be null, in which case a successful open only updates version and opened.
        if (openedPath) *openedPath = it->second.path;
        version = it->second.version;
        opened.push_back(name);
        return true;
    }
    int imageFormatVersion() override { return version; }
    std::optional<std::string> findImageEntry(const std::string& name) override {
        // Images are searched in the order they opened, so an entry present in several of them
        // comes from the one opened first.
        for (const std::string& imageName : opened) {
            const auto& entries = images[imageName].entries;
            if (auto it = entries.find(name); it != entries.end()) return it->second;
        }
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> readFile(const std::string& path) override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    // A path exists if either the file table or the jar table holds it, so tables set up only as
    // jars still pass existence checks.
    bool fileExists(const std::string& path) override { return files.count(path) != 0 || jars.count(path) != 0; }
    void addToClassPath(const std::string& path) override { classPathAdditions.push_back(path); }
    std::optional<JarFacts> openJar(const std::string& path) override {
        events.push_back("jar " + path);
        auto it = jars.find(path);
        if (it == jars.end()) return std::nullopt;
        return it->second;
    }
    // Always answers not to quit, so the parser continues past the residency check, and the mode
    // it passed is logged.
    void checkResident(int mode, bool* quit) override {
        events.push_back("resident " + std::to_string(mode));
        *quit = false;
    }
    // Returns whatever outcome the test set, which is FAILED unless it is changed.
    ServerCommandOutcome deliverServerCommand(const std::string& command) override {
        events.push_back("server " + command);
        return serverOutcome;
    }
    std::string hostDirectory() override { return host; }
    // Text is appended to one stream without separators, so several messages concatenate in order.
    void printMessage(const std::string& text, bool toStderr) override {
        (toStderr ? errors : output) += text;
    }
    bool loadNativeLibrary(const std::string& name) override {
        events.push_back("library " + name);
        // Succeeds only for names the test placed in loadableLibraries, and the attempt is logged
        // either way.
        return loadableLibraries.count(name) != 0;
    }
    void prepareMemory(int64_t s, int64_t k, int64_t h) override {
        // Logs the three sizes in the order they were passed, as "memory S K H".
        events.push_back("memory " + std::to_string(s) + " " + std::to_string(k) + " " + std::to_string(h));
    }
    void setUpClassPath() override { events.push_back("classpath"); }
    void hybridCheck() override { events.push_back("hybrid"); }
    void bootVm(const std::string& mainClassName) override { events.push_back("boot " + mainClassName); }
};

// A class file that declares the class `name` and nothing else.
inline std::vector<uint8_t> classFileNamed(const std::string& name) {
    // The header's last two bytes give a pool count of 3, which means entries 1 and 2.
    std::vector<uint8_t> b = {0xCA, 0xFE, 0xBA, 0xBE, 0, 0, 0, 52, 0, 3};
    b.insert(b.end(), {7, 0, 2});                                   // #1 Class #2
    b.push_back(1);                                                 // #2 Utf8
    // The Utf8 length takes two bytes, high byte first, so names of up to 65535 bytes fit.
    b.push_back(static_cast<uint8_t>(name.size() >> 8));
    b.push_back(static_cast<uint8_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    // Flags 0x0021, this_class entry 1, super_class 0, then zero counts for interfaces, fields,
    // methods and attributes.
    b.insert(b.end(), {0, 0x21, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // flags, this, super, counts
    return b;
}

}  // namespace kiv::testing
