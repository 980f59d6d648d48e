// The launch-option parser: the walk over the arguments, the plain
// arguments (images, ".class" files, the main class), nested command lines
// and the steps that complete a top-level launch.
#include "startup/launch_parser.h"

#include <algorithm>
#include <cstring>

#include "platform/paths.h"
#include "startup/class_file_name.h"
#include "startup/command_line.h"
#include "startup/launch_parse_session.h"
#include "startup/launcher_texts.h"

namespace kiv {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool endsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    size_t start = text.size() - suffix.size();
    for (size_t k = 0; k < suffix.size(); ++k)
        if (lowerAscii(text[start + k]) != lowerAscii(suffix[k])) return false;
    return true;
}

bool isImageArgument(std::string_view arg) { return arg.size() > 4 && endsWithNoCase(arg, ".kiv"); }
bool isClassFileArgument(std::string_view arg) { return arg.size() > 6 && arg.ends_with(".class"); }

bool isOptionArgument(std::string_view arg) {
    if (arg.empty() || (arg[0] != '-' && arg[0] != '/')) return false;
    return !isImageArgument(arg) && !isClassFileArgument(arg);
}

// A file name without its extension.
std::string stem(std::string_view fileName) {
    size_t dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

// True when `arg` names an image whose base name was already opened: it ends
// with that base name and a 4-character extension, preceded by a separator
// or nothing.
bool namesOpenedImage(std::string_view arg, const std::vector<std::string>& bases) {
    for (const std::string& base : bases) {
        if (arg.size() < base.size() + 4) continue;
        size_t start = arg.size() - 4 - base.size();
        if (!endsWithNoCase(arg.substr(0, arg.size() - 4), base)) continue;
        if (start == 0 || arg[start - 1] == '/' || arg[start - 1] == '\\') return true;
    }
    return false;
}

void imageArgument(ParseSession& s, const std::vector<std::string>& args, size_t i, ParseLevel& level) {
    const std::string& arg = args[i];
    if (namesOpenedImage(arg, s.openedImageBases)) return;
    std::string openedPath;
    if (!s.env.openImage(arg, &openedPath, true) || level.nested) return;

    LaunchOptions& o = s.options;
    if (!o.thisKivPath) o.thisKivPath = arg;
    if (!o.applicationDirectory) o.applicationDirectory = imageDirectory(openedPath.empty() ? arg : openedPath);
    std::string base = stem(platform::baseNameOf(arg));
    s.openedImageBases.push_back(base);
    if (level.mainClass) return;
    // An image may carry the command line that runs it, in "<name>.run".
    if (std::optional<std::string> runLine = s.env.findImageEntry(base + ".run"))
        parseNestedLine(s, *runLine, level, i + 1 == args.size());
}

// A ".class" argument names the program to run; one that cannot be run is
// an error of the command line, not something to skip silently.
void classFileArgument(ParseSession& s, const std::string& arg, ParseLevel& level) {
    std::optional<std::vector<uint8_t>> bytes = s.env.readFile(arg);
    if (!bytes) return s.fail("Error: cannot read class file " + arg);
    std::optional<std::string> name = classNameOfClassFile(bytes->data(), bytes->size());
    if (!name) return s.fail("Error: " + arg + " is not a valid class file");
    std::optional<std::string> root = classRootOf(arg, *name);
    if (!root) {
        std::string dotted = *name;
        std::replace(dotted.begin(), dotted.end(), '/', '.');
        return s.fail("Error: " + arg + " holds class " + dotted + ", which does not fit the file's folder and name");
    }
    level.mainClass = *name;
    s.options.classPathGiven = true;
    s.env.addToClassPath(*root);
    if (!s.options.applicationDirectoryFromOption)
        s.options.applicationDirectory = applicationDirectoryOfRoot(*root);
}

}  // namespace

std::string imageDirectory(std::string_view path) {
    size_t at = platform::lastSeparator(path);
    if (at == std::string_view::npos) return "./";
    if (at == 0) return "/";
    return std::string(path.substr(0, at));
}

void parseArguments(ParseSession& s, const std::vector<std::string>& args, ParseLevel& level) {
    size_t i = 0;
    while (i < args.size() && !s.quit) {
        const std::string& arg = args[i];
        if (isOptionArgument(arg)) {
            // Options after the main class belong to the program, "--"
            // included: main receives every argument as it was given.
            if (level.mainClass) break;
            OptionStep step = handleOption(s, args, i, level);
            if (step.kind == OptionStep::QUIT) return;
            i = step.next;
            if (step.kind == OptionStep::STOP) break;
            continue;
        }

        if (!s.commandTextSet) {
            s.options.commandText = joinArguments(args, i);
            s.commandTextSet = true;
        }
        if (isImageArgument(arg)) {
            imageArgument(s, args, i, level);
        } else if (level.mainClass) {
            break;   // this and every later argument belong to the program
        } else if (arg == "Kiv") {
            // skipped
        } else if (isClassFileArgument(arg)) {
            classFileArgument(s, arg, level);
        } else {
            level.mainClass = arg;
        }
        ++i;
    }
    if (i < args.size()) level.rest.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
}

