// Natives of java/lang/String: intern and the flagged comparison behind
// equals, startsWith and endsWith.
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "memory/strings.h"

namespace kiv::natives {

Slot stringIntern(Slot* args) { return internString(argObject(args, 0)); }

// equals(other, offset, flags): bit 0 folds a-z to A-Z, bit 1 asks for a
// whole-string match; otherwise other must match this from offset on.
Slot stringEquals(Slot* args) {
    ObjectHandle self = argObject(args, 0), other = argObject(args, 1);
    int32_t offset = argInt(args, 2);
    int32_t flags = argInt(args, 3);
    if (other == self) return 1;
    if (!other || offset < 0) return 0;
    if (stringCharsArray(other) && stringCharsArray(other) == stringCharsArray(self)) return 1;
    int64_t n = static_cast<int64_t>(stringLength(self)) - offset;
    int64_t m = stringLength(other);
    if (n < 0) return 0;
    if ((flags & 2) ? n != m : n < m) return 0;
    const uint16_t* a = stringChars(self);
    const uint16_t* b = stringChars(other);
    if (m > 0 && (!a || !b)) return 0;
    for (int64_t i = 0; i < m; ++i) {
        uint16_t x = a[offset + i], y = b[i];
        if (flags & 1) {
            if (x >= 'a' && x <= 'z') x = static_cast<uint16_t>(x - 32);
            if (y >= 'a' && y <= 'z') y = static_cast<uint16_t>(y - 32);
        }
        if (x != y) return 0;
    }
    return 1;
}

}  // namespace kiv::natives
