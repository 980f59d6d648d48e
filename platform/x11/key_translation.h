// Key symbols and modifier states of X turned into the library's key codes
// and modifier bits. Pure functions on the numbers, so they are tested
// without an X server.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kiv::platform::x11 {

// ALT, CONTROL and SHIFT bits from an X modifier state.
int modifiersOf(unsigned state);
// The special-key code of a key symbol on key press (0 when it is no special
// key); with Control some function keys become navigation keys.
int specialKeyFor(unsigned long keysym, bool control);
// A typed character: false when it gives no event (delete, NUL, and the
// control characters of special keys unless Control is held, because their
// key press was already reported).
bool characterKey(char32_t ch, bool control, int* key, int* modifiers);
// The key number reported on release of a key that is no special key:
// letters as upper-case ASCII, digits, and the symbol's low 16 bits otherwise.
int virtualKeyFor(unsigned long keysym);
std::vector<char32_t> utf8Decode(const std::string& text);

}  // namespace kiv::platform::x11
