// Command line text rules: merge, split, numbers, join.
#include "startup/command_line.h"

#include <limits>

namespace kiv {

namespace {

// Returns the first index at or after `at` that is not a space or tab, or the text size.
size_t skipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && isBlank(text[at])) ++at;
    return at;
}

// The end of the token starting at `at`: a run of non-blanks in which text
// between a pair of double or single quotes may contain blanks. A quote
// without its partner is an ordinary character.
size_t tokenEnd(std::string_view text, size_t at) {
    while (at < text.size() && !isBlank(text[at])) {
        char c = text[at];
        // `a"b c"d` is one token, because the search for the partner quote crosses the blank. In
        // `a"b c`, the quote has no partner, so the token ends at the blank.
        if (c == '"' || c == '\'') {
            size_t close = text.find(c, at + 1);
            if (close != std::string_view::npos) {
                at = close + 1;
                continue;
            }
        }
        ++at;
    }
    return at;
}

bool startsWithMergeMark(std::string_view text) {
    // Only the first two characters are checked, so "-+x" also carries the mark.
    return text.size() >= 2 && (text[0] == '-' || text[0] == '/') && text[1] == '+';
}

bool isMergeEnd(std::string_view token) { return token == "--" || token == "/-"; }

}  // namespace

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The default line without the line ends and blanks that end it: a text
// file written with an editor ends in a line feed, and only the first line
// of a command line counts, so a kept line feed would cut off every argument
// appended after it.
std::string_view trimDefaultLine(std::string_view line) {
    while (!line.empty() && (isBlank(line.back()) || line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return line;
}

// Example: the default line "-x" with arguments {"-+", "a", "--", "b"} gives {"a", "-x", "b"}.
// Without the "--", every argument after the mark comes before "-x". The mark must be the whole
// first argument.
std::vector<std::string> mergeLaunchArguments(std::string_view defaultLine, const std::vector<std::string>& arguments) {
    std::vector<std::string> defaults = splitCommandLine(trimDefaultLine(defaultLine));
    if (defaults.empty()) return arguments;
    bool marked = !arguments.empty() && (arguments[0] == "-+" || arguments[0] == "/+");
    if (!marked) {
        defaults.insert(defaults.end(), arguments.begin(), arguments.end());
        return defaults;
    }
    std::vector<std::string> merged;
    size_t i = 1;
    for (; i < arguments.size() && !isMergeEnd(arguments[i]); ++i) merged.push_back(arguments[i]);
    merged.insert(merged.end(), defaults.begin(), defaults.end());
    // The + 1 skips the end marker at index i.
    if (i < arguments.size()) merged.insert(merged.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
    return merged;
}

std::string mergeCommandLine(std::string_view defaultLine, std::string_view arguments) {
    defaultLine = trimDefaultLine(defaultLine);
    if (defaultLine.empty()) return std::string(arguments);
    std::string_view rest = arguments.substr(skipBlanks(arguments, 0));
    // A rest of just "-+" is shorter than three characters, so it is not taken as a mark and is
    // appended after the default line like any other text.
    if (rest.size() < 3 || !startsWithMergeMark(rest)) {
        std::string merged(defaultLine);
        merged += ' ';
        merged += rest;
        return merged;
    }

    std::string merged;
    // Tokens are read from just after the mark, so text glued to it, as in "-+a", becomes the
    // first leading token.
    size_t at = 2;
    std::string_view after;
    bool endFound = false;
    while (true) {
        at = skipBlanks(rest, at);
        if (at >= rest.size()) break;
        size_t end = tokenEnd(rest, at);
        std::string_view token = rest.substr(at, end - at);
        if (isMergeEnd(token)) {
            endFound = true;
            after = rest.substr(skipBlanks(rest, end));
            break;
        }
        merged += token;
        merged += ' ';
        at = end;
    }
    // Leading tokens keep their quotes and are rejoined with single blanks; this extra blank
    // leaves two before the default line, which splitting treats as one. Example: default "-x" and
    // arguments " -+ a -- b" give "a  -x b".
    merged += ' ';
    merged += defaultLine;
    // Text after the end marker is kept as written, blanks and quotes included.
    if (endFound && !after.empty()) {
        merged += ' ';
        merged += after;
    }
    return merged;
}

std::vector<std::string> splitCommandLine(std::string_view text) {
    // Only the first line counts; everything from the first carriage return or line feed is
    // dropped.
    size_t lineEnd = text.find_first_of("\r\n");
    if (lineEnd != std::string_view::npos) text = text.substr(0, lineEnd);

    std::vector<std::string> arguments;
    size_t at = 0;
    while (true) {
        at = skipBlanks(text, at);
        if (at >= text.size()) break;
        // Only a quote that opens an argument groups text; a quote inside a run of non-blanks
        // stays part of it. An unclosed quote runs to the end of the line, and "" gives an empty
        // argument.
        if (text[at] == '"') {
            size_t close = text.find('"', at + 1);
            if (close == std::string_view::npos) close = text.size();
            arguments.emplace_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            size_t end = at;
            while (end < text.size() && !isBlank(text[end])) ++end;
            arguments.emplace_back(text.substr(at, end - at));
            at = end;
        }
    }
    return arguments;
}

int64_t parseLaunchNumber(std::string_view text) {
    constexpr int64_t LIMIT = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        int digit = text[at] - '0';
        // The test comes before multiplying: value * 10 + digit exceeds LIMIT exactly when value >
        // (LIMIT - digit) / 10, and once reached, the value stays at LIMIT.
        value = value > (LIMIT - digit) / 10 ? LIMIT : value * 10 + digit;
    }
    int64_t scale = 1;
    if (at < text.size()) {
        // Any other character after the digits is ignored, so "64M" gives 67108864 and "64G" gives
        // 64.
        char suffix = text[at];
        if (suffix == 'K' || suffix == 'k') scale = 1024;
        if (suffix == 'M' || suffix == 'm') scale = 1048576;
    }
    return value > LIMIT / scale ? LIMIT : value * scale;
}

std::string joinArguments(const std::vector<std::string>& arguments, size_t from) {
    std::string text;
    for (size_t i = from; i < arguments.size(); ++i) {
        if (i > from) text += ' ';
        const std::string& argument = arguments[i];
        // Only spaces and tabs cause quoting; quotes already inside an argument are copied as they
        // are.
        bool quote = argument.find_first_of(" \t") != std::string::npos;
        if (quote) text += '"';
        text += argument;
        if (quote) text += '"';
    }
    return text;
}

}  // namespace kiv
