// Shortcuts as desktop entries (".desktop" files): the file name a shortcut
// gets, the settings text a program passes, and the text of the entry, with
// the target and its arguments quoted for the Exec key so that the desktop
// runs exactly that program with exactly those arguments.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// The shortcut file: surrounding double quotes are dropped; unless `exact`, a
// name ending in ".lnk" (any case) gets ".desktop" in its place and any other
// name without ".desktop" (any case) gets it appended.
std::string shortcutFileName(std::string_view name, bool exact);

// The settings text: "key=value" pairs separated by "|" with "%XX" escapes
// when it contains "=", otherwise the whole text is the description. Keys
// are lower-cased.
std::map<std::string, std::string> parseShortcutSettings(std::string_view text);

// A command-line argument text split into arguments: blanks separate them,
// double quotes group blanks into one, and \" stands for a double quote.
std::vector<std::string> splitArguments(std::string_view text);

// One argument as the Exec key must carry it: in double quotes, with
// `"`, `` ` ``, `$` and `\` escaped by a backslash, "%" doubled, and then the
// string escapes of the file format applied (backslash doubled, line breaks
// and tabs as \n, \r, \t).
std::string quoteExecArgument(std::string_view argument);

// A string value of the file format: backslash doubled, line breaks and
// tabs as \n, \r, \t.
std::string escapeEntryValue(std::string_view value);

struct ShortcutEntry {
    std::string name;               // shown by the desktop
    std::string target;             // the program
    std::vector<std::string> arguments;
    std::string workingDirectory;   // empty: none
    std::string description;        // empty: none
};

// The text of the desktop entry.
std::string desktopEntryText(const ShortcutEntry& entry);

}  // namespace kiv
