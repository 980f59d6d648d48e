// Type checking of bytecode, once per method before its first run. The
// structural check (code_check.cpp) has already made sure that instructions
// fit, branches land on instructions, locals are in range and stack heights
// agree; this pass proves that every instruction gets operands of the types
// it works on, so that the dispatch loop may trust them: a field access or
// call gets an object of the right class, array opcodes get arrays of the
// right element type, a long is never read as two ints, and an object is
// used only after its constructor ran.
//
// Class files of version 50 and later carry a StackMapTable: the code is
// checked in one pass, the declared frames giving the types where paths
// meet. Older class files have none, and the types at every instruction are
// inferred by data flow, merging where paths meet (jsr/ret included).
#include "engine/bytecode_verifier.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "engine/constant_pool.h"
#include "engine/exceptions.h"
#include "engine/class_writer.h"
#include "engine/code_check.h"
#include "engine/opcodes.h"

namespace kiv {

namespace {

// Set only by setVerifyLibraryClasses and read only by verifyLibraryClasses; the verifier itself
// never looks at it.
bool libraryVerified = false;

uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
// Big-endian, as in class files: bytes 00 00 01 00 read as 256 and FF FF FF FE as -2.
int32_t s32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                static_cast<uint32_t>(p[2]) << 8 | p[3]);
}

// LONG_HI and DOUBLE_HI mark the second slot of a two-slot value. TOP is a slot that holds nothing
// usable, and RET_ADDR is what jsr pushes.
enum Kind : uint8_t {
    TOP, INT, FLOAT, LONG, LONG_HI, DOUBLE, DOUBLE_HI, NULL_REF, UNINIT_THIS, UNINIT, REF, RET_ADDR
};

// One local or stack slot. REF: `data` is a name number (class name, or an
// array descriptor); UNINIT: the offset of the `new`; RET_ADDR: the entry of
// the subroutine it returns from.
struct VType {
    Kind kind = TOP;
    uint32_t data = 0;
    // Both fields take part in equality. Two REFs are equal only with the same name number, and
    // two UNINITs only when they come from the same `new`.
    bool operator==(const VType&) const = default;
};

struct State {
    std::vector<VType> locals;
    std::vector<VType> stack;
    bool thisUninit = false;   // in a constructor before its super() or this() call
    // Equality lets inference tell whether a merge changed a state, which decides whether the
    // offset is queued again.
    bool operator==(const State&) const = default;
};

// Thrown by fail and caught only in verifyMethodTypes. `pc` is pc_ when thrown, so the report
// names the instruction being checked.
struct VerifyFailure {
    std::string reason;
    std::string detail;
    uint32_t pc;
};

constexpr std::string_view OBJECT = "java/lang/Object";

class Verifier {
public:
    Verifier(RuntimeMethod* m, RuntimeClass* c) : method_(m), cls_(c), code_(m->bytecode()), length_(m->codeLength()) {}

    std::string run();

private:
    RuntimeMethod* method_;
    RuntimeClass* cls_;
    const uint8_t* code_;
    uint32_t length_;
    // Offset of the instruction being checked; set by run before execute and checkHandlers.
    uint32_t pc_ = 0;
    // A deque: names handed out by nameOf stay valid while new ones are added.
    std::deque<std::string> names_;
    // Reverse map from a name to its index in names_. Each distinct name gets one number, so equal
    // numbers mean equal names.
    std::unordered_map<std::string, uint32_t> nameNumbers_;
    // Caches each lookup, nullptr included, so a class that cannot be found is searched only once
    // per method.
    std::unordered_map<std::string, RuntimeClass*> loaded_;
    std::vector<uint32_t> starts_;                // instruction offsets in order
    std::vector<uint32_t> lengths_;               // by offset, 0 inside instructions
    // The method's return descriptor, set by initialState; "V" for void.
    std::string returnType_;
    bool isInit_ = false;

    // Stack map frames by offset (type-checking mode).
    bool useFrames_ = false;
    // Filled by readStackMap. An offset with no entry has no declared frame.
    std::map<uint32_t, State> frames_;
    // Inferred states by offset (inference mode).
    std::vector<State> states_;
    // known_[pc] is set once a state has reached pc. work_ is a stack of offsets whose state is
    // new or changed and must be re-run.
    std::vector<uint8_t> known_;
    std::vector<uint32_t> work_;

    [[noreturn]] void fail(std::string reason, std::string detail = {}) {
        throw VerifyFailure{std::move(reason), std::move(detail), pc_};
    }

    // ---- Names and types
    uint32_t nameNumber(std::string_view name) {
        // `name` may view one of names_ itself: copy it before adding.
        std::string key(name);
        // Numbers are handed out in first-seen order: if "java/lang/Object" is the first name
        // asked for, it gets 0.
        auto it = nameNumbers_.find(key);
        if (it != nameNumbers_.end()) return it->second;
        uint32_t n = static_cast<uint32_t>(names_.size());
        names_.push_back(key);
        nameNumbers_.emplace(std::move(key), n);
        return n;
    }
    VType ref(std::string_view name) { return {REF, nameNumber(name)}; }
    const std::string& nameOf(const VType& t) const { return names_[t.data]; }

    // An array load or store at `order` in its opcode family (int, long,
    // float, double, reference, byte/boolean, char, short) must meet an array
    // of that element type.
    void checkArrayElement(const VType& array, uint8_t op, int order) {
        const std::string* name = array.kind == REF ? &nameOf(array) : nullptr;
        // The element letter is the second character of an array descriptor. A value that is not
        // an array REF gives 0, which matches no family.
        char element = name && (*name)[0] == '[' ? (*name)[1] : 0;
        static constexpr char ELEMENTS[] = "IJFDLBCS";
        // Example: iaload has order 0 and needs "[I". baload (order 5) takes "[B" or "[Z". aaload
        // (order 4) takes any reference element, such as "[Ljava/lang/String;" or "[[I".
        bool ok = order == 4 ? element == 'L' || element == '['
                             : element == ELEMENTS[order] || (order == 5 && element == 'Z');
        if (!ok)
            fail("Bad type on operand stack in " + std::string(opcodeName(op)),
                 "Type " + describe(array) + " (current frame, stack)");
    }

    // The type of a value of field descriptor `d` (one slot; the caller adds the high half).
    VType typeOfDescriptor(std::string_view d) {
        // An empty descriptor is treated as 'V', which reaches the default and fails.
        // "Ljava/lang/String;" becomes REF "java/lang/String", while "[I" stays REF "[I", so
        // arrays keep their full descriptor as their name.
        switch (d.empty() ? 'V' : d[0]) {
        case 'Z': case 'B': case 'C': case 'S': case 'I': return {INT, 0};
        case 'F': return {FLOAT, 0};
        case 'J': return {LONG, 0};
        case 'D': return {DOUBLE, 0};
        case 'L':
            if (d.size() < 3 || d.back() != ';') fail("Illegal type descriptor", std::string(d));
            return ref(d.substr(1, d.size() - 2));
        case '[': return ref(d);
        default: fail("Illegal type descriptor", std::string(d));
        }
    }
    // A class constant's type: a class name or an array descriptor.
    VType typeOfClassConstant(uint16_t index) {
        // Only a Class constant with a non-empty name is accepted. Its name, plain or array
        // descriptor, becomes the REF name.
        if (constantTag(cls_, index) != CONSTANT_Class) fail("Illegal constant pool index", std::to_string(index));
        std::string_view name = constantName(index, cls_);
        if (name.empty()) fail("Illegal class name");
        return ref(name);
    }

    // Wording used in failure details. A REF is quoted, and an UNINIT shows the offset of its
    // `new`.
    std::string describe(const VType& t) const {
        switch (t.kind) {
        case TOP: return "top";
        case INT: return "integer";
        case FLOAT: return "float";
        case LONG: return "long";
        case LONG_HI: return "long_2nd";
        case DOUBLE: return "double";
        case DOUBLE_HI: return "double_2nd";
        case NULL_REF: return "null";
        case UNINIT_THIS: return "uninitializedThis";
        case UNINIT: return "uninitialized(" + std::to_string(t.data) + ")";
        case REF: return "'" + nameOf(t) + "'";
        case RET_ADDR: return "returnAddress";
        }
        return "?";
    }

