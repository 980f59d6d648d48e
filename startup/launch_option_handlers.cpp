// The launch options: one table entry per option, matched on the whole
// argument (after its leading "-" or "/") where a word is listed, otherwise
// on the option letter alone. An option that takes a value consumes the
// following argument.
#include <algorithm>
#include <climits>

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

void maximumMemory(OptionContext& c) { c.options.maximumObjectMemoryBytes = std::max<int64_t>(c.number(), 1024); }
void initialMemory(OptionContext& c) { c.options.initialObjectMemoryBytes = std::max<int64_t>(c.number(), 1024); }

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

void classPath(OptionContext& c) { c.options.classPathAddition = *c.value; }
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

void jar(OptionContext& c) {
    std::optional<JarFacts> facts = c.session.env.openJar(*c.value);
    if (!facts || !facts->mainClass) return;
    if (*facts->mainClass != "kiv.applet.KivApplet") {
        c.level.mainClass = facts->mainClass;
        return;
    }
    // An applet jar carries the command line that starts it.
    if (facts->commandLineText) {
        bool valueWasLast = c.index + 2 == c.args.size();
        parseNestedLine(c.session, *facts->commandLineText, c.level, valueWasLast);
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

// Whole words first; they win over their letter's entry below.
constexpr OptionRule WORD_OPTIONS[] = {
    {"Xmx", true, maximumMemory},
    {"Xms", true, initialMemory},
    {"a", false, deviceA},
    {"acommand", true, serverCommand},
    {"cp", true, classPath},
    {"classpath", true, classPath},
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
    {"X", true, noEffect},
    {"a", false, noEffect},
    {"b", true, noEffect},
    {"c", true, classMemory},
    {"d", true, applicationDirectory},
    {"f", false, fakeFile},
    {"h", true, height},
    {"i", false, sipDisabled},
    {"j", true, noEffect},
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

constexpr OptionRule UNKNOWN_OPTION = {"", true, noEffect};

const OptionRule& findRule(std::string_view word) {
    for (const OptionRule& rule : WORD_OPTIONS)
        if (word == rule.word) return rule;
    if (word.empty()) return UNKNOWN_OPTION;
    for (const OptionRule& rule : LETTER_OPTIONS)
        if (word[0] == rule.word[0]) return rule;
    return UNKNOWN_OPTION;
}

}  // namespace

OptionStep handleOption(ParseSession& session, const std::vector<std::string>& args, size_t i,
                        ParseLevel& level) {
    std::string_view word = std::string_view(args[i]).substr(1);
    const OptionRule& rule = findRule(word);
    if (rule.takesValue && i + 1 >= args.size()) {
        // Nothing to consume: the option is dropped and parsing ends.
        return {OptionStep::STOP, args.size()};
    }
    OptionContext context{session, session.options, args, i, level, word,
                          rule.takesValue ? &args[i + 1] : nullptr,
                          {OptionStep::NEXT, i + (rule.takesValue ? 2 : 1)}};
    rule.apply(context);
    return context.step;
}

}  // namespace kiv
