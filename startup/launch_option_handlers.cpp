// The launch options: one table entry per option, matched on the whole
// argument (after its leading "-" or "/") where a word is listed, otherwise
// on the option letter alone. An option that takes a value consumes the
// following argument.
#include <algorithm>
#include <climits>

#include "platform/paths.h"
#include "startup/command_line.h"
#include "startup/launch_parse_session.h"
#include "startup/vm_flags.h"

namespace kiv {

namespace {

struct OptionContext {
    ParseSession& session;
    LaunchOptions& options;
    const std::vector<std::string>& args;
    size_t index;                 // the option's own index
    ParseLevel& level;
    std::string_view word;        // the argument without its leading "-" or "/"
    const std::string* value;     // the consumed argument, when the option takes one
    OptionStep step;

    int64_t number() const { return value ? parseLaunchNumber(*value) : 0; }
};

using OptionHandler = void (*)(OptionContext&);

struct OptionRule {
    const char* word;     // whole word; a one-letter word also matches every other word with that letter
    bool takesValue;
    OptionHandler apply;
    // The table has no meaning for the option: it is ignored (with its value)
    // and the user is warned, since it is most likely a typo.
    bool unknown = false;
};

// Device simulation helpers.
void screenIfNone(LaunchOptions& o, int width, int height) {
    if (o.simulatedWidth == 0 && o.simulatedHeight == 0) {
        o.simulatedWidth = width;
        o.simulatedHeight = height;
    }
}

// The soft-key bar gets its height from the simulated width once that width
// is above the device class's threshold.
void softKeyBarRule(LaunchOptions& o, int threshold) {
    int width = o.simulatedWidth != 0 ? o.simulatedWidth : -1;
    if (width > threshold) o.softKeyBarHeight = width < 480 ? 35 : 52;
}

// -w and -h: both apply once both are given; a size outside 0..INT_MAX is not applied.
void applyScreenSize(ParseSession& s) {
    if (!s.widthGiven || !s.heightGiven) return;
    if (s.pendingWidth >= 0 && s.pendingWidth <= INT_MAX) s.options.simulatedWidth = static_cast<int>(s.pendingWidth);
    if (s.pendingHeight >= 0 && s.pendingHeight <= INT_MAX) s.options.simulatedHeight = static_cast<int>(s.pendingHeight);
}

void addFlags(OptionContext& c, uint32_t flags) { c.options.vmFlags |= flags; }
void addWindowBits(OptionContext& c, uint8_t bits) { c.options.windowOptionBits |= bits; }

void endOptions(OptionContext& c) {
    c.step.kind = OptionStep::STOP;
    c.step.next = c.index + 1;
}
void noEffect(OptionContext&) {}

void rotation(OptionContext& c) {
    if (c.word == "R1") c.options.screenRotation = 2;        // 180 degrees
    else if (c.word == "R9") c.options.screenRotation = 1;   // 90
    else if (c.word == "R2") c.options.screenRotation = 3;   // 270
    else c.options.screenRotation = 0;
}

void deviceA(OptionContext& c) {
    addFlags(c, 0xc01c0b0);
    addWindowBits(c, 0x48);
    screenIfNone(c.options, 240, 240);
    softKeyBarRule(c.options, 400);
}

void serverCommand(OptionContext& c) {
    switch (c.session.env.deliverServerCommand(*c.value + "\r\n")) {
    case ServerCommandOutcome::SENT:
        c.session.quit = true;
        c.step.kind = OptionStep::QUIT;
        break;
    case ServerCommandOutcome::STORED:
        c.options.programArguments = {"-servercommand"};
        c.options.programArgumentsSet = true;
        break;
    case ServerCommandOutcome::FAILED:
        break;
    }
}

void classPath(OptionContext& c) {
    c.options.classPathAddition = *c.value;
    c.options.classPathGiven = true;
}
void classMemory(OptionContext& c) { c.options.classMemoryBytes = std::max(c.options.classMemoryBytes, c.number()); }
void launchLibrary(OptionContext& c) { c.options.launchLibraries.push_back(*c.value + ".dll"); }

void applicationDirectory(OptionContext& c) {
    c.options.applicationDirectory = *c.value;
    c.options.applicationDirectoryFromOption = true;
}

void fakeFile(OptionContext& c) { addFlags(c, VM_FLAG_LOAD_FAKE_FILE); }

void handheldPc(OptionContext& c) {
    addFlags(c, VM_FLAG_NO_MOUSE_POINTER);
    screenIfNone(c.options, 640, 480);
}

void height(OptionContext& c) {
    c.session.pendingHeight = c.number();
    c.session.heightGiven = true;
    applyScreenSize(c.session);
}

void width(OptionContext& c) {
    c.session.pendingWidth = c.number();
    c.session.widthGiven = true;
    applyScreenSize(c.session);
}

void sipDisabled(OptionContext& c) { addFlags(c, VM_FLAG_SIP_DISABLED); }

void refuse(OptionContext& c, const std::string& message) {
    c.session.fail(message);
    c.step.kind = OptionStep::QUIT;
}

// A manifest's Class-Path entry: a path relative to the jar's folder (or a
// "file:" URL), as java reads it.
std::string jarClassPathEntry(const std::string& jarPath, std::string_view entry) {
    if (entry.starts_with("file:")) entry.remove_prefix(5);
    if (entry.starts_with("/")) return std::string(entry);
    return platform::joinPath(platform::directoryOf(jarPath), entry);
}

void jar(OptionContext& c) {
    const std::string& path = *c.value;
    std::optional<JarFacts> facts = c.session.env.openJar(path);
    if (!facts) {
        // java's wording: a file that is not there, or one that is no zip archive.
        if (!c.session.env.fileExists(path)) return refuse(c, "Error: Unable to access jarfile " + path);
        return refuse(c, "Error: Invalid or corrupt jarfile " + path);
    }
    c.options.jarFile = path;
    c.options.classPathGiven = true;
    for (const std::string& entry : facts->classPath) c.session.env.addToClassPath(jarClassPathEntry(path, entry));
    if (!facts->mainClass) return refuse(c, "no main manifest attribute, in " + path);
    if (*facts->mainClass != "kiv.applet.KivApplet") {
        c.level.mainClass = facts->mainClass;
        return;
    }
    // An applet jar carries the command line that starts it.
    if (facts->commandLineText) {
        bool valueWasLast = c.index + 2 == c.args.size();
        parseNestedLine(c.session, *facts->commandLineText, c.level, valueWasLast);
        if (c.session.quit) c.step.kind = OptionStep::QUIT;
    }
}

void noKeyboard(OptionContext& c) { addFlags(c, VM_FLAG_NO_KEYBOARD | VM_FLAG_NO_MOUSE_POINTER); }
void language(OptionContext& c) { c.options.defaultLanguage = *c.value; }
void lowMemory(OptionContext& c) { addFlags(c, VM_FLAG_LOW_MEMORY); }

void tablet800(OptionContext& c) {
    addFlags(c, 0x22000a0);
    screenIfNone(c.options, 800, 480);
}
void tablet900(OptionContext& c) {
    addFlags(c, 0x2000a0);
    screenIfNone(c.options, 800, 480);
}
void noWindows(OptionContext& c) { addFlags(c, VM_FLAG_NO_WINDOWS); }

void pocketPc(OptionContext& c) {
    addWindowBits(c, 0x20);
    addFlags(c, 0x130);
    c.options.simulateSip = true;
    screenIfNone(c.options, 240, 320);
}

// "-p5"/"-s5" report "mobile 5", "-p6"/"-s6" "mobile 6".
void mobileVersion(OptionContext& c) {
    c.options.properties["windows.version"] = c.word.back() == '5' ? "mobile 5" : "mobile 6";
}

void pocketPcMobile(OptionContext& c) {
    pocketPc(c);
    addFlags(c, 0x10080);
    addWindowBits(c, 0x08);
    mobileVersion(c);
    softKeyBarRule(c.options, 300);
}

void mobile(OptionContext& c) { addFlags(c, VM_FLAG_IS_MOBILE); }

void smartphone(OptionContext& c) {
    addFlags(c, 0x9c0b0);
    addWindowBits(c, 0x48);
    screenIfNone(c.options, 176, 220);
}

void smartphoneMobile(OptionContext& c) {
    addFlags(c, 0x9c0b0);
    addWindowBits(c, 0x48);
    mobileVersion(c);
    screenIfNone(c.options, 240, 320);
    softKeyBarRule(c.options, 400);
}

void nativeRootStack(OptionContext& c) {
    c.options.nativeRootStackBytes = std::max(c.options.nativeRootStackBytes, c.number());
}

void hostDirectory(OptionContext& c) {
    std::string directory = c.session.env.hostDirectory();
    if (!directory.empty()) c.options.applicationDirectory = directory;
}

void monochrome(OptionContext& c) { addFlags(c, VM_FLAG_IS_MONOCHROME); }

// Whole words first; they win over their letter's entry below. The heap and
// stack sizes (-Xmx, -Xms, -Xss) are read with java's other spellings
// (java_option_spellings.cpp) before this table is consulted.
constexpr OptionRule WORD_OPTIONS[] = {
    {"a", false, deviceA},
    {"acommand", true, serverCommand},
    {"cp", true, classPath},
    {"classpath", true, classPath},
    {"-class-path", true, classPath},   // java's long spelling
    {"dll", true, launchLibrary},
    {"hpc", false, handheldPc},
    {"jar", true, jar},
    {"n770", false, tablet800},
    {"n800", false, tablet800},
    {"n900", false, tablet900},
    {"p5", false, pocketPcMobile},
    {"p6", false, pocketPcMobile},
    {"s5", false, smartphoneMobile},
    {"s6", false, smartphoneMobile},
};

// By letter; a letter found in neither table takes a value and ignores it.
constexpr OptionRule LETTER_OPTIONS[] = {
    {"-", false, endOptions},
    {"+", false, noEffect},
    {"Q", false, noEffect},
    {"R", false, rotation},
    {"X", true, noEffect, true},
    {"a", false, noEffect, true},
    {"b", true, noEffect},
    {"c", true, classMemory},
    {"d", true, applicationDirectory},
    {"f", false, fakeFile},
    {"h", true, height},
    {"i", false, sipDisabled},
    {"j", true, noEffect, true},
    {"k", false, noKeyboard},
    {"l", true, language},
    {"m", false, lowMemory},
    {"n", false, noWindows},
    {"p", false, pocketPc},
    {"r", false, mobile},
    {"s", false, smartphone},
    {"t", true, nativeRootStack},
    {"w", true, width},
    {"x", true, hostDirectory},
    {"z", false, monochrome},
};

constexpr OptionRule UNKNOWN_OPTION = {"", true, noEffect, true};

bool startsWithDigit(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// -c<other> sets the class memory from a number; followed by anything else
// (as in the typo "-classpth dir") it is no memory size but an unknown option.
bool isUnknown(const OptionRule& rule, const std::string* value) {
    if (rule.unknown) return true;
    return rule.apply == classMemory && (!value || !startsWithDigit(*value));
}

const OptionRule& findRule(std::string_view word) {
    for (const OptionRule& rule : WORD_OPTIONS)
        if (word == rule.word) return rule;
    // Only "--" itself ends the options; "--anything" is no option of the table.
    if (word.empty() || (word[0] == '-' && word.size() > 1)) return UNKNOWN_OPTION;
    for (const OptionRule& rule : LETTER_OPTIONS)
        if (word[0] == rule.word[0]) return rule;
    return UNKNOWN_OPTION;
}

}  // namespace

OptionStep handleOption(ParseSession& session, const std::vector<std::string>& args, size_t i,
                        ParseLevel& level) {
    if (std::optional<OptionStep> step = handleJavaSpelling(session, args, i)) return *step;
    std::string_view word = std::string_view(args[i]).substr(1);
    const OptionRule& rule = findRule(word);
    const std::string* following = i + 1 < args.size() ? &args[i + 1] : nullptr;
    if (isUnknown(rule, following)) {
        // Ignored together with the next argument, as the table has it, but
        // not silently: a mistyped option would otherwise vanish unseen.
        if (rule.takesValue && following) {
            session.warn("ignoring unknown option " + args[i] + " (and its value " + *following + ")");
            return {OptionStep::NEXT, i + 2};
        }
        session.warn("ignoring unknown option " + args[i]);
        return {OptionStep::NEXT, i + 1};
    }
    if (rule.takesValue && !following) {
        session.fail("kiv: option " + args[i] + " needs a value");
        return {OptionStep::QUIT, args.size()};
    }
    OptionContext context{session, session.options, args, i, level, word,
                          rule.takesValue ? following : nullptr,
                          {OptionStep::NEXT, i + (rule.takesValue ? 2 : 1)}};
    rule.apply(context);
    return context.step;
}

}  // namespace kiv