    static bool isReference(const VType& t) {
        // Uninitialised objects count as references here, so aload, ifnull and if_acmp accept
        // them. Calls and field access need assignable() instead, which refuses them.
        return t.kind == NULL_REF || t.kind == REF || t.kind == UNINIT || t.kind == UNINIT_THIS;
    }
    static bool isWide(const VType& t) { return t.kind == LONG || t.kind == DOUBLE; }
    static VType highHalf(const VType& t) { return {t.kind == LONG ? LONG_HI : DOUBLE_HI, 0}; }

    // ---- Classes
    // The class `name` means in the checked class, loaded when the VM can
    // load it itself. A class loader's Java code is never run from here: a
    // class only such a loader could load and has not loaded yet counts as
    // unknown (a value cannot be proved to be of an unknown class).
    RuntimeClass* classNamed(const std::string& name) {
        auto it = loaded_.find(name);
        if (it != loaded_.end()) return it->second;
        // Search order: the checked class itself, then classes its loader defined, the system
        // table, and for a loader-defined class the shared class tables.
        RuntimeClass* found = name == cls_->name ? cls_ : nullptr;
        if (!found && cls_->loader) found = searchDefinedBy(name, cls_->loader);
        if (!found) found = searchSystemTable(name);
        // A class its loader's parents defined (one name, one class, as a
        // class path holds it).
        if (!found && cls_->loader) found = searchClassTables(name);
        // Only a class with no loader may load classes here. The exception slot is saved and
        // restored, so a failed load leaves a null result and no pending exception.
        if (!found && !cls_->loader) {
            ObjectHandle pending = PendingException;
            found = findClassFor(name, cls_);
            PendingException = pending;   // a class that cannot be loaded only makes a check fail
        }
        loaded_.emplace(name, found);
        return found;
    }

    // Reference assignability as the JVM defines it: interfaces accept every
    // object (they are checked at the call), arrays by their components.
    bool refAssignable(const std::string& from, const std::string& to) {
        if (from == to || to == OBJECT) return true;
        // Arrays assign by component. "[Ljava/lang/String;" to "[Ljava/lang/Object;" strips both
        // to class names and recurses, giving true. Primitive components must match exactly, so
        // "[I" to "[J" is false.
        if (to[0] == '[') {
            if (from[0] != '[') return false;
            std::string_view f = std::string_view(from).substr(1), t = std::string_view(to).substr(1);
            bool fRef = f[0] == 'L' || f[0] == '[', tRef = t[0] == 'L' || t[0] == '[';
            if (!fRef || !tRef) return f == t;
            auto element = [](std::string_view d) {
                return std::string(d[0] == 'L' ? d.substr(1, d.size() - 2) : d);
            };
            return refAssignable(element(f), element(t));
        }
        // A non-array target given an array value: besides Object, which was handled above, only
        // Cloneable and Serializable accept it.
        if (from[0] == '[') return to == "java/lang/Cloneable" || to == "java/io/Serializable";
        RuntimeClass* target = classNamed(to);
        // A class-loader-defined class may name classes its loader has not
        // loaded yet; they are taken on trust (their resolution at run time
        // loads them through the loader).
        if (!target) return cls_->loader != 0;
        // Any object is accepted where an interface is expected; the interface is checked when the
        // call runs.
        if (target->isInterface()) return true;
        RuntimeClass* source = classNamed(from);
        if (!source || source->isInterface()) return false;
        // The target must appear among the source's ancestors or be the source itself.
        for (uint16_t i = 0; i < source->ancestorCount; ++i)
            if (source->ancestors[i] == target) return true;
        return source == target;
    }

    bool assignable(const VType& from, const VType& to) {
        // A TOP target accepts anything, so a frame may declare a slot unusable. Other
        // non-reference kinds must match exactly: INT to FLOAT is false, and so is LONG to INT.
        if (from == to || to.kind == TOP) return true;
        if (to.kind == REF) {
            if (from.kind == NULL_REF) return true;
            return from.kind == REF && refAssignable(nameOf(from), nameOf(to));
        }
        return false;
    }

    // The most specific type both `a` and `b` are assignable to (inference).
    VType merge(const VType& a, const VType& b) {
        if (a == b) return a;
        if (a.kind == NULL_REF && b.kind == REF) return b;
        if (b.kind == NULL_REF && a.kind == REF) return a;
        // Unequal slots that are not both references merge to TOP. The slot becomes unusable
        // there, and reading it later fails.
        if (a.kind != REF || b.kind != REF) return {TOP, 0};
        return ref(commonSuper(nameOf(a), nameOf(b)));
    }
    std::string commonSuper(const std::string& a, const std::string& b) {
        // When one side is assignable to the other, the wider name wins: "java/lang/String" with
        // "java/lang/Object" gives Object.
        if (refAssignable(a, b)) return b;
        if (refAssignable(b, a)) return a;
        if (a[0] == '[' && b[0] == '[') {
            std::string_view ea = std::string_view(a).substr(1), eb = std::string_view(b).substr(1);
            bool refs = (ea[0] == 'L' || ea[0] == '[') && (eb[0] == 'L' || eb[0] == '[');
            if (!refs) return std::string(OBJECT);
            auto element = [](std::string_view d) { return std::string(d[0] == 'L' ? d.substr(1, d.size() - 2) : d); };
            std::string common = commonSuper(element(ea), element(eb));
            // Reference arrays merge by component and wrap the result back up.
            // "[Ljava/lang/String;" with "[Ljava/lang/Integer;" becomes "[L" + their common class
            // + ";". Primitive arrays that differ give Object.
            return common[0] == '[' ? "[" + common : "[L" + common + ";";
        }
        if (a[0] == '[' || b[0] == '[') return std::string(OBJECT);
        RuntimeClass* ca = classNamed(a);
        RuntimeClass* cb = classNamed(b);
        // Unknown classes and interfaces give Object. Otherwise a's ancestors are searched from
        // the highest index down, and the first one b also has is returned.
        if (!ca || !cb || ca->isInterface() || cb->isInterface()) return std::string(OBJECT);
        for (int i = ca->ancestorCount - 1; i >= 0; --i) {
            RuntimeClass* ancestor = ca->ancestors[i];
            for (uint16_t j = 0; j < cb->ancestorCount; ++j)
                if (cb->ancestors[j] == ancestor) return std::string(ancestor->name);
        }
        return std::string(OBJECT);
    }

    // ---- Operand stack and locals
    void push(State& s, VType t) {
        s.stack.push_back(t);
        // A long or double takes two stack slots. The limit is checked after both are pushed, so
        // one wide push onto a stack one short of max_stack fails.
        if (isWide(t)) s.stack.push_back(highHalf(t));
        if (s.stack.size() > method_->maxStack()) fail("Operand stack overflow");
    }
    VType popAny(State& s) {
        if (s.stack.empty()) fail("Unable to pop operand off an empty stack");
        VType t = s.stack.back();
        s.stack.pop_back();
        return t;
    }
    // Pops a value that must be assignable to `expected` (long/double: both halves).
    VType pop(State& s, VType expected) {
        if (isWide(expected)) {
            // The high half is on top and comes off first. Both halves must be the exact pair, so
            // an INT pair never passes as a long.
            VType high = popAny(s);
            VType low = popAny(s);
            if (high != highHalf(expected) || low != expected) badStack(low, expected);
            return low;
        }
        VType t = popAny(s);
        if (!assignable(t, expected)) badStack(t, expected);
        return t;
    }
    VType popReference(State& s) {
        VType t = popAny(s);
        if (!isReference(t)) badStack(t, ref(OBJECT));
        return t;
    }
    [[noreturn]] void badStack(const VType& found, const VType& expected) {
        fail("Bad type on operand stack",
             "Type " + describe(found) + " (current frame, stack) is not assignable to " + describe(expected));
    }

