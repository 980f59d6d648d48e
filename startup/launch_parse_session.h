// Internal state of one launch parse, shared by the argument walk
// (launch_parser.cpp) and the option handlers (launch_option_handlers.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "startup/launch_environment.h"
#include "startup/launch_options.h"

namespace kiv {

// State of the whole parse, the top-level line and every nested one.
struct ParseSession {
    ParseSession(LaunchOptions& o, LaunchEnvironment& e) : options(o), env(e) {}

    LaunchOptions& options;
    LaunchEnvironment& env;
    bool commandTextSet = false;
    std::vector<std::string> openedImageBases;   // base names of images opened from the command line
    // -w and -h take effect together, once both have been given.
    bool widthGiven = false, heightGiven = false;
    int64_t pendingWidth = 0, pendingHeight = 0;
    // Heap sizes as given, for the check that the initial one fits the maximum.
    std::string initialHeapOption, maximumHeapOption;
    // Nothing more to do: a command went to a running server, the usage or
    // version was asked for, or the command line is in error. The process
    // then ends with exitStatus.
    bool quit = false;
    int exitStatus = 0;

    // Ends the launch: one line on standard error, status 1.
    void fail(const std::string& message) {
        env.printMessage(message + "\n", true);
        quit = true;
        exitStatus = 1;
    }
    void warn(const std::string& message) { env.printMessage("kiv: " + message + "\n", true); }
};

// State of one command line (the top level, an image's run entry or a jar's
// command line).
struct ParseLevel {
    bool nested = false;
    std::optional<std::string> mainClass;
    std::vector<std::string> rest;   // the arguments where option parsing stopped
};

// Parses one command line's arguments.
void parseArguments(ParseSession& session, const std::vector<std::string>& args, ParseLevel& level);

// A nested command line (an image's run entry, a jar's CommandLine.txt): its
// main class goes to the enclosing level, and its remaining arguments become
// the program arguments when the line came from the enclosing line's last argument.
void parseNestedLine(ParseSession& session, std::string_view text, ParseLevel& enclosing,
                     bool fromLastArgument);

// What an option handler did.
struct OptionStep {
    enum Kind { NEXT, STOP, QUIT } kind = NEXT;
    size_t next = 0;   // index of the next argument (NEXT) or of the first program argument (STOP)
};

// Handles the option at args[i].
OptionStep handleOption(ParseSession& session, const std::vector<std::string>& args, size_t i,
                        ParseLevel& level);

// The spellings java users type beside the option table: -D<name>=<value>,
// -Xmx/-Xms/-Xss with the size attached or following, -version,
// -showversion, -help, -? and java options kiv accepts without acting on
// them. Nothing when args[i] is none of them (the table handles it).
std::optional<OptionStep> handleJavaSpelling(ParseSession& session, const std::vector<std::string>& args,
                                             size_t i);

// A memory size as java options write it: decimal digits and an optional
// k/K, m/M or g/G; nothing for any other text or a size that overflows.
std::optional<int64_t> parseMemorySize(std::string_view text);

}  // namespace kiv