void parseNestedLine(ParseSession& s, std::string_view text, ParseLevel& enclosing, bool fromLastArgument) {
    ParseLevel inner;
    inner.nested = true;
    parseArguments(s, splitCommandLine(text), inner);
    if (s.quit) return;
    if (inner.mainClass) enclosing.mainClass = inner.mainClass;
    if (fromLastArgument) {
        s.options.programArguments = inner.rest;
        s.options.programArgumentsSet = true;
    }
}

namespace {

// The initial heap must fit in the maximum when both were given.
void checkHeapSizes(ParseSession& s) {
    const LaunchOptions& o = s.options;
    if (s.initialHeapOption.empty() || s.maximumHeapOption.empty()) return;
    if (o.initialObjectMemoryBytes <= o.maximumObjectMemoryBytes) return;
    s.fail("Invalid maximum heap size: " + s.maximumHeapOption + " is below the initial heap size " +
           s.initialHeapOption);
}

LaunchOutcome parseSplitArguments(const std::vector<std::string>& args, LaunchOptions& options,
                                  LaunchEnvironment& env) {
    LaunchOutcome outcome;
    ParseSession session{options, env};
    ParseLevel top;
    parseArguments(session, args, top);
    if (!session.quit) checkHeapSizes(session);
    if (session.quit) {
        outcome.quit = true;
        outcome.exitStatus = session.exitStatus;
        return outcome;
    }
    if (!options.programArgumentsSet) {
        options.programArguments = top.rest;
        options.programArgumentsSet = true;
    }
    if (top.mainClass) options.mainClassName = *top.mainClass;
    return outcome;
}

// The resident-VM hand-over: "--" keeps a VM resident, "-" unloads it.
LaunchOutcome handOverToResident(bool keep, LaunchEnvironment& env) {
    LaunchOutcome outcome;
    env.checkResident(keep ? 1 : 0, &outcome.quit);
    outcome.handedToResident = true;
    return outcome;
}

// Loads the launch libraries, opens the default images, prepares memory,
// sets up the class path and boots.
void completeLaunch(LaunchOptions& options, LaunchEnvironment& env) {
    // Libraries that do not load stay in the list (System.loadLibrary may
    // find them later); an emptied list is simply empty.
    std::vector<std::string> pending;
    for (const std::string& name : options.launchLibraries)
        if (!env.loadNativeLibrary(name)) pending.push_back(name);
    options.launchLibraries.swap(pending);

    openDefaultImages(env);
    env.prepareMemory(options.nativeRootStackBytes, options.classMemoryBytes, options.initialObjectMemoryBytes);
    env.setUpClassPath();
    env.hybridCheck();
    env.bootVm(options.mainClassName);
}

LaunchOutcome nothingToRun(LaunchEnvironment& env) {
    env.printMessage(launcherUsageText(), true);
    LaunchOutcome outcome;
    outcome.quit = true;
    outcome.exitStatus = 1;
    return outcome;
}

}  // namespace

LaunchOutcome parseLaunchOptions(std::string_view commandLine, LaunchOptions& options, LaunchEnvironment& env) {
    std::vector<std::string> args = splitCommandLine(commandLine);
    if (args.size() == 1) {
        std::string_view line = commandLine.substr(0, commandLine.find_first_of("\r\n"));
        if (line == "--" || line == "-") return handOverToResident(line == "--", env);
    }
    return parseSplitArguments(args, options, env);
}

LaunchOutcome parseLaunchArguments(const std::vector<std::string>& arguments, LaunchOptions& options,
                                   LaunchEnvironment& env) {
    if (arguments.size() == 1 && (arguments[0] == "--" || arguments[0] == "-"))
        return handOverToResident(arguments[0] == "--", env);
    return parseSplitArguments(arguments, options, env);
}

void openDefaultImages(LaunchEnvironment& env) {
    env.openImage("kiv-application.kiv", nullptr, false);
    bool version2Found = false;
    if (env.imageFormatVersion() != 1)
        version2Found = env.openImage("kiv2.kiv", nullptr, false) || env.openImage("kiv2-core.kiv", nullptr, false);
    if (!version2Found && !env.openImage("kiv.kiv", nullptr, false)) env.openImage("kiv-core.kiv", nullptr, false);
}

LaunchOutcome runLaunch(std::string_view commandLine, LaunchOptions& options, LaunchEnvironment& env) {
    if (splitCommandLine(commandLine).empty()) return nothingToRun(env);
    LaunchOutcome outcome = parseLaunchOptions(commandLine, options, env);
    if (!outcome.quit && !outcome.handedToResident) completeLaunch(options, env);
    return outcome;
}

LaunchOutcome runLaunchArguments(const std::vector<std::string>& arguments, LaunchOptions& options,
                                 LaunchEnvironment& env) {
    if (arguments.empty()) return nothingToRun(env);
    LaunchOutcome outcome = parseLaunchArguments(arguments, options, env);
    if (!outcome.quit && !outcome.handedToResident) completeLaunch(options, env);
    return outcome;
}

LaunchOutcome parseLaunch(const std::string& commandLine) {
    return runLaunch(commandLine, launchOptions(), systemLaunchEnvironment());
}

LaunchOutcome parseLaunch(const std::vector<std::string>& arguments) {
    return runLaunchArguments(arguments, launchOptions(), systemLaunchEnvironment());
}

}  // namespace kiv