    // Local indexes are tested here too: with stack maps every instruction is
    // type checked, also code no path reaches, which the structural check
    // (it follows the flow) never looked at.
    const VType& localAt(const State& s, uint32_t index, uint32_t slots = 1) {
        // The sum is taken in 64 bits so index plus width cannot wrap. A long read at index
        // max_locals - 1 needs two slots and fails.
        if (static_cast<uint64_t>(index) + slots > s.locals.size())
            fail("Illegal local variable number", std::to_string(index));
        return s.locals[index];
    }
    VType local(State& s, uint32_t index, VType expected) {
        VType t = localAt(s, index, isWide(expected) ? 2 : 1);
        // A wide local needs its low half and the matching high half in the next slot; other kinds
        // use ordinary assignability.
        bool ok = isWide(expected) ? t == expected && s.locals[index + 1] == highHalf(expected) : assignable(t, expected);
        if (!ok)
            fail("Bad local variable type", "Type " + describe(t) + " (current frame, locals[" + std::to_string(index) +
                                                "]) is not assignable to " + describe(expected));
        return t;
    }
    void store(State& s, uint32_t index, VType t) {
        localAt(s, index, isWide(t) ? 2 : 1);
        // Writing over either half of a long or double destroys that value.
        if (index > 0 && isWide(s.locals[index - 1])) s.locals[index - 1] = {TOP, 0};
        s.locals[index] = t;
        if (isWide(t)) s.locals[index + 1] = highHalf(t);
        else if (index + 1 < s.locals.size() && (s.locals[index + 1].kind == LONG_HI || s.locals[index + 1].kind == DOUBLE_HI))
            s.locals[index + 1] = {TOP, 0};
    }

    // Replaces every occurrence of an uninitialised type once its constructor ran.
    static void initialise(State& s, const VType& from, const VType& to) {
        // Every copy is replaced because dup makes several slots name one object. All of them
        // become usable once the constructor returns.
        for (VType& t : s.locals)
            if (t == from) t = to;
        for (VType& t : s.stack)
            if (t == from) t = to;
        if (from.kind == UNINIT_THIS) s.thisUninit = false;
    }

    // ---- Set-up
    State initialState();
    void readStackMap();
    VType frameType(const uint8_t*& p, const uint8_t* end);

    // ---- Flow
    void execute(State& s, std::vector<uint32_t>& targets, bool& fallsThrough, int& retSubroutine);
    void checkHandlers(const State& s);
    void flowTo(uint32_t target, const State& s, bool branch);
    std::vector<uint32_t> returnSites(uint32_t subroutine) const;
    void invoke(State& s, uint8_t op, uint16_t index);
    void fieldAccess(State& s, uint8_t op, uint16_t index);
    void protectedCheck(const VType& object, const VType& owner, uint8_t op, uint16_t index);
    void loadConstant(State& s, uint16_t index, bool wide);
    void arrayLoad(State& s, uint8_t op);
    void arrayStore(State& s, uint8_t op);
    void stackShuffle(State& s, uint8_t op);
};

State Verifier::initialState() {
    State s;
    // Locals start as TOP up to max_locals. For static (JI)V, locals[0] is LONG, [1] LONG_HI and
    // [2] INT, and the rest stay TOP.
    s.locals.assign(method_->maxLocals(), VType{TOP, 0});
    std::string_view name = methodName(method_);
    isInit_ = name == "<init>";
    uint32_t at = 0;
    auto put = [&](VType t) {
        uint32_t slots = isWide(t) ? 2 : 1;
        if (at + slots > s.locals.size()) fail("Arguments can't fit into locals");
        s.locals[at] = t;
        if (slots == 2) s.locals[at + 1] = highHalf(t);
        at += slots;
    };
    if (!method_->isStatic()) {
        // Object's own constructor has no superclass to call, so its `this` starts initialised.
        if (isInit_ && cls_->name != OBJECT) {
            put({UNINIT_THIS, 0});
            s.thisUninit = true;
        } else {
            put(ref(cls_->name));
        }
    }
    std::string_view d = methodDescriptor(method_);
    std::vector<std::string_view> parameters;
    std::string_view result;
    if (!splitMethodDescriptor(d, &parameters, &result)) fail("Illegal method descriptor", std::string(d));
    for (std::string_view p : parameters) put(typeOfDescriptor(p));
    returnType_ = std::string(result);
    return s;
}

VType Verifier::frameType(const uint8_t*& p, const uint8_t* end) {
    if (p >= end) fail("StackMapTable error: truncated frame");
    uint8_t tag = *p++;
    // Tags 0 to 8 of the class file format; 3 is double and 4 is long. Tag 7 reads a class
    // constant, and tag 8 reads the offset of the `new` that made the object.
    switch (tag) {
    case 0: return {TOP, 0};
    case 1: return {INT, 0};
    case 2: return {FLOAT, 0};
    case 3: return {DOUBLE, 0};
    case 4: return {LONG, 0};
    case 5: return {NULL_REF, 0};
    case 6: return {UNINIT_THIS, 0};
    case 7: case 8: {
        if (end - p < 2) fail("StackMapTable error: truncated frame");
        uint16_t value = u16(p);
        p += 2;
        if (tag == 7) return typeOfClassConstant(value);
        // The offset must start an instruction, and that instruction must be a `new`, because
        // invoke later reads the class from its operand.
        if (value >= length_ || lengths_[value] == 0 || code_[value] != OP_new_)
            fail("StackMapTable error: bad uninitialized type offset", std::to_string(value));
        return {UNINIT, value};
    }
    default: fail("StackMapTable error: bad verification type", std::to_string(tag));
    }
}

