// java/lang/Character.charOperation(CI)I: character tests and case
// conversions by op code, answered by the C library's Unicode tables (the
// "C.UTF-8" locale; the plain "C" locale when that is missing).
#include <locale>

#include "engine/native_list.h"
#include "engine/native_support.h"

namespace kiv::natives {

namespace {
const std::locale& unicodeLocale() {
    static const std::locale locale = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::exception&) {
            return std::locale::classic();
        }
    }();
    return locale;
}
}  // namespace

Slot characterCharOperation(Slot* args) {
    wchar_t c = static_cast<wchar_t>(static_cast<uint16_t>(args[0]));
    const std::locale& loc = unicodeLocale();
    switch (argInt(args, 1)) {
    case 1: return std::isupper(c, loc) ? 1 : 0;
    case 2: return std::islower(c, loc) ? 1 : 0;
    case 3: return (c == 32 || c == 160 || c == 8199 || c == 8239) ? 1 : 0;
    case 4: return ((c >= 9 && c <= 13) || (c >= 28 && c <= 32)) ? 1 : 0;
    case 5: return (std::isalnum(c, loc) && !std::isalpha(c, loc)) ? 1 : 0;
    case 6: return std::isalpha(c, loc) ? 1 : 0;
    case 7: return std::isalnum(c, loc) ? 1 : 0;
    case 8: return 0;
    case 101:
    case 103: return static_cast<uint16_t>(std::toupper(c, loc));
    case 102: return static_cast<uint16_t>(std::tolower(c, loc));
    default: return 0;
    }
}

}  // namespace kiv::natives
