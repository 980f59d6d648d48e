// The launch command line as text: merging the program's default command
// line with the process arguments, splitting it into arguments, the numbers
// options take, and joining arguments back into one text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// The launch command line for the process arguments text: merged with the
// program's "CommandLine" resource of type "Text" when it has one.
std::string assembleCommandLine(std::string_view arguments);

// The launch arguments for process arguments that arrive already split (as
// they do from a shell): each argument stays exactly as given; only the
// "CommandLine" resource text is split, by splitCommandLine.
std::vector<std::string> assembleLaunchArguments(const std::vector<std::string>& arguments);

// The merge rule on whole arguments. Without a default line the arguments
// stand unchanged. When the first argument is "-+" (or "/+"), the arguments
// up to one that is exactly "--" (or "/-", which is dropped) come before the
// default line's and the rest after them; otherwise all arguments follow the
// default line's.
std::vector<std::string> mergeLaunchArguments(std::string_view defaultLine, const std::vector<std::string>& arguments);

// The merge rule on its own. Without a default line the arguments stand
// unchanged. Arguments that start with "-+" (or "/+") put their leading
// tokens, up to a token "--" (or "/-"), before the default line and the rest
// after it; any other arguments follow the default line.
std::string mergeCommandLine(std::string_view defaultLine, std::string_view arguments);

// Splits the first line of a command line: arguments are separated by
// blanks; one that starts with a double quote runs to the next double quote
// (blanks included) and loses the quotes.
std::vector<std::string> splitCommandLine(std::string_view text);

// The number an option takes: decimal digits up to the first non-digit,
// then an optional K/k (x 1024) or M/m (x 1048576). "12x" is 12, "x" is 0.
// Saturates instead of overflowing.
int64_t parseLaunchNumber(std::string_view text);

// Joins arguments with single blanks, wrapping each one that contains a
// blank in double quotes.
std::string joinArguments(const std::vector<std::string>& arguments, size_t from = 0);

bool isBlank(char c);

}  // namespace kiv