void Verifier::readStackMap() {
    // Skips the Code attribute's fixed part and the code, then the exception table at 8 bytes per
    // entry, to reach the attribute count. Each attribute is a 2-byte name index, a 4-byte length
    // and its body.
    const uint8_t* p = method_->code + 8 + length_;
    uint16_t handlers = u16(p);
    p += 2 + 8 * static_cast<size_t>(handlers);
    uint16_t attributes = u16(p);
    p += 2;
    // The parser walked these attributes: each fits inside the Code attribute.
    const uint8_t* table = nullptr;
    uint32_t tableLength = 0;
    for (uint16_t i = 0; i < attributes; ++i) {
        uint16_t nameIndex = u16(p);
        uint32_t size = static_cast<uint32_t>(s32(p + 2));
        if (constantName(nameIndex, cls_) == "StackMapTable") {
            if (table) fail("Multiple StackMapTable attributes");
            table = p + 6;
            tableLength = size;
        }
        p += 6 + static_cast<size_t>(size);
    }
    if (!table) return;
    const uint8_t* end = table + tableLength;
    if (tableLength < 2) fail("StackMapTable error: truncated");
    uint16_t count = u16(table);
    const uint8_t* q = table + 2;
    // The method's entry locals with an empty stack stand for the frame before the first entry;
    // chop and append frames build on it.
    State frame = initialState();
    frame.stack.clear();
    // The first frame's offset is its delta; each later one is the previous offset plus delta plus
    // one. Deltas 3 then 4 give offsets 3 and 8.
    int64_t offset = -1;
    auto setLocals = [&](std::vector<VType> list) {
        std::vector<VType> locals;
        for (const VType& t : list) {
            locals.push_back(t);
            if (isWide(t)) locals.push_back(highHalf(t));
        }
        if (locals.size() > method_->maxLocals()) fail("StackMapTable error: locals beyond max_locals");
        locals.resize(method_->maxLocals(), VType{TOP, 0});
        frame.locals = std::move(locals);
    };
    // The declared locals as a list of values (a long is one entry).
    auto localList = [&]() {
        std::vector<VType> list;
        // Trailing TOPs are dropped and a wide value counts as one entry, so chop and append count
        // values as the format defines them.
        size_t last = frame.locals.size();
        while (last > 0 && frame.locals[last - 1].kind == TOP) --last;
        for (size_t i = 0; i < last; ++i) {
            list.push_back(frame.locals[i]);
            if (isWide(frame.locals[i])) ++i;
        }
        return list;
    };
    for (uint16_t i = 0; i < count; ++i) {
        if (q >= end) fail("StackMapTable error: truncated");
        uint8_t type = *q++;
        uint32_t delta;
        std::vector<VType> stack;
        // Frame types: 0-63 keep the locals with an empty stack, 64-127 add one stack item, 247 is
        // the same with a 2-byte delta, and 248-250 chop. 251 only carries a delta, 252-254
        // append, and 255 is a full frame.
        if (type < 64) {
            delta = type;
        } else if (type < 128) {
            delta = type - 64u;
            stack.push_back(frameType(q, end));
        } else if (type < 247) {
            fail("StackMapTable error: reserved frame type", std::to_string(type));
        } else {
            if (end - q < 2) fail("StackMapTable error: truncated");
            delta = u16(q);
            q += 2;
            if (type == 247) {
                stack.push_back(frameType(q, end));
            } else if (type >= 248 && type <= 250) {
                std::vector<VType> list = localList();
                // Type 250 chops one local and 248 chops three; 249 chops two.
                uint32_t chop = 251u - type;
                if (chop > list.size()) fail("StackMapTable error: chop beyond the locals");
                list.resize(list.size() - chop);
                setLocals(std::move(list));
            } else if (type >= 252 && type <= 254) {
                std::vector<VType> list = localList();
                for (int k = 0; k < type - 251; ++k) list.push_back(frameType(q, end));
                setLocals(std::move(list));
            } else if (type == 255) {
                if (end - q < 2) fail("StackMapTable error: truncated");
                uint16_t localCount = u16(q);
                q += 2;
                std::vector<VType> list;
                for (uint16_t k = 0; k < localCount; ++k) list.push_back(frameType(q, end));
                setLocals(std::move(list));
                if (end - q < 2) fail("StackMapTable error: truncated");
                uint16_t stackCount = u16(q);
                q += 2;
                for (uint16_t k = 0; k < stackCount; ++k) stack.push_back(frameType(q, end));
            }
        }
        offset = offset + delta + 1;
        // Every frame must land on the start of an instruction inside the code.
        if (offset >= length_ || lengths_[offset] == 0)
            fail("StackMapTable error: bad offset", std::to_string(offset));
        // The stack is rebuilt with high halves added after wide entries, the same layout push
        // gives.
        frame.stack.clear();
        for (const VType& t : stack) {
            frame.stack.push_back(t);
            if (isWide(t)) frame.stack.push_back(highHalf(t));
        }
        if (frame.stack.size() > method_->maxStack()) fail("StackMapTable error: stack beyond max_stack");
        // A constructor's frame knows whether `this` is still uninitialised by its locals.
        frame.thisUninit = false;
        for (const VType& t : frame.locals)
            if (t.kind == UNINIT_THIS) frame.thisUninit = true;
        frames_[static_cast<uint32_t>(offset)] = frame;
    }
    if (q != end) fail("StackMapTable error: wrong attribute size");
}

// Finds every jsr that enters `subroutine`. A return site is the instruction after that jsr: a
// 3-byte jsr at 10 gives 13.
std::vector<uint32_t> Verifier::returnSites(uint32_t subroutine) const {
    std::vector<uint32_t> sites;
    for (uint32_t pc : starts_) {
        uint8_t op = code_[pc];
        if (op != OP_jsr && op != OP_jsr_w) continue;
        int64_t target = static_cast<int64_t>(pc) + (op == OP_jsr ? static_cast<int16_t>(u16(code_ + pc + 1)) : s32(code_ + pc + 1));
        if (target == subroutine) sites.push_back(pc + lengths_[pc]);
    }
    return sites;
}

// Where `s` goes to `target`: checked against the declared frame, or merged
// into the inferred state.
void Verifier::flowTo(uint32_t target, const State& s, bool branch) {
    if (useFrames_) {
        auto it = frames_.find(target);
        if (it == frames_.end()) {
            // With stack maps, a branch target must have a frame. Fall-through into an offset
            // without one just keeps the current state.
            if (branch) fail("Expecting a stackmap frame at branch target " + std::to_string(target));
            return;
        }
        const State& frame = it->second;
        const std::string where = " (stack map at " + std::to_string(target) + ")";
        // Heights must agree, and each local and stack slot must be assignable to the frame's
        // declared type.
        if (s.stack.size() != frame.stack.size())
            fail("Inconsistent stack height " + std::to_string(s.stack.size()) + " != " +
                 std::to_string(frame.stack.size()));
        for (size_t i = 0; i < s.locals.size(); ++i)
            if (!assignable(s.locals[i], frame.locals[i]))
                fail("Instruction type does not match stack map",
                     "Type " + describe(s.locals[i]) + " (current frame, locals[" + std::to_string(i) +
                         "]) is not assignable to " + describe(frame.locals[i]) + where);
        for (size_t i = 0; i < s.stack.size(); ++i)
            if (!assignable(s.stack[i], frame.stack[i]))
                fail("Instruction type does not match stack map",
                     "Type " + describe(s.stack[i]) + " (current frame, stack[" + std::to_string(i) +
                         "]) is not assignable to " + describe(frame.stack[i]) + where);
        // Code whose `this` is still uninitialised may not reach a frame that declares it
        // initialised.
        if (s.thisUninit && !frame.thisUninit && isInit_) fail("Bad flags in stack map frame", where);
        return;
    }
    // First arrival copies the state and queues the offset. Later arrivals merge, and the offset
    // is queued again only when the merge changed something. Merges only widen types, so the loop
    // ends.
    if (!known_[target]) {
        known_[target] = 1;
        states_[target] = s;
        work_.push_back(target);
        return;
    }
    State& old = states_[target];
    if (old.stack.size() != s.stack.size()) fail("Inconsistent stack height", "at " + std::to_string(target));
    State merged = old;
    for (size_t i = 0; i < s.locals.size(); ++i) merged.locals[i] = merge(old.locals[i], s.locals[i]);
    for (size_t i = 0; i < s.stack.size(); ++i) {
        VType t = merge(old.stack[i], s.stack[i]);
        // A stack slot may not merge to TOP; a local may, and then it is merely unusable.
        if (t.kind == TOP) fail("Mismatched stack types", "at " + std::to_string(target));
        merged.stack[i] = t;
    }
    merged.thisUninit = old.thisUninit || s.thisUninit;
    if (!(merged == old)) {
        old = std::move(merged);
        work_.push_back(target);
    }
}

void Verifier::checkHandlers(const State& s) {
    const MethodExtras* extras = method_->extras;
    if (!extras || !extras->exceptionTable) return;
    for (uint16_t i = 0; i < extras->exceptionTableLength; ++i) {
        const ExceptionTableEntry& e = extras->exceptionTable[i];
        // Only handlers whose range covers this instruction, with endPc exclusive.
        if (pc_ < e.startPc || pc_ >= e.endPc) continue;
        State h;
        // The handler keeps the locals but its stack holds only the exception. A catch type of 0
        // is Throwable, as for finally blocks.
        h.locals = s.locals;
        h.thisUninit = s.thisUninit;
        VType caught = e.catchType ? typeOfClassConstant(e.catchType) : ref("java/lang/Throwable");
        if (!assignable(caught, ref("java/lang/Throwable")))
            fail("Catch type is not a subclass of Throwable in exception handler " + std::to_string(e.handlerPc));
        h.stack.push_back(caught);
        flowTo(e.handlerPc, h, true);
    }
}

void Verifier::loadConstant(State& s, uint16_t index, bool wide) {
    uint8_t tag = constantTag(cls_, index);
    if (wide) {
        // ldc2_w takes only two-slot constants, and ldc only one-slot ones; a dynamic constant is
        // placed by the width of its descriptor.
        if (tag == CONSTANT_Long) return push(s, {LONG, 0});
        if (tag == CONSTANT_Double) return push(s, {DOUBLE, 0});
        if (tag == TAG_DYNAMIC) {
            VType t = typeOfDescriptor(memberDescriptor(index, cls_));
            if (isWide(t)) return push(s, t);
        }
        fail("Invalid index in ldc2_w", std::to_string(index));
    }
    switch (tag) {
    case CONSTANT_Integer: return push(s, {INT, 0});
    case CONSTANT_Float: return push(s, {FLOAT, 0});
    case CONSTANT_String: return push(s, ref("java/lang/String"));
    case CONSTANT_Class: return push(s, ref("java/lang/Class"));
    case TAG_METHOD_TYPE: return push(s, ref("java/lang/invoke/MethodType"));
    case TAG_METHOD_HANDLE: return push(s, ref("java/lang/invoke/MethodHandle"));
    case TAG_DYNAMIC: {
        VType t = typeOfDescriptor(memberDescriptor(index, cls_));
        if (!isWide(t)) return push(s, t);
        break;
    }
    default: break;
    }
    fail("Invalid index in ldc", std::to_string(index));
}

