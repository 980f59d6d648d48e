// LaunchOptions: the process-wide settings written by the command-line parser
// and read by the subsystems that start the VM.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kiv {

struct LaunchOptions {
    std::string mainClassName = "StartKiv";
    std::vector<std::string> programArguments;
    bool programArgumentsSet = false;
    std::string commandText;                       // property "vm.commands"
    std::optional<std::string> applicationDirectory;
    bool applicationDirectoryFromOption = false;   // -d given: .class roots no longer change it
    std::optional<std::string> classPathAddition;  // -cp, -classpath, .class roots, a jar's Class-Path
    // A class path was named (-cp, -classpath, -jar, a ".class" argument):
    // then neither CLASSPATH nor the working directory joins the class path.
    bool classPathGiven = false;
    std::optional<std::string> jarFile;            // -jar: heads the class path text
    int64_t nativeRootStackBytes = 1000;
    int64_t classMemoryBytes = 500000;
    int64_t initialObjectMemoryBytes = 32000;
    int64_t maximumObjectMemoryBytes = 33554432;
    bool verboseCollections = false;   // -verbose:gc: one line per collection on standard output
    // The cap of each interpreter thread stack, in 4-byte slot units (-Xss).
    int64_t threadStackBytes = 100000;
    std::vector<std::string> launchLibraries;
    std::optional<std::string> defaultLanguage;
    int screenRotation = 0;
    int simulatedWidth = 0, simulatedHeight = 0;
    int softKeyBarHeight = -1;
    bool simulateSip = false;
    uint8_t windowOptionBits = 0;
    uint32_t vmFlags = 0;
    std::map<std::string, std::string> properties;  // -p5, -p6, -s5, -s6
    // -D<name>=<value>, in command-line order (a later one wins).
    std::vector<std::pair<std::string, std::string>> commandLineProperties;
    std::optional<std::string> thisKivPath;        // first image opened from the command line
};

LaunchOptions& launchOptions();

// Facts about the running program that image and class-path search read.
struct ProgramLocation {
    std::string programFile;        // the program's own executable file
    std::string programDirectory;   // directory of programFile ("/" when none)
    std::string hostModuleFile;     // module of a hosting program; empty when started as a program
    std::string hostDirectory;      // directory of the host module, or the working directory
};

ProgramLocation& programLocation();

}  // namespace kiv
