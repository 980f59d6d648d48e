// bootVm: from an empty VM to a constructed main launcher.
#include "startup/boot.h"

#include <algorithm>
#include <vector>

#include "classload/class_lookup.h"
#include "classpath/class_pool.h"
#include "engine/exceptions.h"
#include "engine/interpreter.h"
#include "engine/interpreter_state.h"
#include "engine/stack_trace.h"
#include "engine/vm_threads.h"
#include "memory/allocation.h"
#include "memory/objects.h"
#include "memory/strings.h"
#include "platform/console.h"
#include "startup/host_core.h"
#include "startup/launch_options.h"
#include "startup/memory_setup.h"
#include "startup/vm_error.h"
#include "startup/vm_flags.h"

namespace kiv {

namespace {

CoreClasses core;

// Makes the system Thread object (no constructor runs), keeps it in
// Thread.system and gives it its native thread record.
void makeSystemThread() {
    if (!locateThreadFields() || !ThreadSystemField->staticStorage) return;
    ObjectHandle system = newObject(core.thread);
    if (!system) return;
    // Stored before the record is attached, so the static field keeps the
    // object alive through whatever attaching allocates.
    ThreadSystemField->staticStorage[0] = system;
    attachSystemThread(system);
}

// VMOptions.vmOptions.singleWindowed asks for the single-window launch.
void readVmOptions() {
    RuntimeClass* options = findClass("kiv/sys/options/VMOptions");
    if (!options) return;
    RuntimeField* field = findField(options, "vmOptions", "Lkiv/sys/options/VMOptions;", false, nullptr);
    if (!field) field = findField(options, "vmOptions", "Ljava/lang/Object;", false, nullptr);
    if (!field || !(field->flags & ACC_STATIC) || !field->staticStorage) return;
    ObjectHandle object = field->staticStorage[0];
    RuntimeClass* cls = object ? classOf(object) : nullptr;
    if (!cls) return;
    RuntimeField* single = findField(cls, "singleWindowed", "Z", true, nullptr);
    uint8_t* storage = storageOf(object);
    if (single && !(single->flags & ACC_STATIC) && storage && objectSlots(storage)[single->slot] != 0)
        launchOptions().windowOptionBits |= WINDOW_OPTION_SINGLE_WINDOW;
}

// The finalizer thread: an instance of the library's FinalizerThread (no
// constructor runs), started as an ordinary green thread.
void startFinalizerThread() {
    RuntimeClass* cls = findClass("kiv/sys/FinalizerThread");
    if (!cls) return;
    ObjectHandle thread = newObject(cls);
    if (!thread) return;
    core.finalizerThread = thread;
    RootScope keep(thread);
    startThread(thread);
}

// Constructs kiv/sys/RunMainThread with the main class name (as given) and
// the program arguments; the library's constructor starts the thread that
// runs the main class. False when it could not be done.
bool constructLauncher(const std::string& givenName) {
    RuntimeClass* cls = findClass("kiv/sys/RunMainThread");
    if (!cls) return false;
    MethodRef init = lookupMethod(cls, "<init>", "(Ljava/lang/String;[Ljava/lang/String;)V", false);
    if (!init.method) return false;

    ObjectHandle launcher = newObject(cls);
    if (!launcher) return false;
    RootScope keepLauncher(launcher);
    ObjectHandle name = newStringUtf8(givenName);
    if (!name) return false;
    RootScope keepName(name);

    const std::vector<std::string>& arguments = launchOptions().programArguments;
    std::vector<const char*> texts;
    texts.reserve(arguments.size());
    for (const std::string& argument : arguments) texts.push_back(argument.c_str());
    ObjectHandle argumentArray = newStringArray(texts.data(), texts.size());
    if (!argumentArray) return false;
    RootScope keepArguments(argumentArray);

    Slot args[3] = {launcher, name, argumentArray};
    interpret(cls, init.method, args, 3, nullptr, nullptr);
    return true;
}

// The main class could not be loaded: say why as a Java launcher does (the
// class, then the error that stopped it, such as a ClassFormatError for a
// damaged class file or a NoClassDefFoundError for a misnamed one) and end
// with a failure status. Without a pending error the class is simply not there.
void reportMainClassNotLoaded(const std::string& givenName) {
    std::string text = "Error: Could not find or load main class " + givenName + "\n";
    if (ObjectHandle error = PendingException) {
        PendingException = 0;
        std::string errorClass(classOf(error) ? classOf(error)->name : std::string_view("java/lang/Error"));
        std::replace(errorClass.begin(), errorClass.end(), '/', '.');
        text += "Caused by: " + errorClass;
        if (ObjectHandle message = throwableMessage(error)) text += ": " + stringToUtf8(message);
        text += "\n";
    }
    platform::writeStderr(text.data(), text.size());
    requestExit(1);
}

}  // namespace

CoreClasses& coreClasses() { return core; }

void bootVm(const std::string& mainClassName) {
    if (!vmMemoryReady()) return;
    if (!prepareClassPoolTables()) {
        InterpreterErrorCode = VM_ERROR_CANT_ALLOCATE_MEMORY;
        return;
    }

    core.object = findClass("java/lang/Object");
    if (!core.object) {
        InterpreterErrorCode = VM_ERROR_CANT_FIND_CLASS_LIBRARY;
        return;
    }
    core.objectFinalize = lookupMethod(core.object, "finalize", "()V", false).method;
    core.thread = findClass("java/lang/Thread");
    core.string = findClass("java/lang/String");
    core.stringBuffer = findClass("java/lang/StringBuffer");
    core.classClass = findClass("java/lang/Class");
    core.reference = findClass("java/lang/ref/Reference");
    core.cache = findClass("kiv/sys/Cache");
    core.wrapper = findClass("kiv/sys/Wrapper");
    core.outOfMemoryError = findClass("java/lang/OutOfMemoryError");
    if (core.outOfMemoryError) {
        core.outOfMemoryErrorSize = 4 + 4 * int64_t(core.outOfMemoryError->instanceSlots);
        setOutOfMemoryErrorSize(core.outOfMemoryErrorSize);
    }
    if (core.string) setStringClass(core.string);

    if (core.thread) makeSystemThread();
    if (!core.string) return;

    std::string internalName = mainClassName;
    std::replace(internalName.begin(), internalName.end(), '.', '/');
    // The launcher gets the name as given, unless the fallback replaced it:
    // then it must load the fallback, named in the dotted form.
    std::string launcherName = mainClassName;
    if (internalName == DEFAULT_MAIN_CLASS && !loadClassNamed(internalName)) {
        internalName = FALLBACK_MAIN_CLASS;
        launcherName = internalName;
        std::replace(launcherName.begin(), launcherName.end(), '/', '.');
    }

    readVmOptions();

    // Loaded only: the main class is initialised when main is called, on
    // the main thread, where its initialiser may block and its failure is
    // reported like any uncaught exception.
    if (!loadClassNamed(internalName)) {
        // Nothing would run and nothing would end the process.
        reportMainClassNotLoaded(mainClassName);
        return;
    }
    startFinalizerThread();
    if (constructLauncher(launcherName)) {
        InterpreterErrorCode = 0;
        return;
    }
    if (PendingException) InterpreterErrorCode = VM_ERROR_CANT_CREATE_APPLICATION_CLASS;
}

}  // namespace kiv