void Verifier::fieldAccess(State& s, uint8_t op, uint16_t index) {
    std::string_view d = memberDescriptor(index, cls_);
    VType value = typeOfDescriptor(d);
    VType owner = typeOfClassConstant(memberClassIndex(cls_, index));
    switch (op) {
    case OP_getstatic: push(s, value); break;
    case OP_putstatic: pop(s, value); break;
    // getfield pops the object as the owner's type, then checks protected access on it before
    // pushing the value.
    case OP_getfield: protectedCheck(pop(s, owner), owner, op, index); push(s, value); break;
    case OP_putfield: {
        pop(s, value);
        VType object = popAny(s);
        // A constructor may set its own class's fields before calling super().
        if (object.kind == UNINIT_THIS && nameOf(owner) == cls_->name) break;
        if (!assignable(object, owner)) badStack(object, owner);
        protectedCheck(object, owner, op, index);
        break;
    }
    default: break;
    }
}

void Verifier::invoke(State& s, uint8_t op, uint16_t index) {
    std::string_view name = memberName(index, cls_);
    // Both branches read the same descriptor entry.
    std::string_view d = op == OP_invokedynamic ? memberDescriptor(index, cls_) : memberDescriptor(index, cls_);
    std::vector<std::string_view> parameters;
    std::string_view result;
    if (!splitMethodDescriptor(d, &parameters, &result)) fail("Illegal method descriptor", std::string(d));
    if (op == OP_invokeinterface) {
        int slots = 1;
        // invokeinterface's count byte must be 1 for the receiver plus the parameter slots: (JI)V
        // needs 4.
        for (std::string_view p : parameters) slots += p == "J" || p == "D" ? 2 : 1;
        if (code_[pc_ + 3] != slots) fail("Inconsistent args count operand in invokeinterface");
        if (code_[pc_ + 4] != 0) fail("Fourth operand byte of invokeinterface must be zero");
    }
    // Names starting with '<' may only be called as invokespecial <init>, so <clinit> is never
    // callable.
    if (!name.empty() && name[0] == '<' && !(op == OP_invokespecial && name == "<init>"))
        fail("Illegal call to internal method");
    // Parameters are popped last first, since the last argument is on top.
    for (size_t i = parameters.size(); i-- > 0;) pop(s, typeOfDescriptor(parameters[i]));
    if (op != OP_invokestatic && op != OP_invokedynamic) {
        VType owner = typeOfClassConstant(memberClassIndex(cls_, index));
        if (op == OP_invokespecial && name == "<init>") {
            if (result != "V") fail("Bad constructor descriptor");
            VType receiver = popAny(s);
            if (receiver.kind == UNINIT_THIS) {
                // super(...) or this(...): the direct superclass or this class.
                RuntimeClass* super = cls_->superclass();
                // On uninitialised `this`, <init> must belong to this class (this(...)) or its
                // direct superclass (super(...)).
                if (nameOf(owner) != cls_->name && !(super && nameOf(owner) == super->name))
                    fail("Bad <init> method call");
                initialise(s, receiver, ref(cls_->name));
            } else if (receiver.kind == UNINIT) {
                // The class comes from the operand of the `new` at the UNINIT's offset. new X
                // followed by invokespecial Y.<init> fails, and a match turns every copy into REF
                // X.
                uint16_t created = u16(code_ + receiver.data + 1);
                if (constantName(created, cls_) != nameOf(owner)) fail("Call to wrong <init> method");
                initialise(s, receiver, owner);
            } else {
                fail("Bad operand type when invoking <init>", "Type " + describe(receiver) + " (current frame, stack)");
            }
            return;
        }
        VType receiver = popAny(s);
        if (!assignable(receiver, owner)) badStack(receiver, owner);
        // Only invokevirtual gets the protected check; invokespecial and invokeinterface only test
        // the receiver's type.
        if (op == OP_invokevirtual) protectedCheck(receiver, owner, op, index);
    }
    if (result != "V") push(s, typeOfDescriptor(result));
}

// A protected member that a superclass in another package declares may be
// used on an object only when the object is of the current class or below
// it: a class may not reach into the protected state of a sibling class
// that happens to share the superclass. Null always passes (the instruction
// raises), and so does clone on an array (arrays make it public).
void Verifier::protectedCheck(const VType& object, const VType& owner, uint8_t op, uint16_t index) {
    // Only a member reached through a superclass of this class can fall under the rule, so other
    // owners return early.
    if (object.kind != REF || owner.kind != REF) return;
    const std::string ownerName = nameOf(owner);
    if (ownerName == cls_->name || ownerName[0] == '[') return;
    RuntimeClass* referenced = classNamed(ownerName);
    if (!referenced || referenced->isInterface()) return;
    bool isSuperclass = false;
    for (uint16_t i = 0; i < cls_->ancestorCount; ++i) isSuperclass |= cls_->ancestors[i] == referenced;
    if (!isSuperclass) return;
    std::string name(memberName(index, cls_));
    std::string descriptor(memberDescriptor(index, cls_));
    uint16_t flags = 0;
    RuntimeClass* declaring = nullptr;
    if (op == OP_invokevirtual) {
        MethodRef found = lookupMethod(referenced, name, descriptor, true);
        if (!found.method) return;   // resolution reports it
        flags = found.method->flags;
        declaring = found.owner;
    } else {
        RuntimeField* field = findField(referenced, name, descriptor, true, &declaring);
        if (!field) return;
        flags = field->flags;
    }
    if (!(flags & ACC_PROTECTED) || !declaring) return;
    auto packageOf = [](std::string_view n) {
        size_t slash = n.rfind('/');
        return slash == std::string_view::npos ? std::string_view() : n.substr(0, slash);
    };
    // The same loader and package means ordinary package access; the rule does not apply.
    if (declaring->loader == cls_->loader && packageOf(declaring->name) == packageOf(cls_->name)) return;
    const std::string& objectName = nameOf(object);
    if (op == OP_invokevirtual && name == "clone" && objectName[0] == '[') return;
    // The object must be this class or a subclass: a sibling that shares the superclass fails.
    if (!refAssignable(objectName, std::string(cls_->name)))
        fail(std::string("Bad access to protected data in ") + opcodeName(op),
             "Type " + describe(object) + " (current frame, stack) is not assignable to '" + std::string(cls_->name) +
                 "'");
}

void Verifier::arrayLoad(State& s, uint8_t op) {
    pop(s, {INT, 0});
    VType array = popAny(s);
    // A null array gives no element type, so the opcode's family decides. aaload pushes null,
    // which fits any reference.
    if (array.kind == NULL_REF) {
        // A null array: the load raises; the result type is what the opcode names.
        switch (op) {
        case OP_laload: return push(s, {LONG, 0});
        case OP_daload: return push(s, {DOUBLE, 0});
        case OP_faload: return push(s, {FLOAT, 0});
        case OP_aaload: return push(s, {NULL_REF, 0});
        default: return push(s, {INT, 0});
        }
    }
    checkArrayElement(array, op, op - OP_iaload);
    // The element type is the descriptor minus one "[": aaload on "[[I" pushes REF "[I".
    push(s, typeOfDescriptor(std::string_view(nameOf(array)).substr(1)));
}

