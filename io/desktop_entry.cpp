// Desktop entries for shortcuts.
#include "io/desktop_entry.h"

#include <cctype>

namespace kiv {

namespace {

bool endsWithNoCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    std::string_view tail = text.substr(text.size() - ending.size());
    for (size_t i = 0; i < ending.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != ending[i]) return false;
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" escapes to the char with that code (a UTF-8 sequence above 0x7F).
std::string unescapeSetting(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
            // If a char after the '%' is not a hex digit, nothing is decoded and the '%' is copied
            // as an ordinary char.
            if (high >= 0 && low >= 0) {
                unsigned code = static_cast<unsigned>(high * 16 + low);
                if (code < 0x80) {
                    out += static_cast<char>(code);
                } else {
                    // Codes 0x80 to 0xFF become two UTF-8 bytes: "%E9" gives 0xC0|3 = 0xC3, then
                    // 0x80|0x29 = 0xA9.
                    out += static_cast<char>(0xC0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                }
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string trim(std::string_view text) {
    size_t start = 0, end = text.size();
    while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(start, end - start));
}

}  // namespace

std::string shortcutFileName(std::string_view name, bool exact) {
    // Quotes are dropped only when they stand at both ends; a lone leading quote stays in the
    // name.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    std::string file(name);
    if (exact) return file;
    // "Tool.LNK" loses its ending and becomes "Tool.desktop", while "Tool.Desktop" is kept as it
    // is.
    if (endsWithNoCase(file, ".lnk")) file.erase(file.size() - 4);
    if (!endsWithNoCase(file, ".desktop")) file += ".desktop";
    return file;
}

std::map<std::string, std::string> parseShortcutSettings(std::string_view text) {
    std::map<std::string, std::string> settings;
    // Without any '=', the whole untrimmed text becomes the description, and an empty text gives
    // an empty map.
    if (text.find('=') == std::string_view::npos) {
        if (!text.empty()) settings["description"] = std::string(text);
        return settings;
    }
    size_t start = 0;
    // The <= lets a text that ends in "|" yield a last empty pair, which has no '=' and is
    // skipped. "Icon=a.png|Description=My%20App" gives icon "a.png" and description "My App".
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        std::string_view pair = text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            std::string key = unescapeSetting(trim(pair.substr(0, equals)));
            for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // Keys are trimmed and lower-cased but values keep their blanks; a repeated key keeps
            // its last value.
            settings[key] = unescapeSetting(pair.substr(equals + 1));
        }
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return settings;
}

std::vector<std::string> splitArguments(std::string_view text) {
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false, quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Example: a "b c" \"d splits into a, b c and "d.
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
            current += '"';
            inArgument = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            // A quote marks an argument even with nothing inside it, so "" yields one empty
            // argument.
            inArgument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) arguments.push_back(current);
    return arguments;
}

std::string escapeEntryValue(std::string_view value) {
    std::string out;
    for (char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string quoteExecArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        // 50% $x becomes "50%% \$x" here, and escapeEntryValue then doubles the backslash, giving
        // "50%% \\$x".
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return escapeEntryValue(quoted);
}

std::string desktopEntryText(const ShortcutEntry& entry) {
    // The target gets the same quoting as each argument, so Exec always starts with a quoted
    // program.
    std::string exec = quoteExecArgument(entry.target);
    for (const std::string& argument : entry.arguments) exec += ' ' + quoteExecArgument(argument);
    std::string text = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    text += "Name=" + escapeEntryValue(entry.name) + "\n";
    // Comment and Path are written only when they are non-empty; Name, Exec and Terminal are
    // always written.
    if (!entry.description.empty()) text += "Comment=" + escapeEntryValue(entry.description) + "\n";
    text += "Exec=" + exec + "\n";
    if (!entry.workingDirectory.empty()) text += "Path=" + escapeEntryValue(entry.workingDirectory) + "\n";
    text += "Terminal=false\n";
    return text;
}

}  // namespace kiv
