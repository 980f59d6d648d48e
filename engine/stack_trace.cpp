// Stack-trace text: one line per frame, "/" turned into "." at the end. With a
// throwable the text goes into its `stackTrace` field (second instance slot);
// otherwise each line goes to the debug output.
#include "engine/stack_trace.h"

#include <string>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/frame_walk.h"
#include "engine/interpreter_state.h"
#include "engine/source_info.h"
#include "engine/vm_thread.h"
#include "memory/objects.h"
#include "engine/debug_output.h"

namespace kiv {

namespace {

constexpr int THROWABLE_MESSAGE_SLOT = 0;
constexpr int THROWABLE_STACK_TRACE_SLOT = 1;

void appendFrameLine(std::string& text, const FrameInfo& frame, bool forThrowable) {
    if (forThrowable) text += " \tat ";
    text += frame.cls ? std::string(frame.cls->name) : std::string("<array>");
    text += '.';
    text += methodName(frame.method);
    text += '(';
    if (frame.cls) text += sourceFileName(frame.cls);
    if (frame.native) {
        text += ":<native method>";
    } else {
        int line = lineNumberAt(frame.method, frame.position);
        if (line != 0) {
            text += ':';
            text += std::to_string(line);
        }
    }
    text += ")\n";
}

std::string traceText(const ThreadStack& stack, uint32_t top, uint32_t position, int skip,
                      bool forThrowable) {
    std::string text;
    int index = 0;
    walkFrames(stack, top, position, [&](const FrameInfo& frame) {
        // Generated lambda classes only pass a call on: like a direct call
        // of the implementation, the trace does not show them.
        if (frame.cls && (frame.cls->kind & KIND_HIDDEN_FRAMES)) return true;
        if (index++ >= skip) appendFrameLine(text, frame, forThrowable);
        return true;
    });
    for (char& c : text)
        if (c == '/') c = '.';
    return text;
}

void deliverTrace(ObjectHandle throwable, const std::string& text) {
    if (!throwable) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            debugLine(std::string_view(text).substr(start, end - start));
            start = end + 1;
        }
        return;
    }
    // The throwable may be reachable from nothing else while the String is made.
    RootScope keep(throwable);
    if (!keep.ok()) return;
    ObjectHandle saved = PendingException;
    ObjectHandle string = newStringUtf8(text);
    if (!string) {
        // No memory for the text: the trace stays empty and nothing else fails.
        PendingException = saved;
        return;
    }
    uint8_t* storage = storageOf(throwable);
    RuntimeClass* cls = classOf(throwable);
    if (storage && cls && cls->instanceSlots > THROWABLE_STACK_TRACE_SLOT)
        objectSlots(storage)[THROWABLE_STACK_TRACE_SLOT] = string;
}

}  // namespace

void captureStackTrace(ObjectHandle throwable, int skip) {
    if (!CurrentStack || !CurrentStack->base) return;
    deliverTrace(throwable, traceText(*CurrentStack, CurrentStack->top, CurrentInstruction, skip, throwable != 0));
}

void captureThreadStackTrace(VmThread* thread, ObjectHandle throwable) {
    if (!thread || !thread->stack.base) return;
    deliverTrace(throwable, traceText(thread->stack, thread->stack.top, thread->context.currentInstruction, 0,
                                      throwable != 0));
}

// Slot `slot` of a Throwable, 0 when the object has no such slot.
static ObjectHandle throwableSlot(ObjectHandle throwable, int slot) {
    uint8_t* storage = storageOf(throwable);
    RuntimeClass* cls = storage ? classOf(throwable) : nullptr;
    return cls && cls->instanceSlots > slot ? objectSlots(storage)[slot] : 0;
}

ObjectHandle throwableMessage(ObjectHandle throwable) { return throwableSlot(throwable, THROWABLE_MESSAGE_SLOT); }
ObjectHandle throwableStackTrace(ObjectHandle throwable) {
    return throwableSlot(throwable, THROWABLE_STACK_TRACE_SLOT);
}

bool reportPendingException() {
    ObjectHandle exception = PendingException;
    PendingException = 0;
    RuntimeClass* cls = exception ? classOf(exception) : nullptr;
    if (!cls || cls->name == "kiv/sys/EventDirectionException") return true;
    std::string line(cls->name);
    line += ": ";
    if (ObjectHandle message = throwableMessage(exception)) line += stringToUtf8(message);
    debugLine(line);
    ObjectHandle trace = throwableStackTrace(exception);
    if (!trace) return true;
    std::string text = stringToUtf8(trace);
    if (!text.empty()) text.erase(0, 1);
    // Cut after the 19th line break when more than 12 characters follow.
    size_t cut = 0;
    int breaks = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && ++breaks == 19) {
            cut = i + 1;
            break;
        }
    }
    bool shortened = breaks == 19 && text.size() - cut > 12;
    if (shortened) text.erase(cut);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty()) debugLine(text);
    if (shortened) debugLine("\t(more)...");
    return true;
}

}  // namespace kiv
