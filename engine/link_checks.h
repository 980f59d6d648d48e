// The checks Java makes when an instruction's field or method reference is
// resolved: the member's static-ness must match the instruction, the class
// kind (class or interface) must match the reference, and the member must be
// accessible from the referring class. A class file compiled against another
// version of a class fails these instead of reading or writing past an object.
// Each raises IncompatibleClassChangeError or IllegalAccessError with Java's
// message and returns false.
#pragma once
#include <cstdint>

namespace kiv {

struct RuntimeClass;
struct RuntimeField;
struct RuntimeMethod;

// getstatic/putstatic (wantStatic) or getfield/putfield of `field`, declared by `owner`.
bool checkFieldUse(RuntimeClass* current, RuntimeField* field, RuntimeClass* owner, bool wantStatic);
// A method reference of kind `tag` (Methodref or InterfaceMethodref) naming class `named`.
bool checkMethodClassKind(RuntimeClass* named, uint8_t tag);
// invoke `opcode` of `method`, declared by `owner`, from code of `current`.
bool checkMethodUse(uint8_t opcode, RuntimeClass* current, RuntimeMethod* method, RuntimeClass* owner);

}  // namespace kiv
