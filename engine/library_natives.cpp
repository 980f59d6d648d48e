// Calling natives of native libraries: arguments are copied from the slots
// into a KniCallRecord by the method's descriptor, the library function is
// called with the C signature matching the return type, and its result is
// turned back into slots (byte and short sign-extended, char zero-extended).
#include "engine/library_natives.h"

#include <cstring>
#include <unordered_map>

#include "classload/class_lookup.h"
#include "engine/interpreter.h"
#include "engine/interpreter_state.h"
#include "engine/native_support.h"
#include "kni.h"

namespace kiv {

namespace {

std::unordered_map<const RuntimeMethod*, void*>& symbols() {
    static std::unordered_map<const RuntimeMethod*, void*> table;
    return table;
}

template <typename R>
R callAs(void* fn, KniHandleOrClass receiver, KniCallRecord* record) {
    using F = R (*)(KniEnvironment*, KniHandleOrClass, KniCallRecord*);
    return reinterpret_cast<F>(fn)(kniEnvironment(), receiver, record);
}

}  // namespace

void registerLibraryNative(RuntimeMethod* method, void* symbol) { symbols()[method] = symbol; }

Slot callLibraryNative(Slot* args) {
    RuntimeMethod* method = CurrentNativeMethod;
    auto it = method ? symbols().find(method) : symbols().end();
    if (it == symbols().end()) return 0;
    KniCallRecord record;
    std::memset(&record, 0, sizeof record);
    std::string_view descriptor = methodDescriptor(method);
    int slot = 0;
    if (method->isStatic()) {
        record.receiver.cls = reinterpret_cast<KniClass*>(CurrentNativeClass);
    } else {
        record.receiver.object = args[0];
        slot = 1;
    }
    int argument = 0;
    size_t i = 1;
    while (i < descriptor.size() && descriptor[i] != ')' && argument < KNI_MAX_ARGUMENTS) {
        char ch = descriptor[i];
        KniArgument& cell = record.arguments[argument++];
        if (ch == 'J' || ch == 'D') {
            cell.word[0] = args[slot++];
            cell.word[1] = args[slot++];
            ++i;
            continue;
        }
        cell.word[0] = args[slot++];
        while (i < descriptor.size() && descriptor[i] == '[') ++i;
        if (i < descriptor.size() && descriptor[i] == 'L') {
            size_t end = descriptor.find(';', i);
            i = end == std::string_view::npos ? descriptor.size() : end;
        }
        ++i;
    }
    size_t close = descriptor.find(')');
    record.returnTypePosition = close == std::string_view::npos ? 0 : static_cast<int32_t>(close + 1);
    record.returnType = close != std::string_view::npos && close + 1 < descriptor.size() ? descriptor[close + 1] : 'V';
    record.function = it->second;
    record.secondNameForm = (method->nativeBinding & 2) ? 1 : 0;
    record.argumentCells = record.arguments;
    record.wideMask = method->wideMask;

    void* fn = it->second;
    Slot result = 0;
    switch (record.returnType) {
    case 'V': callAs<void>(fn, record.receiver, &record); break;
    case 'B': result = static_cast<Slot>(static_cast<int32_t>(callAs<int8_t>(fn, record.receiver, &record))); break;
    case 'C': result = callAs<uint16_t>(fn, record.receiver, &record); break;
    case 'S': result = static_cast<Slot>(static_cast<int32_t>(callAs<int16_t>(fn, record.receiver, &record))); break;
    case 'Z': result = callAs<uint8_t>(fn, record.receiver, &record) ? 1 : 0; break;
    case 'F': result = floatToSlot(callAs<float>(fn, record.receiver, &record)); break;
    case 'J': result = returnLong(callAs<int64_t>(fn, record.receiver, &record)); break;
    case 'D': result = returnDouble(callAs<double>(fn, record.receiver, &record)); break;
    default: result = callAs<uint32_t>(fn, record.receiver, &record); break;
    }
    return result;
}

}  // namespace kiv