void Verifier::arrayStore(State& s, uint8_t op) {
    VType value;
    switch (op) {
    case OP_lastore: value = {LONG, 0}; break;
    case OP_dastore: value = {DOUBLE, 0}; break;
    case OP_fastore: value = {FLOAT, 0}; break;
    case OP_aastore: value = ref(OBJECT); break;   // the element class is checked when storing
    default: value = {INT, 0}; break;
    }
    if (op == OP_aastore) {
        VType v = popAny(s);
        // aastore takes any reference value; uninitialised objects and non-references fail.
        if (v.kind != REF && v.kind != NULL_REF) badStack(v, value);
    } else {
        pop(s, value);
    }
    pop(s, {INT, 0});
    VType array = popAny(s);
    // Storing into null raises at run time, so the element type is not checked.
    if (array.kind == NULL_REF) return;
    checkArrayElement(array, op, op - OP_iastore);
}

// pop, pop2, dup*, swap: they move raw slots, but may not split a long or
// double, nor separate its halves.
void Verifier::stackShuffle(State& s, uint8_t op) {
    // Groups of slots taken from the top, top group first, and the new order.
    std::vector<int> groups;
    switch (op) {
    // Group sizes in slots, top first: dup_x2 copies the top slot below the next two.
    case OP_pop: case OP_dup: groups = {1}; break;
    case OP_pop2: case OP_dup2: groups = {2}; break;
    case OP_dup_x1: case OP_swap: groups = {1, 1}; break;
    case OP_dup_x2: groups = {1, 2}; break;
    case OP_dup2_x1: groups = {2, 1}; break;
    case OP_dup2_x2: groups = {2, 2}; break;
    default: break;
    }
    size_t depth = 0;
    for (int g : groups) {
        depth += static_cast<size_t>(g);
        // The lowest slot of each group may not be a high half, or the group would cut a wide
        // value in two.
        if (depth > s.stack.size()) fail("Unable to pop operand off an empty stack");
        const VType& lowest = s.stack[s.stack.size() - depth];
        if (lowest.kind == LONG_HI || lowest.kind == DOUBLE_HI) fail("Bad type on operand stack", "a long or double split by " + std::string(opcodeName(op)));
    }
    if (op == OP_swap && (isWide(s.stack.back()) || isWide(s.stack[s.stack.size() - 2])))
        fail("Bad type on operand stack", "swap of a long or double");
    // Single-slot forms may not take a wide value whole, since it needs two slots.
    if ((op == OP_pop || op == OP_dup || op == OP_dup_x1 || op == OP_dup_x2) && isWide(s.stack.back()))
        fail("Bad type on operand stack");
    size_t top = s.stack.size();
    size_t g1 = static_cast<size_t>(groups[0]);
    std::vector<VType> first(s.stack.end() - static_cast<long>(g1), s.stack.end());
    switch (op) {
    case OP_pop: case OP_pop2: s.stack.resize(top - g1); return;
    case OP_dup: case OP_dup2: s.stack.insert(s.stack.end(), first.begin(), first.end()); break;
    case OP_swap: std::swap(s.stack[top - 1], s.stack[top - 2]); return;
    default:
        // dup_x: the top group copied below the second group.
        s.stack.insert(s.stack.end() - static_cast<long>(depth), first.begin(), first.end());
        break;
    }
    if (s.stack.size() > method_->maxStack()) fail("Operand stack overflow");
}

