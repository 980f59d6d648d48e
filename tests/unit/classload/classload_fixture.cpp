// The class-loading test world: see classload_fixture.h.
#include "classload_fixture.h"

#include "classload/class_memory.h"
#include "classload/load_errors.h"
#include "engine/exceptions.h"
#include "memory/intern_table.h"
#include "memory/native_root_stack.h"
#include "memory/object_heap.h"
#include "memory/objects.h"
#include "memory/strings.h"

namespace kiv::testing {

// The error classes class loading raises; each a direct subclass of Throwable.
static const char* const ERROR_CLASSES[] = {
    "java/lang/ClassFormatError",       "java/lang/LinkageError",
    "java/lang/SecurityException",      "java/lang/ClassNotFoundException",
    "java/lang/NoClassDefFoundError",   "java/lang/ClassCircularityError",
    "java/lang/VerifyError",
};

// Memory, heap and root stack must exist before any class is defined. Object is defined first
// because every later class names it as a superclass, and Throwable comes before the error classes
// that extend it.
void ClassLoadTest::SetUp() {
    ASSERT_TRUE(createClassMemory(1 << 20));
    ASSERT_TRUE(createObjectHeap(1 << 20, 4 << 20));
    ASSERT_TRUE(createNativeRootStack(4000));
    clearInternTable();
    // Clears any exception state a previous test left behind.
    PendingException = LastThrown = NULL_HANDLE;
    clearLastClassLoadFailure();

    // An empty superclass name gives super_class 0, marking Object as the root.
    ClassFileBuilder object("java/lang/Object", "");
    object.method(0x0001, "<init>", "()V");
    object.method(0x0001, "toString", "()Ljava/lang/String;");
    object.method(0x0001, "equals", "(Ljava/lang/Object;)Z");
    object.method(0x0001, "hashCode", "()I");
    object.method(0x0004, "finalize", "()V");
    ASSERT_NE(define(object), nullptr);

    // 0x0031 is public, final and super.
    ClassFileBuilder string("java/lang/String", "java/lang/Object", 0x0031);
    string.field(0x0002, "chars", "[C");
    string.field(0x0002, "interned", "Z");
    RuntimeClass* stringCls = define(string);
    ASSERT_NE(stringCls, nullptr);
    // Registered as the string class so that later string creation (toString results, exception
    // messages) uses it.
    setStringClass(stringCls);

    ClassFileBuilder throwable("java/lang/Throwable");
    throwable.field(0x0002, "message", "Ljava/lang/String;");
    ASSERT_NE(define(throwable), nullptr);
    for (const char* name : ERROR_CLASSES) {
        ASSERT_NE(define(ClassFileBuilder(name, "java/lang/Throwable")), nullptr) << name;
    }
}

void ClassLoadTest::forgetDefined() {
    // Subclasses first, so a loader-defined class is freed after everything below it.
    for (auto it = defined_.rbegin(); it != defined_.rend(); ++it) {
        forgetClass(*it);
        // Only classes defined through a loader object are unloaded; boot-parsed ones are only
        // forgotten.
        if ((*it)->loader) unloadClass(*it);
    }
    defined_.clear();
}

// Undoes SetUp in roughly reverse order; classes are forgotten before the string class and the
// heap go away.
void ClassLoadTest::TearDown() {
    forgetDefined();
    PendingException = LastThrown = NULL_HANDLE;
    setStringClass(nullptr);
    clearInternTable();
    releaseNativeRootStack();
    releaseObjectHeap();
}

RuntimeClass* ClassLoadTest::define(const ClassFileBuilder& builder, ObjectHandle loader) {
    return defineBytes(builder.name(), builder.build(), loader);
}

RuntimeClass* ClassLoadTest::defineBytes(std::string_view name, std::vector<uint8_t> bytes, ObjectHandle loader) {
    // The bytes stay in keptBytes_ for the life of the fixture, and the parse is given the address
    // of that stored copy rather than the temporary's.
    keptBytes_.push_back(std::move(bytes));
    const auto& kept = keptBytes_.back();
    // A zero loader takes the parseClass path instead of defineClass.
    RuntimeClass* cls = loader ? defineClass(name, kept.data(), kept.size(), loader)
                               : parseClass(name, 0, kept.data(), kept.size(), false, nullptr);
    // A failed define returns null, which track ignores.
    track(cls);
    return cls;
}

void ClassLoadTest::track(RuntimeClass* cls) {
    if (cls) defined_.push_back(cls);
}

// Takes and clears the pending exception; with none it returns an empty Raised. The message is
// read from object slot 0, which matches the Throwable defined in SetUp, whose only field is
// message.
ClassLoadTest::Raised ClassLoadTest::takePending() {
    Raised raised;
    ObjectHandle e = PendingException;
    PendingException = NULL_HANDLE;
    if (!e) return raised;
    if (RuntimeClass* cls = classOf(e)) raised.className = std::string(cls->name);
    ObjectHandle message = objectSlots(storageOf(e))[0];
    if (message) raised.message = stringToUtf8(message);
    return raised;
}

// A plain Object instance serves as a loader object; it is the null handle when Object cannot be
// found.
ObjectHandle ClassLoadTest::makeLoaderObject() {
    RuntimeClass* object = findClass("java/lang/Object");
    return object ? newObject(object) : NULL_HANDLE;
}

// Lists only the methods declared in `cls` itself, in the order of its methods array.
std::vector<std::string> ownMethodNames(const RuntimeClass* cls) {
    std::vector<std::string> names;
    for (uint16_t i = 0; i < cls->methodCount; ++i) names.emplace_back(methodName(&cls->methods[i]));
    return names;
}

}  // namespace kiv::testing
