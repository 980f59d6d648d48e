// Calling natives of native libraries: arguments are copied from the slots
// into a KniCallRecord by the method's descriptor, the library function is
// called with the C signature matching the return type, and its result is
// turned back into slots (byte and short sign-extended, char zero-extended).
// A function exported under the first name form runs on a native-call worker
// while its Java thread waits, so a long library call does not stop the
// other Java threads; one exported under the second form runs here.
#include "engine/library_natives.h"

#include <cstring>
#include <unordered_map>

#include "classload/class_lookup.h"
#include "engine/interpreter.h"
#include "engine/exceptions.h"
#include "engine/interpreter_state.h"
#include "engine/native_support.h"
#include "kni.h"
#include "threads/native_calls.h"
#include "threads/vm_threads.h"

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

// Calls the function with the C signature of the record's return type and
// stores the result as slots in record->result.
void callRecord(void* fn, KniCallRecord* record) {
    Slot result = 0;
    Slot high = 0;
    switch (record->returnType) {
    case 'V': callAs<void>(fn, record->receiver, record); break;
    case 'B': result = static_cast<Slot>(static_cast<int32_t>(callAs<int8_t>(fn, record->receiver, record))); break;
    case 'C': result = callAs<uint16_t>(fn, record->receiver, record); break;
    case 'S': result = static_cast<Slot>(static_cast<int32_t>(callAs<int16_t>(fn, record->receiver, record))); break;
    case 'Z': result = callAs<uint8_t>(fn, record->receiver, record) ? 1 : 0; break;
    case 'F': result = floatToSlot(callAs<float>(fn, record->receiver, record)); break;
    case 'J': {
        Slot pair[2];
        storeLong(pair, callAs<int64_t>(fn, record->receiver, record));
        result = pair[0];
        high = pair[1];
        break;
    }
    case 'D': {
        Slot pair[2];
        storeDouble(pair, callAs<double>(fn, record->receiver, record));
        result = pair[0];
        high = pair[1];
        break;
    }
    default: result = callAs<uint32_t>(fn, record->receiver, record); break;
    }
    record->result[0] = result;
    record->result[1] = high;
}

// A library native on a worker: the record is copied in, the function runs
// without the VM lock (the library takes it through the environment when it
// touches objects), and the result words and any exception the library left
// pending on the worker come back to the waiting thread.
class LibraryNativeCall : public NativeCallHandler {
public:
    LibraryNativeCall(void* fn, const KniCallRecord& record) : fn_(fn), record_(record) {
        record_.argumentCells = record_.arguments;
    }
    void execute() override {
        callRecord(fn_, &record_);
        exception_ = takeLibraryThreadException();
    }
    Slot deliver(Slot* high) override {
        if (exception_) {
            PendingException = exception_;
            dropHeldObject(exception_);
            *high = 0;
            return 0;
        }
        *high = record_.result[1];
        return record_.result[0];
    }

private:
    void* fn_;
    KniCallRecord record_;
    ObjectHandle exception_ = 0;
};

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
    if (!record.secondNameForm && nativeCallCanSuspend())
        return startNativeCall(std::make_unique<LibraryNativeCall>(fn, record));
    callRecord(fn, &record);
    ReturnCell = record.result[1];
    return record.result[0];
}

}  // namespace kiv
