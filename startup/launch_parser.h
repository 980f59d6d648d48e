// The launch-option parser: turns the launch command line into LaunchOptions
// (images opened, class path, memory sizes, device simulation, main class and
// program arguments) and then starts the VM with them.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "startup/launch_environment.h"
#include "startup/launch_options.h"

namespace kiv {

struct LaunchOutcome {
    // Nothing more to do: a command was sent to a running server, the usage
    // or version was printed, or the command line was refused.
    bool quit = false;
    int exitStatus = 0;             // the process's status when quit is set
    bool handedToResident = false;  // "--" or "-": the start-up thread ends after the hand-over
};

// Parses a top-level command line into `options`: options, images and their
// run entries, ".class" files, jars, main class and program arguments. Does
// not load libraries, open the default images or boot.
LaunchOutcome parseLaunchOptions(std::string_view commandLine, LaunchOptions& options,
                                 LaunchEnvironment& env);
// The same for arguments that are already split (the process arguments).
LaunchOutcome parseLaunchArguments(const std::vector<std::string>& arguments, LaunchOptions& options,
                                   LaunchEnvironment& env);

// Parses and, unless the launch was handed over or has nothing more to do,
// completes it: loads the launch libraries, opens the default images,
// prepares memory, sets up the class path and boots the VM with the main class.
// With no arguments at all there is nothing to run: the usage goes to
// standard error and the launch ends with status 1.
LaunchOutcome runLaunch(std::string_view commandLine, LaunchOptions& options, LaunchEnvironment& env);
LaunchOutcome runLaunchArguments(const std::vector<std::string>& arguments, LaunchOptions& options,
                                 LaunchEnvironment& env);

// The default images after the command line's own: "kiv-application.kiv";
// unless the format version is 1, "kiv2.kiv" or else "kiv2-core.kiv"; and
// unless one of those two opened, "kiv.kiv" or else "kiv-core.kiv".
void openDefaultImages(LaunchEnvironment& env);

// The directory an opened image lends the ApplicationDirectory: the text
// before the last separator of its path, "/" for a file in the root, "./"
// for a bare name.
std::string imageDirectory(std::string_view path);

// Start-up's call: parses the launch command line into the process-wide
// LaunchOptions with the real environment and completes the launch.
LaunchOutcome parseLaunch(const std::string& commandLine);
LaunchOutcome parseLaunch(const std::vector<std::string>& arguments);

}  // namespace kiv
