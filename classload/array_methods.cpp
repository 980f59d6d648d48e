// The ArrayMethod table and the natives of it that need nothing but the array.
#include "classload/array_methods.h"

#include <string>

#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "memory/objects.h"
#include "natives/reflect/class_objects.h"

namespace kiv {
namespace {

// One row per built-in method. `text` holds the name followed directly by the descriptor.
// argumentSlots counts arguments without the array in slot 0, and a long takes two slots.
struct ArrayMethodSpec {
    const char* text;         // name immediately followed by the descriptor
    int argumentSlots;
    bool returnsValue;
    NativeFunction function;
};

// findArrayMethod returns the table entry with the same index as the matching spec, so this order
// fixes each record's position.
constexpr ArrayMethodSpec SPECS[] = {
    {"toString()Ljava/lang/String;", 0, true, arrayToString},
    {"getClass()Ljava/lang/Class;", 0, true, arrayGetClass},
    {"finalize()V", 0, false, arrayFinalize},
    {"equals(Ljava/lang/Object;)Z", 1, true, arrayEquals},
    {"hashCode()I", 0, true, arrayHashCode},
    {"clone()Ljava/lang/Object;", 0, true, arrayClone},
    {"wait()V", 0, false, arrayWait},
    {"wait(J)V", 2, false, arrayWaitTimed},
    {"wait(JI)V", 3, false, arrayWaitTimedNanos},
    {"notify()V", 0, false, arrayNotify},
    {"notifyAll()V", 0, false, arrayNotifyAll},
};
constexpr size_t ARRAY_METHOD_COUNT = sizeof SPECS / sizeof SPECS[0];

// Builds the eleven records once, on the first call, in a static table and registers each one.
// Later calls return the same table, so the returned pointers stay valid.
RuntimeMethod* arrayMethods() {
    static RuntimeMethod table[ARRAY_METHOD_COUNT];
    static bool built = false;
    if (!built) {
        for (size_t i = 0; i < ARRAY_METHOD_COUNT; ++i) {
            const ArrayMethodSpec& spec = SPECS[i];
            RuntimeMethod& m = table[i];
            // The name length is the text before '(': "wait(J)V" gives 4. It is packed into info
            // beside the returns-value flag.
            size_t nameLength = std::string_view(spec.text).find('(');
            m.flags = ACC_PUBLIC | ACC_NATIVE;
            m.info = static_cast<uint16_t>(nameLength << INFO_NAME_LENGTH_SHIFT |
                                           (spec.returnsValue ? INFO_RETURNS_VALUE : 0));
            m.argSlotCount = static_cast<uint8_t>(spec.argumentSlots);
            m.wideMask = spec.argumentSlots >= 2 ? 1 : 0;   // the wait variants take a long first
            m.builtinText = spec.text;
            m.native = spec.function;
            // nativeSlot points at the record's own native field, which stays put because the
            // table is static.
            m.nativeSlot = &m.native;
            registerMethod(&m);
        }
        built = true;
    }
    return table;
}

}  // namespace

// Matches the name by length and then by prefix, then compares the rest of the text exactly with
// the descriptor. "wait" with "(J)V" gives the eighth entry; "wait" with "(J)" gives nullptr. The
// table is built even when nothing matches.
RuntimeMethod* findArrayMethod(std::string_view name, std::string_view descriptor) {
    RuntimeMethod* table = arrayMethods();
    for (size_t i = 0; i < ARRAY_METHOD_COUNT; ++i) {
        std::string_view text = SPECS[i].text;
        size_t nameLength = text.find('(');
        if (name.size() != nameLength || text.substr(0, nameLength) != name) continue;
        if (text.substr(nameLength) == descriptor) return &table[i];
    }
    return nullptr;
}

// Turns each '/' in the array's descriptor into '.', then appends "@" and the reference slot as an
// unsigned decimal. For example, [Ljava/lang/String; with slot 4660 becomes
// "[Ljava.lang.String;@4660".
Slot arrayToString(Slot* args) {
    std::string text = arrayDescriptor(args[0]);
    for (char& ch : text) {
        if (ch == '/') ch = '.';
    }
    text += "@";
    text += std::to_string(static_cast<uint32_t>(args[0]));
    return newStringUtf8(text);
}

Slot arrayFinalize(Slot*) { return 0; }
// Equality is identity only. hashCode answers the reference slot itself, so arrays that are equal
// here get the same hash.
Slot arrayEquals(Slot* args) { return args[0] == args[1] ? 1 : 0; }
Slot arrayHashCode(Slot* args) { return args[0]; }

}  // namespace kiv
