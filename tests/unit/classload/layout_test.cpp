// Field layout, reference maps, static storage and method tables of classes
// parsed from class files.
#include <gtest/gtest.h>

#include "classload_fixture.h"
#include "engine/slot.h"
#include "memory/objects.h"

namespace kiv::testing {
namespace {

// Access-flag bits as they are written in class files.
constexpr uint16_t PUBLIC = 0x0001, PRIVATE = 0x0002, STATIC = 0x0008, FINAL = 0x0010;

class LayoutTest : public ClassLoadTest {
protected:
    // A: int a, long b, Object c. B extends A: Object d.
    RuntimeClass* defineA() {
        ClassFileBuilder a("t/A");
        a.field(0, "a", "I");
        a.field(0, "b", "J");
        a.field(0, "c", "Ljava/lang/Object;");
        return define(a);
    }
    RuntimeClass* defineB() {
        ClassFileBuilder b("t/B", "t/A");
        b.field(0, "d", "Ljava/lang/Object;");
        return define(b);
    }
    // Passes true, so superclasses are searched as well.
    const RuntimeField* field(RuntimeClass* cls, std::string_view name, std::string_view descriptor) {
        return findField(cls, name, descriptor, true, nullptr);
    }
};

TEST_F(LayoutTest, InstanceFieldsTakeSlotsInOrderAndMapMarksReferences) {
    RuntimeClass* a = defineA();
    ASSERT_NE(a, nullptr);
    // A long takes two slots: a is at 0, b at 1 and 2, c at 3, giving 4 instance slots.
    EXPECT_EQ(field(a, "a", "I")->slot, 0);
    EXPECT_EQ(field(a, "b", "J")->slot, 1);
    EXPECT_TRUE(field(a, "b", "J")->flags & FIELD_WIDE);
    EXPECT_EQ(field(a, "c", "Ljava/lang/Object;")->slot, 3);
    EXPECT_EQ(a->instanceSlots, 4);
    ASSERT_NE(a->referenceMap, nullptr);
    // The map gives each slot one bit, slot 0 being the highest bit (0x80), so the reference in
    // slot 3 gives 0x10.
    EXPECT_EQ(a->referenceMap[0], 0x10);
    // The map is one zero-padded 4-byte word.
    EXPECT_EQ(a->referenceMap[1] | a->referenceMap[2] | a->referenceMap[3], 0);

    RuntimeClass* b = defineB();
    ASSERT_NE(b, nullptr);
    RuntimeClass* owner = nullptr;
    const RuntimeField* d = findField(b, "d", "Ljava/lang/Object;", false, &owner);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(owner, b);
    // B's own fields follow the 4 slots inherited from A.
    EXPECT_EQ(d->slot, 4);
    EXPECT_EQ(b->instanceSlots, 5);
    // 0x18 sets the bits of slot 3 (A's c) and slot 4 (B's d).
    EXPECT_EQ(b->referenceMap[0], 0x18);
    // Superclass fields are found through the subclass only when asked for.
    EXPECT_EQ(findField(b, "c", "Ljava/lang/Object;", false, nullptr), nullptr);
    EXPECT_EQ(findField(b, "c", "Ljava/lang/Object;", true, &owner)->slot, 3);
    EXPECT_EQ(owner, a);
    EXPECT_EQ(b->superclass(), a);
    // B's ancestors are Object and A, with the root class at index 0.
    EXPECT_EQ(b->ancestorCount, 2);
    EXPECT_EQ(b->ancestors[0]->name, "java/lang/Object");
}

TEST_F(LayoutTest, MapSpansSeveralBytesAndSkipsStaticsAndWideFields) {
    ClassFileBuilder c("t/C");
    // Slots: 0 ref, 1-2 long, 3 int, 4..9 refs, static fields take no slot.
    c.field(0, "r0", "[I");
    c.field(STATIC, "s", "Ljava/lang/Object;");
    c.field(0, "l", "D");
    c.field(0, "i", "I");
    for (char n = 'a'; n <= 'f'; ++n) c.field(0, std::string("o") + n, "Ljava/lang/String;");
    RuntimeClass* cls = define(c);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->instanceSlots, 10);
    // 0x8F is 1000 1111: slot 0 and slots 4 to 7; the static s and the double's two slots set no
    // bits.
    EXPECT_EQ(cls->referenceMap[0], 0x8F);   // slots 0, 4, 5, 6, 7
    EXPECT_EQ(cls->referenceMap[1], 0xC0);   // slots 8, 9
    const RuntimeField* s = findField(cls, "s", "Ljava/lang/Object;", false, nullptr);
    ASSERT_NE(s->staticStorage, nullptr);
    EXPECT_EQ(s->staticStorage[0], 0u);
    // s is a reference-typed static without a ConstantValue, and the flag stays clear; the long
    // constant in the next test shows a constant setting it.
    EXPECT_FALSE(s->flags & FIELD_REFERENCE_OR_CONSTANT);
}

TEST_F(LayoutTest, StaticConstantsAreStoredLowWordFirst) {
    ClassFileBuilder k("t/K");
    k.field(STATIC | FINAL, "big", "J", k.longValue(4294967298LL));
    k.field(STATIC | FINAL, "answer", "I", k.integer(-42));
    k.field(STATIC | FINAL, "half", "D", k.doubleValue(0.5));
    k.field(STATIC | FINAL, "text", "Ljava/lang/String;", k.string("hello"));
    RuntimeClass* cls = define(k);
    ASSERT_NE(cls, nullptr);
    const RuntimeField* big = findField(cls, "big", "J", false, nullptr);
    EXPECT_TRUE(big->flags & FIELD_REFERENCE_OR_CONSTANT);
    // 4294967298 is 2^32 + 2, so the low word 2 is stored first and the high word 1 second.
    EXPECT_EQ(big->staticStorage[0], 2u);
    EXPECT_EQ(big->staticStorage[1], 1u);
    EXPECT_EQ(static_cast<int32_t>(findField(cls, "answer", "I", false, nullptr)->staticStorage[0]), -42);
    EXPECT_EQ(loadDouble(findField(cls, "half", "D", false, nullptr)->staticStorage), 0.5);
    Slot text = findField(cls, "text", "Ljava/lang/String;", false, nullptr)->staticStorage[0];
    ASSERT_NE(text, 0u);
    // The String constant is already a String object in static storage, not an index.
    EXPECT_EQ(stringToUtf8(text), "hello");
}

TEST_F(LayoutTest, PrivateAndConstructorRecordsMoveBehindVirtualMethods) {
    ClassFileBuilder a("t/A");
    a.method(PRIVATE, "p", "()V");
    a.method(PUBLIC, "m", "()V");
    a.method(PUBLIC, "<init>", "()V");
    RuntimeClass* cls = define(a);
    ASSERT_NE(cls, nullptr);
    // The records p, m, <init> become m, <init>, p: p swaps with the last record <init>, then
    // <init>, now first, swaps with m, the last one not yet swapped.
    EXPECT_EQ(ownMethodNames(cls), (std::vector<std::string>{"m", "<init>", "p"}));
    // Only m is virtual; the private method and the constructor give no new entry.
    EXPECT_EQ(cls->newVirtualCount, 1);
}

TEST_F(LayoutTest, OverridesReuseInheritedEntriesAndFollowNewMethods) {
    RuntimeClass* object = findClass("java/lang/Object");
    ClassFileBuilder a("t/A");
    a.method(PRIVATE, "p", "()V");
    a.method(PUBLIC, "m", "()V");
    a.method(PUBLIC, "<init>", "()V");
    RuntimeClass* ca = define(a);
    ClassFileBuilder b("t/B", "t/A");
    b.method(PUBLIC, "m", "()V");
    b.method(PUBLIC, "n", "()V");
    b.method(PUBLIC, "toString", "()Ljava/lang/String;");
    RuntimeClass* cb = define(b);
    ASSERT_NE(cb, nullptr);

    // Object's <init> is not virtual; its other four methods are.
    EXPECT_EQ(object->newVirtualCount, 4);
    // A inherits Object's four virtual methods, and B inherits those plus A's m, which makes 5.
    EXPECT_EQ(ca->inheritedCount, 4);
    EXPECT_EQ(cb->inheritedCount, 5);
    EXPECT_EQ(cb->newVirtualCount, 1);
    // m and toString override inherited entries, so they swap behind n, the only new virtual: m
    // swaps with toString, then toString swaps with n.
    EXPECT_EQ(ownMethodNames(cb), (std::vector<std::string>{"n", "toString", "m"}));

    // The Inherited scope gives m's number in the method table, and methodByNumber maps that
    // number back to cb's third record.
    int m = findMethodNumber(cb, "m", "()V", MethodScope::Inherited);
    ASSERT_GE(m, 0);
    MethodRef viaTable = methodByNumber(cb, m);
    EXPECT_EQ(viaTable.owner, cb);
    EXPECT_EQ(viaTable.method, &cb->methods[2]);
    // The same number in A still names A's own m: subclass tables are copies.
    EXPECT_EQ(methodByNumber(ca, m).owner, ca);

    MethodRef toString = lookupMethod(cb, "toString", "()Ljava/lang/String;", true);
    EXPECT_EQ(toString.owner, cb);
    MethodRef hashCode = lookupMethod(cb, "hashCode", "()I", true);
    EXPECT_EQ(hashCode.owner, object);
    // With false only the class's own records are searched, and B does not declare hashCode.
    EXPECT_EQ(lookupMethod(cb, "hashCode", "()I", false).method, nullptr);
    // A descriptor that stops at ")" matches any return type.
    EXPECT_EQ(lookupMethod(cb, "toString", "()", true).owner, cb);
    EXPECT_EQ(lookupMethod(cb, "p", "()V", true).method, nullptr);   // private methods are not inherited
    // A number at or past inheritedCount + methodCount finds no method.
    EXPECT_EQ(methodByNumber(cb, cb->inheritedCount + cb->methodCount).method, nullptr);
}

TEST_F(LayoutTest, InterfaceMethodsAreFoundThroughTheInterfacesList) {
    ClassFileBuilder i("t/I", "java/lang/Object", 0x0601);
    i.method(0x0401, "run", "()V");
    ClassFileBuilder j("t/J", "java/lang/Object", 0x0601);
    j.addInterface("t/I");
    ASSERT_NE(define(i), nullptr);
    ASSERT_NE(define(j), nullptr);
    // Impl declares no run, so the lookup has to reach t/I through t/J's list of interfaces.
    ClassFileBuilder c("t/Impl", "java/lang/Object", 0x0421);
    c.addInterface("t/J");
    RuntimeClass* impl = define(c);
    ASSERT_NE(impl, nullptr);
    MethodRef run = lookupMethod(impl, "run", "()V", true);
    ASSERT_NE(run.method, nullptr);
    EXPECT_EQ(run.owner->name, "t/I");
}

TEST_F(LayoutTest, FinalizerKindComesFromOwnOrInheritedFinalize) {
    ClassFileBuilder plain("t/Plain");
    ClassFileBuilder fin("t/Fin");
    // A protected finalize; 0x0004 is the protected flag.
    fin.method(0x0004, "finalize", "()V");
    ClassFileBuilder sub("t/FinSub", "t/Fin");
    RuntimeClass* p = define(plain);
    RuntimeClass* f = define(fin);
    RuntimeClass* s = define(sub);
    ASSERT_TRUE(p && f && s);
    EXPECT_FALSE(findClass("java/lang/Object")->vmFlags & VMFLAG_FINALIZER);
    EXPECT_FALSE(p->vmFlags & VMFLAG_FINALIZER);
    EXPECT_TRUE(f->vmFlags & VMFLAG_FINALIZER);
    // FinSub declares nothing, yet it carries the flag from its superclass.
    EXPECT_TRUE(s->vmFlags & VMFLAG_FINALIZER);
    EXPECT_TRUE(findClass("java/lang/ClassFormatError")->vmFlags & VMFLAG_THROWABLE);
    EXPECT_TRUE(findClass("java/lang/String")->isSystem());
    EXPECT_FALSE(p->isSystem());
}

}  // namespace
}  // namespace kiv::testing
