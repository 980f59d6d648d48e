// Internal steps of parseClass shared by the class-file reader and the
// PreparedClass reader. Each step returns false after raising its exception
// (or, for memory shortage, without one).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "classload/runtime_class.h"

namespace kiv {

// Zeroed memory for a class's records and tables: the general heap for
// loader-defined classes (freed again when they are unloaded), class memory
// for the VM's own. 8-aligned. nullptr when memory is short.
void* allocateForClass(const RuntimeClass* cls, size_t bytes);
template <typename T>
T* allocateArrayForClass(const RuntimeClass* cls, size_t count) {
    void* p = allocateForClass(cls, sizeof(T) * (count ? count : 1));
    if (!p) return nullptr;
    T* array = static_cast<T*>(p);
    for (size_t i = 0; i < count; ++i) new (&array[i]) T();
    return array;
}

// What a method descriptor declares: argument slots (receiver not counted),
// the wide mask (bit k: argument k is long or double) and the return letter.
struct DescriptorShape {
    bool valid = false;
    int slots = 0;
    uint16_t wideMask = 0;
    char returnLetter = 'V';
};
DescriptorShape analyseMethodDescriptor(std::string_view descriptor);
// One field type ("I", "[[J", "Ljava/lang/String;") of at most 255 array dimensions.
bool isFieldDescriptor(std::string_view descriptor);

// Fills info and wideMask of a method from its name and descriptor. Raises
// LinkageError for an invalid descriptor or 16 or more argument slots.
bool describeMethod(RuntimeClass* cls, RuntimeMethod* m);

// Field layout of a plain class (instance slots, static storage, constant
// values) and its reference map.
bool layoutFields(RuntimeClass* cls, std::string_view className);
bool buildReferenceMap(RuntimeClass* cls);
// Stores the ConstantValue of each marked static field in its storage.
void storeStaticConstants(RuntimeClass* cls);

// Orders the own methods of a plain class and builds its method table.
bool buildMethodTable(RuntimeClass* cls, std::string_view className);

// Reads the fields, methods and class attributes of a plain class file.
bool readPlainMembers(RuntimeClass* cls, std::string_view className, size_t position);

// PreparedClass records: the header (through the interfaces) and the rest.
bool readPreparedHeader(RuntimeClass* cls, std::string_view className, size_t* position);
bool readPreparedMembers(RuntimeClass* cls, std::string_view className, size_t position);
// Class-file header: magic, version, constant pool and body through the interfaces.
bool readPlainHeader(RuntimeClass* cls, std::string_view className, size_t* position);

// The attributes of newer class files (BootstrapMethods, NestHost,
// NestMembers, PermittedSubclasses, InnerClasses, Record at class level;
// MethodParameters on methods): each body is checked against its length and
// its constant indexes against their kinds. Other names are accepted as they
// are. BootstrapMethods is recorded in the class. False after raising
// ClassFormatError.
bool checkClassAttribute(RuntimeClass* cls, std::string_view name, const uint8_t* body, uint32_t length,
                         std::string_view className);
bool checkMethodAttribute(const RuntimeClass* cls, std::string_view name, const uint8_t* body, uint32_t length,
                          std::string_view className);
// After the class attributes: every Dynamic and InvokeDynamic constant names
// an existing bootstrap method.
bool checkBootstrapIndexes(const RuntimeClass* cls, std::string_view className);

// Gives every method its registry id and binds natives of system classes;
// run once the method records are in their final order.
void finishMethods(RuntimeClass* cls);

// True while a superclass chain is being loaded: lookups then leave classes uninitialised.
bool initialisationDeferred();

}  // namespace kiv
