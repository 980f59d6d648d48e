// The option spellings java users type, checked before the option table:
// -D<name>=<value>; -Xmx, -Xms and -Xss with the size attached (-Xmx64m) or
// as the next argument (-Xmx 64M); -version, --version, -showversion; -help,
// -? and --help; -verbose:gc; -Xverify:all; and java options that kiv accepts
// without acting on them.
#include "engine/bytecode_verifier.h"
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "startup/launch_parse_session.h"
#include "startup/launcher_texts.h"

namespace kiv {

namespace {

// Handles and heap offsets are 32-bit words counting 4-byte units, so the
// heap cannot grow past 16 GiB; one allocation unit is kept in hand.
constexpr int64_t LARGEST_HEAP_BYTES = (int64_t(1) << 34) - 65536;
// The table's floor for heap sizes.
constexpr int64_t SMALLEST_HEAP_BYTES = 1024;
constexpr int64_t LARGEST_STACK_BYTES = int64_t(1) << 30;

// java options that change nothing kiv does: accepted with a warning, and
// unlike the table's unknown options they take no value.
constexpr std::string_view IGNORED_WORDS[] = {
    "server", "client", "ea", "da", "esa", "dsa", "enableassertions", "disableassertions",
    "enablesystemassertions", "disablesystemassertions", "verbose", "Xint", "Xbatch", "Xdiag", "Xrs",
    "Xfuture", "Xnoclassgc",
};
constexpr std::string_view IGNORED_PREFIXES[] = {
    "XX:", "ea:", "da:", "enableassertions:", "disableassertions:", "verbose:", "Xshare:", "Xverify:", "Xlog:",
};

struct SizeOption {
    std::string_view word;   // "Xmx"
    const char* what;        // for the error line: "Invalid <what>: ..."
    int64_t largest;
    void (*apply)(ParseSession&, int64_t bytes, const std::string& shown);
};

void applyMaximumHeap(ParseSession& s, int64_t bytes, const std::string& shown) {
    s.options.maximumObjectMemoryBytes = std::max(bytes, SMALLEST_HEAP_BYTES);
    s.maximumHeapOption = shown;
}

void applyInitialHeap(ParseSession& s, int64_t bytes, const std::string& shown) {
    s.options.initialObjectMemoryBytes = std::max(bytes, SMALLEST_HEAP_BYTES);
    s.initialHeapOption = shown;
}

void applyThreadStack(ParseSession& s, int64_t bytes, const std::string&) { s.options.threadStackBytes = bytes; }

constexpr SizeOption SIZE_OPTIONS[] = {
    {"Xmx", "maximum heap size", LARGEST_HEAP_BYTES, applyMaximumHeap},
    {"Xms", "initial heap size", LARGEST_HEAP_BYTES, applyInitialHeap},
    {"Xss", "thread stack size", LARGEST_STACK_BYTES, applyThreadStack},
};

OptionStep quit() { return {OptionStep::QUIT, 0}; }

OptionStep sizeOption(ParseSession& s, const std::vector<std::string>& args, size_t i, const SizeOption& option) {
    std::string_view attached = std::string_view(args[i]).substr(1 + option.word.size());
    std::string_view value = attached;
    std::string shown = args[i];
    size_t next = i + 1;
    if (attached.empty()) {
        if (next >= args.size()) {
            s.fail("kiv: option " + args[i] + " needs a value");
            return quit();
        }
        value = args[next];
        shown += " " + args[next];
        ++next;
    }
    std::optional<int64_t> bytes = parseMemorySize(value);
    if (!bytes || *bytes == 0 || *bytes > option.largest) {
        s.fail(std::string("Invalid ") + option.what + ": " + shown);
        return quit();
    }
    option.apply(s, *bytes, shown);
    return {OptionStep::NEXT, next};
}

OptionStep systemProperty(ParseSession& s, const std::string& arg) {
    std::string_view definition = std::string_view(arg).substr(2);
    size_t equals = definition.find('=');
    std::string_view name = definition.substr(0, equals);
    if (name.empty()) {
        s.fail("Error: " + arg + " names no property (write -D<name>=<value>)");
        return quit();
    }
    // "-Dflag" alone sets the property to the empty text, as in java.
    std::string_view value = equals == std::string_view::npos ? std::string_view() : definition.substr(equals + 1);
    s.options.commandLineProperties.emplace_back(std::string(name), std::string(value));
    return {OptionStep::NEXT, 0};
}

bool isIgnoredJavaOption(std::string_view word) {
    for (std::string_view ignored : IGNORED_WORDS)
        if (word == ignored) return true;
    for (std::string_view prefix : IGNORED_PREFIXES)
        if (word.starts_with(prefix)) return true;
    return false;
}

}  // namespace

std::optional<int64_t> parseMemorySize(std::string_view text) {
    size_t at = 0;
    int64_t value = 0;
    constexpr int64_t LIMIT = int64_t(1) << 50;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > LIMIT) return std::nullopt;
    }
    if (at == 0) return std::nullopt;
    if (at == text.size()) return value;
    if (at + 1 != text.size()) return std::nullopt;
    switch (text[at]) {
    case 'k': case 'K': return value << 10;
    case 'm': case 'M': return value << 20;
    case 'g': case 'G': return value > (LIMIT >> 30) ? std::nullopt : std::optional<int64_t>(value << 30);
    default: return std::nullopt;
    }
}

std::optional<OptionStep> handleJavaSpelling(ParseSession& s, const std::vector<std::string>& args, size_t i) {
    const std::string& arg = args[i];
    std::string_view word = std::string_view(arg).substr(1);
    if (word.starts_with("D")) {
        OptionStep step = systemProperty(s, arg);
        if (step.kind == OptionStep::NEXT) step.next = i + 1;
        return step;
    }
    for (const SizeOption& option : SIZE_OPTIONS)
        if (word.starts_with(option.word)) return sizeOption(s, args, i, option);
    if (word == "version" || word == "-version") {
        // java prints -version on standard error and --version on standard output.
        s.env.printMessage(launcherVersionLine(), word == "version");
        s.quit = true;
        return quit();
    }
    if (word == "showversion") {
        s.env.printMessage(launcherVersionLine(), true);
        return OptionStep{OptionStep::NEXT, i + 1};
    }
    if (word == "help" || word == "?" || word == "-help") {
        s.env.printMessage(launcherUsageText(), false);
        s.quit = true;
        return quit();
    }
    if (word == "Xverify:all") {
        // The VM's own library classes are checked like the program's.
        setVerifyLibraryClasses(true);
        return OptionStep{OptionStep::NEXT, i + 1};
    }
    if (word == "verbose:gc") {
        s.options.verboseCollections = true;
        return OptionStep{OptionStep::NEXT, i + 1};
    }
    if (isIgnoredJavaOption(word)) {
        s.warn("ignoring option " + arg + " (kiv does not support it)");
        return OptionStep{OptionStep::NEXT, i + 1};
    }
    return std::nullopt;
}

}  // namespace kiv