void Verifier::execute(State& s, std::vector<uint32_t>& targets, bool& fallsThrough, int& retSubroutine) {
    const uint8_t* p = code_ + pc_;
    uint8_t op = p[0];
    fallsThrough = true;
    // Offsets are relative to the opcode's own address, read as a signed 16-bit value.
    auto branch16 = [&] { targets.push_back(static_cast<uint32_t>(static_cast<int64_t>(pc_) + static_cast<int16_t>(u16(p + 1)))); };
    // Same order as the opcode families iload..aload and istore..astore, so op minus the first
    // opcode indexes it.
    static const Kind LOCAL_KINDS[] = {INT, LONG, FLOAT, DOUBLE, REF};
    auto localType = [&](int kind) -> VType { return LOCAL_KINDS[kind] == REF ? ref(OBJECT) : VType{LOCAL_KINDS[kind], 0}; };
    auto loadLocal = [&](int kind, uint32_t index) {
        if (LOCAL_KINDS[kind] == REF) {
            // A reference load pushes the local's exact type, uninitialised ones included, instead
            // of Object.
            VType t = localAt(s, index);
            if (!isReference(t)) local(s, index, ref(OBJECT));
            s.stack.push_back(t);
            if (s.stack.size() > method_->maxStack()) fail("Operand stack overflow");
            return;
        }
        VType t = localType(kind);
        local(s, index, t);
        push(s, t);
    };
    auto storeLocal = [&](int kind, uint32_t index) {
        if (LOCAL_KINDS[kind] == REF) {
            VType t = popAny(s);
            // astore may also take a return address, which is how a subroutine saves what jsr
            // pushed.
            if (!isReference(t) && t.kind != RET_ADDR) badStack(t, ref(OBJECT));
            store(s, index, t);
            return;
        }
        VType t = localType(kind);
        pop(s, t);
        store(s, index, t);
    };
    switch (op) {
    case OP_nop: break;
    case OP_aconst_null: push(s, {NULL_REF, 0}); break;
    case OP_iconst_m1: case OP_iconst_0: case OP_iconst_1: case OP_iconst_2: case OP_iconst_3: case OP_iconst_4:
    case OP_iconst_5: case OP_bipush: case OP_sipush:
        push(s, {INT, 0});
        break;
    case OP_lconst_0: case OP_lconst_1: push(s, {LONG, 0}); break;
    case OP_fconst_0: case OP_fconst_1: case OP_fconst_2: push(s, {FLOAT, 0}); break;
    case OP_dconst_0: case OP_dconst_1: push(s, {DOUBLE, 0}); break;
    case OP_ldc: loadConstant(s, p[1], false); break;
    case OP_ldc_w: loadConstant(s, u16(p + 1), false); break;
    case OP_ldc2_w: loadConstant(s, u16(p + 1), true); break;
    case OP_iload: case OP_lload: case OP_fload: case OP_dload: case OP_aload: loadLocal(op - OP_iload, p[1]); break;
    case OP_istore: case OP_lstore: case OP_fstore: case OP_dstore: case OP_astore: storeLocal(op - OP_istore, p[1]); break;
    case OP_wide: {
        // wide has a 2-byte local index; its iinc form adds a 2-byte increment that is not type
        // checked.
        uint8_t inner = p[1];
        uint16_t index = u16(p + 2);
        if (inner >= OP_iload && inner <= OP_aload) loadLocal(inner - OP_iload, index);
        else if (inner >= OP_istore && inner <= OP_astore) storeLocal(inner - OP_istore, index);
        else if (inner == OP_iinc) local(s, index, {INT, 0});
        else if (inner == OP_ret) {
            VType t = localAt(s, index);
            if (t.kind != RET_ADDR) fail("Bad local variable type", "ret of a local that holds no return address");
            retSubroutine = static_cast<int>(t.data);
            fallsThrough = false;
        }
        break;
    }
    case OP_iaload: case OP_laload: case OP_faload: case OP_daload: case OP_aaload: case OP_baload: case OP_caload:
    case OP_saload:
        arrayLoad(s, op);
        break;
    case OP_iastore: case OP_lastore: case OP_fastore: case OP_dastore: case OP_aastore: case OP_bastore:
    case OP_castore: case OP_sastore:
        arrayStore(s, op);
        break;
    case OP_pop: case OP_pop2: case OP_dup: case OP_dup_x1: case OP_dup_x2: case OP_dup2: case OP_dup2_x1:
    case OP_dup2_x2: case OP_swap:
        stackShuffle(s, op);
        break;
    case OP_iinc: local(s, p[1], {INT, 0}); break;
    case OP_lcmp: pop(s, {LONG, 0}); pop(s, {LONG, 0}); push(s, {INT, 0}); break;
    case OP_fcmpl: case OP_fcmpg: pop(s, {FLOAT, 0}); pop(s, {FLOAT, 0}); push(s, {INT, 0}); break;
    case OP_dcmpl: case OP_dcmpg: pop(s, {DOUBLE, 0}); pop(s, {DOUBLE, 0}); push(s, {INT, 0}); break;
    case OP_ifeq: case OP_ifne: case OP_iflt: case OP_ifge: case OP_ifgt: case OP_ifle:
        pop(s, {INT, 0});
        branch16();
        break;
    case OP_if_icmpeq: case OP_if_icmpne: case OP_if_icmplt: case OP_if_icmpge: case OP_if_icmpgt: case OP_if_icmple:
        pop(s, {INT, 0});
        pop(s, {INT, 0});
        branch16();
        break;
    case OP_if_acmpeq: case OP_if_acmpne:
        popReference(s);
        popReference(s);
        branch16();
        break;
    case OP_ifnull: case OP_ifnonnull:
        popReference(s);
        branch16();
        break;
    case OP_goto_: branch16(); fallsThrough = false; break;
    case OP_goto_w: targets.push_back(static_cast<uint32_t>(static_cast<int64_t>(pc_) + s32(p + 1))); fallsThrough = false; break;
    case OP_jsr: case OP_jsr_w: {
        if (useFrames_) fail("jsr/ret are not allowed in class files of version 51 or later");
        uint32_t target = static_cast<uint32_t>(static_cast<int64_t>(pc_) + (op == OP_jsr ? static_cast<int16_t>(u16(p + 1)) : s32(p + 1)));
        State sub = s;
        // The subroutine starts with a return address whose data is its own entry, so ret knows
        // whose return sites to follow.
        sub.stack.push_back({RET_ADDR, target});
        if (sub.stack.size() > method_->maxStack()) fail("Operand stack overflow");
        flowTo(target, sub, true);
        // The code after the jsr is reached through the subroutine's ret.
        fallsThrough = false;
        break;
    }
    case OP_ret: {
        if (useFrames_) fail("jsr/ret are not allowed in class files of version 51 or later");
        VType t = localAt(s, p[1]);
        if (t.kind != RET_ADDR) fail("Bad local variable type", "ret of a local that holds no return address");
        retSubroutine = static_cast<int>(t.data);
        fallsThrough = false;
        break;
    }
    case OP_tableswitch: case OP_lookupswitch: {
        pop(s, {INT, 0});
        // Operands start after padding to a multiple of 4: opcode at 5 gives operands at 8.
        uint32_t at = (pc_ + 4) & ~3u;
        targets.push_back(static_cast<uint32_t>(static_cast<int64_t>(pc_) + s32(code_ + at)));
        if (op == OP_tableswitch) {
            // The table holds high - low + 1 targets; low 1 and high 3 give three.
            int64_t count = static_cast<int64_t>(s32(code_ + at + 8)) - s32(code_ + at + 4) + 1;
            for (int64_t i = 0; i < count; ++i)
                targets.push_back(static_cast<uint32_t>(static_cast<int64_t>(pc_) + s32(code_ + at + 12 + 4 * i)));
        } else {
            int32_t pairs = s32(code_ + at + 4);
            for (int32_t i = 0; i < pairs; ++i) {
                // lookupswitch keys must rise strictly.
                if (i > 0 && s32(code_ + at + 8 + 8 * i) <= s32(code_ + at + 8 + 8 * (i - 1)))
                    fail("Bad lookupswitch instruction", "keys out of order");
                targets.push_back(static_cast<uint32_t>(static_cast<int64_t>(pc_) + s32(code_ + at + 12 + 8 * i)));
            }
        }
        // Each distinct target is kept once, so flowTo is not repeated for it.
        std::sort(targets.begin(), targets.end());
        targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
        fallsThrough = false;
        break;
    }
    case OP_ireturn: case OP_lreturn: case OP_freturn: case OP_dreturn: case OP_areturn: case OP_return_: {
        fallsThrough = false;
        if (op == OP_return_) {
            if (returnType_ != "V") fail("Method expects a return value");
            if (s.thisUninit) fail("Constructor must call super() or this() before return");
            break;
        }
        if (returnType_ == "V") fail("Method does not expect a return value");
        VType expected = typeOfDescriptor(returnType_);
        static const Kind RETURN_KINDS[] = {INT, LONG, FLOAT, DOUBLE, REF};
        // Boolean, byte, char and short returns are all INT, so ireturn serves them. Every
        // reference return is areturn.
        if (RETURN_KINDS[op - OP_ireturn] != (expected.kind == REF ? REF : expected.kind)) fail("Wrong return type in function");
        pop(s, expected);
        break;
    }
    case OP_getstatic: case OP_putstatic: case OP_getfield: case OP_putfield: fieldAccess(s, op, u16(p + 1)); break;
    case OP_invokevirtual: case OP_invokespecial: case OP_invokestatic: case OP_invokeinterface: case OP_invokedynamic:
        invoke(s, op, u16(p + 1));
        break;
    case OP_new_: {
        VType t = typeOfClassConstant(u16(p + 1));
        if (nameOf(t)[0] == '[') fail("Illegal new instruction", "new of an array class");
        // An uninitialised object is known by the offset of the `new` that made it.
        VType created{UNINIT, pc_};
        // An object made by an earlier run of this `new` can no longer be told apart.
        for (VType& v : s.locals)
            if (v == created) v = {TOP, 0};
        for (const VType& v : s.stack)
            if (v == created) fail("Uninitialized object on the stack at a repeated new");
        push(s, created);
        break;
    }
    case OP_newarray: {
        static const char* const ARRAYS[] = {"[Z", "[C", "[F", "[D", "[B", "[S", "[I", "[J"};
        // newarray codes 4 to 11 index ARRAYS from 0: code 10 gives "[I" and 11 gives "[J".
        if (p[1] < 4 || p[1] > 11) fail("Illegal newarray instruction", "bad element type " + std::to_string(p[1]));
        pop(s, {INT, 0});
        push(s, ref(ARRAYS[p[1] - 4]));
        break;
    }
    case OP_anewarray: {
        VType element = typeOfClassConstant(u16(p + 1));
        const std::string& name = nameOf(element);
        // A class name becomes "[L" + name + ";" and an array descriptor gains one "[". More than
        // 255 dimensions fails.
        std::string array = name[0] == '[' ? "[" + name : "[L" + name + ";";
        if (array.find_first_not_of('[') > 255) fail("Array with too many dimensions");
        pop(s, {INT, 0});
        push(s, ref(array));
        break;
    }
    case OP_arraylength: {
        VType t = popAny(s);
        if (t.kind != NULL_REF && !(t.kind == REF && nameOf(t)[0] == '['))
            fail("Bad type on operand stack in arraylength", "Type " + describe(t) + " (current frame, stack)");
        push(s, {INT, 0});
        break;
    }
    case OP_athrow: pop(s, ref("java/lang/Throwable")); fallsThrough = false; break;
    case OP_checkcast: popReference(s); push(s, typeOfClassConstant(u16(p + 1))); break;
    case OP_instanceof: typeOfClassConstant(u16(p + 1)); popReference(s); push(s, {INT, 0}); break;
    case OP_monitorenter: case OP_monitorexit: {
        VType t = popAny(s);
        if (t.kind != REF && t.kind != NULL_REF) badStack(t, ref(OBJECT));
        break;
    }
    case OP_multianewarray: {
        VType t = typeOfClassConstant(u16(p + 1));
        const std::string& name = nameOf(t);
        // The leading "[" count is the array's dimensions, and at least p[3] are needed. "[[I"
        // with p[3] 3 fails.
        size_t dims = name.find_first_not_of('[');
        if (p[3] == 0 || dims < p[3]) fail("Illegal dimension in multianewarray");
        for (int i = 0; i < p[3]; ++i) pop(s, {INT, 0});
        push(s, t);
        break;
    }
    case OP_packargs: case OP_unboxret:
        // Allowed only in proxy classes.
        if (!(cls_->kind & KIND_PROXY)) fail("Illegal instruction");
        // Only the library's proxy generator writes these; their code is fixed.
        // packargs pushes the proxy, its Method and the boxed arguments;
        // unboxret leaves the result as the method returns it.
        if (op == OP_packargs) {
            push(s, ref(cls_->name));
            push(s, ref("java/lang/reflect/Method"));
            push(s, ref("[Ljava/lang/Object;"));
        } else {
            popAny(s);
            if (p[1] == OP_return_) push(s, ref(OBJECT));
            else if (returnType_ == "V") fail("Illegal instruction");
            else push(s, typeOfDescriptor(returnType_));
        }
        break;
    default: {
        // Arithmetic and conversions: operands and result by the opcode's type.
        static const Kind BY_TYPE[] = {INT, LONG, FLOAT, DOUBLE};
        // Arithmetic opcodes run int, long, float, double in turn, as the JVM numbers them: ladd
        // is iadd + 1, giving LONG.
        if (op >= OP_iadd && op <= OP_drem) {
            VType t{BY_TYPE[(op - OP_iadd) % 4], 0};
            pop(s, t);
            pop(s, t);
            push(s, t);
        } else if (op >= OP_ineg && op <= OP_dneg) {
            VType t{BY_TYPE[(op - OP_ineg) % 4], 0};
            pop(s, t);
            push(s, t);
        } else if (op >= OP_ishl && op <= OP_lushr) {
            // Shifts alternate int and long (ishl, lshl, ishr, ...); the shift count is always an
            // int, the value is below it.
            VType t{(op - OP_ishl) % 2 ? LONG : INT, 0};
            pop(s, {INT, 0});
            pop(s, t);
            push(s, t);
        } else if (op >= OP_iand && op <= OP_lxor) {
            VType t{(op - OP_iand) % 2 ? LONG : INT, 0};
            pop(s, t);
            pop(s, t);
            push(s, t);
        } else if (op >= OP_i2l && op <= OP_d2f) {
            // Rows follow the opcodes from i2l to d2f in order: the first column is what is
            // popped, the second what is pushed.
            static const Kind CONVERSIONS[][2] = {
                {INT, LONG}, {INT, FLOAT}, {INT, DOUBLE}, {LONG, INT}, {LONG, FLOAT}, {LONG, DOUBLE},
                {FLOAT, INT}, {FLOAT, LONG}, {FLOAT, DOUBLE}, {DOUBLE, INT}, {DOUBLE, LONG}, {DOUBLE, FLOAT},
            };
            pop(s, {CONVERSIONS[op - OP_i2l][0], 0});
            push(s, {CONVERSIONS[op - OP_i2l][1], 0});
        } else if (op >= OP_i2b && op <= OP_i2s) {
            pop(s, {INT, 0});
            push(s, {INT, 0});
        } else if (op >= OP_iload_0 && op <= OP_aload_3) {
            // Four opcodes per kind: lload_2 is iload_0 + 6, giving kind 1 (long) and local 2.
            loadLocal((op - OP_iload_0) / 4, (op - OP_iload_0) % 4);
        } else if (op >= OP_istore_0 && op <= OP_astore_3) {
            storeLocal((op - OP_istore_0) / 4, (op - OP_istore_0) % 4);
        } else {
            fail("Illegal instruction");
        }
        break;
    }
    }
}

