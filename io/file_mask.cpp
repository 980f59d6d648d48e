// Mask matching. A "*" before the mask's extension jumps the name to its own
// extension: the characters of the mask between that "*" and its last "."
// are not compared, so "a*b.txt" matches "axx.txt".
#include "io/file_mask.h"

#include <cctype>

namespace kiv {

namespace {
bool sameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}
}  // namespace

bool maskMatches(std::string_view name, std::string_view mask) {
    if (mask.empty() || mask == "*") return true;
    size_t i = 0;            // position in the name
    bool passedDot = false;  // a "." of the mask has been matched
    for (size_t m = 0; m < mask.size(); ++m) {
        char c = mask[m];
        if (c == '*') {
            if (passedDot) return true;
            size_t maskDot = mask.rfind('.');
            if (maskDot == std::string_view::npos || maskDot == mask.size() - 1 || mask[maskDot + 1] == '*')
                return true;
            size_t nameDot = name.rfind('.');
            if (nameDot == std::string_view::npos || nameDot < i) return false;
            i = nameDot;
            m = maskDot - 1;   // the loop's ++m lands on the mask's last "."
            continue;
        }
        if (i >= name.size()) return false;
        if (c != '?') {
            if (!sameLetter(c, name[i])) return false;
            if (c == '.') passedDot = true;
        }
        ++i;
    }
    return i == name.size();
}

}  // namespace kiv