std::string Verifier::run() {
    // Measures every instruction first: starts_ in order, and lengths_ with 0 inside instructions,
    // which readStackMap uses to check offsets.
    lengths_.assign(length_, 0);
    for (uint32_t pc = 0; pc < length_;) {
        uint32_t next = pc + 1;
        uint8_t op = code_[pc];
        // Lengths as the structural check measured them; it has accepted the code.
        switch (op) {
        case OP_tableswitch: {
            uint32_t at = (pc + 4) & ~3u;
            // Operands are padded to 4, then default, low and high, then one 4-byte offset per
            // case.
            next = at + 12 + 4 * static_cast<uint32_t>(static_cast<int64_t>(s32(code_ + at + 8)) - s32(code_ + at + 4) + 1);
            break;
        }
        case OP_lookupswitch: {
            uint32_t at = (pc + 4) & ~3u;
            next = at + 8 + 8 * static_cast<uint32_t>(s32(code_ + at + 4));
            break;
        }
        // wide iinc is 6 bytes (opcode, iinc, index, increment); other wide forms are 4.
        case OP_wide: next = pc + (code_[pc + 1] == OP_iinc ? 6 : 4); break;
        default: next = pc + instructionLength(code_, length_, pc); break;
        }
        starts_.push_back(pc);
        lengths_[pc] = next - pc;
        pc = next;
    }

    uint16_t major = 0;
    // The major version is read at byte 6 of the class file. Prepared classes and files shorter
    // than 8 bytes give 0 and are checked by inference.
    if (!(cls_->flags & CLASS_PREPARED) && cls_->byteLength >= 8) major = u16(cls_->bytes + 6);
    State initial = initialState();
    useFrames_ = major >= 50;
    if (useFrames_) readStackMap();
    if (major == 50 && frames_.empty()) {
        // Version 50 may still be checked by inference when it has no frames.
        useFrames_ = false;
    }

    if (useFrames_) {
        State s = initial;
        // One pass in code order. `reachable` says whether the last instruction falls through into
        // this one.
        bool reachable = true;
        for (size_t i = 0; i < starts_.size(); ++i) {
            pc_ = starts_[i];
            auto frame = frames_.find(pc_);
            if (frame != frames_.end()) {
                // Arriving at a frame, the current state must fit it, and then the declared frame
                // is used. An unreachable instruction without a frame fails.
                if (reachable) flowTo(pc_, s, false);
                s = frame->second;
            } else if (!reachable) {
                fail("Expecting a stackmap frame at branch target " + std::to_string(pc_));
            }
            checkHandlers(s);
            std::vector<uint32_t> targets;
            bool fallsThrough = true;
            int ret = -1;
            execute(s, targets, fallsThrough, ret);
            // Handlers are checked before and after the instruction, so a store inside a try range
            // also reaches the handler.
            checkHandlers(s);
            for (uint32_t t : targets) flowTo(t, s, true);
            reachable = fallsThrough;
            // The last instruction may not fall through; there is nothing after it.
            if (fallsThrough && i + 1 == starts_.size()) fail("Falling off the end of the code");
        }
        return {};
    }

    states_.assign(length_, State{});
    known_.assign(length_, 0);
    // Inference starts from the entry state at offset 0, and only reachable code is ever checked.
    flowTo(0, initial, false);
    while (!work_.empty()) {
        pc_ = work_.back();
        work_.pop_back();
        State s = states_[pc_];
        checkHandlers(s);
        std::vector<uint32_t> targets;
        bool fallsThrough = true;
        int ret = -1;
        execute(s, targets, fallsThrough, ret);
        checkHandlers(s);
        for (uint32_t t : targets) flowTo(t, s, true);
        if (ret >= 0) {
            // ret flows its state to the instruction after every jsr that calls the subroutine.
            for (uint32_t site : returnSites(static_cast<uint32_t>(ret))) flowTo(site, s, true);
        }
        if (fallsThrough) {
            uint32_t next = pc_ + lengths_[pc_];
            // Falling through past the last instruction fails.
            if (next >= length_) fail("Falling off the end of the code");
            flowTo(next, s, false);
        }
    }
    return {};
}

}  // namespace

// Returns an empty string when the method passes. Otherwise the reason, location and details are
// formatted from the failure.
std::string verifyMethodTypes(RuntimeMethod* method, RuntimeClass* cls) {
    Verifier verifier(method, cls);
    try {
        return verifier.run();
    } catch (const VerifyFailure& failure) {
        // Java's shape: the reason, then where, then the details.
        const char* op = failure.pc < method->codeLength() ? opcodeName(method->bytecode()[failure.pc]) : nullptr;
        std::string text = failure.reason + "\nException Details:\n  Location:\n    " + std::string(cls->name) + "." +
                           std::string(methodName(method)) + std::string(methodDescriptor(method)) + " @" +
                           std::to_string(failure.pc) + ": " + (op ? op : "?");
        if (!failure.detail.empty()) text += "\n  Reason:\n    " + failure.detail;
        return text;
    }
}

// Stores the flag that verifyLibraryClasses returns.
void setVerifyLibraryClasses(bool on) { libraryVerified = on; }
bool verifyLibraryClasses() { return libraryVerified; }

}  // namespace kiv
