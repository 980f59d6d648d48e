// PreparedClass records of version-2 images, written by the test writer from
// classes parsed out of class files and read back through findClass: both
// images with a ClassPool and images with a UtfPool must give classes that
// equal the originals in everything the engine and the collector read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "classload_fixture.h"
#include "classload/class_constants.h"
#include "classload/class_tables.h"
#include "classload/prepared_writer.h"
#include "classload/load_errors.h"
#include "classpath/class_pool.h"
#include "classpath/image_table.h"
#include "engine/exceptions.h"
#include "memory/objects.h"

namespace kiv::testing {
namespace {

// What a class looks like to the rest of the VM, in comparable form.
struct Shape {
    std::string name;
    // Counts copied straight from RuntimeClass; the defaulted == below makes a difference in any
    // one of them, such as instanceSlots, an unequal Shape.
    uint16_t access = 0, instanceSlots = 0, inherited = 0, newVirtual = 0, ancestors = 0, interfaces = 0;
    std::vector<uint8_t> map;
    std::vector<std::string> fields;    // name, descriptor, flags, instance slot, static value
    std::vector<std::string> methods;   // name, descriptor, flags, info, wide mask, code bytes, handlers
    // Entry n reads "owner.method" for method number n, with inherited numbers first.
    std::vector<std::string> table;     // owner and method of every method number
    std::string sourceFile;

    bool operator==(const Shape&) const = default;
};

// Lowercase two-digit hex of n bytes, e.g. {0x01, 0xAB} gives "01ab"; buf holds two digits and the
// terminator.
std::string hexOf(const uint8_t* p, size_t n) {
    std::string s;
    char buf[4];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", p[i]);
        s += buf;
    }
    return s;
}

// Builds the comparable view by reading the class only through accessors such as fieldName,
// methodByNumber and findClassAttribute. A class parsed from a class file and one read from a
// record can then be compared member by member even though their storage differs.
Shape shapeOf(RuntimeClass* cls) {
    Shape s;
    s.name = std::string(cls->name);
    // The top bit of the 16-bit flag word is left out of the comparison; fields and methods are
    // masked the same way.
    s.access = cls->flags & 0x7FFF;
    s.instanceSlots = cls->instanceSlots;
    s.inherited = cls->inheritedCount;
    s.newVirtual = cls->newVirtualCount;
    s.ancestors = cls->ancestorCount;
    s.interfaces = cls->interfaceCount;
    // ceil(instanceSlots / 8) bytes, e.g. 9 slots read 2 bytes.
    if (cls->instanceSlots) s.map.assign(cls->referenceMap, cls->referenceMap + (cls->instanceSlots + 7) / 8);
    for (uint16_t i = 0; i < cls->fieldCount; ++i) {
        const RuntimeField& f = cls->fields[i];
        std::string text = std::string(fieldName(&f, cls)) + " " + std::string(fieldDescriptor(&f, cls)) + " " +
                           std::to_string(f.flags & 0x7FFF);
        if (f.flags & ACC_STATIC) {
            Slot value = f.staticStorage[0];
            // Strings are compared by text: each load interns its own constant.
            if (fieldDescriptor(&f, cls) == "Ljava/lang/String;" && value) {
                text += " '" + stringToUtf8(value) + "'";
            } else {
                // Other statics compare by raw slot value; a wide one adds its second slot, so
                // LIMIT = 4294967298 gives "=2,1".
                text += " =" + std::to_string(value);
                if (f.flags & FIELD_WIDE) text += "," + std::to_string(f.staticStorage[1]);
            }
        } else {
            text += " @" + std::to_string(f.slot);
        }
        s.fields.push_back(text);
    }
    for (uint16_t i = 0; i < cls->methodCount; ++i) {
        const RuntimeMethod& m = cls->methods[i];
        std::string text = std::string(methodName(&m)) + std::string(methodDescriptor(&m)) + " " +
                           std::to_string(m.flags & 0x7FFF) + " " + std::to_string(m.info) + " " +
                           std::to_string(m.wideMask);
        // The eight bytes in front of the bytecode are dumped with it, the same span the writer
        // copies.
        if (m.flags & METHOD_HAS_CODE) text += " " + hexOf(m.code, 8 + m.codeLength());
        if (m.extras && m.extras->lineNumbers) {
            const uint8_t* lines = m.extras->lineNumbers;
            // Length is the big-endian entry count in the first two bytes plus four bytes per
            // entry, so one entry gives 6 bytes, e.g. "000100000007".
            text += " lines " + hexOf(lines, 2 + 4 * size_t(lines[0] << 8 | lines[1]));
        }
        if (m.extras) {
            for (uint16_t h = 0; h < m.extras->exceptionTableLength; ++h) {
                const ExceptionTableEntry& e = m.extras->exceptionTable[h];
                text += " [" + std::to_string(e.startPc) + "," + std::to_string(e.endPc) + "," +
                        std::to_string(e.handlerPc) + "," + std::string(constantName(e.catchType, cls)) + "]";
            }
        }
        s.methods.push_back(text);
    }
    // Method numbers run over the inherited entries first, then the class's own methods.
    for (int n = 0; n < cls->inheritedCount + cls->methodCount; ++n) {
        MethodRef ref = methodByNumber(cls, n);
        s.table.push_back(std::string(ref.owner->name) + "." + std::string(methodName(ref.method)));
    }
    uint32_t length = 0;
    // The SourceFile body is a big-endian constant-pool index naming the file.
    if (const uint8_t* sourceFile = findClassAttribute(cls, "SourceFile", &length)) {
        s.sourceFile = std::string(constantName(static_cast<uint16_t>(sourceFile[0] << 8 | sourceFile[1]), cls));
    }
    return s;
}

class PreparedClassTest : public ClassLoadTest, public ::testing::WithParamInterface<PreparedPoolKind> {
protected:
    // Classes are forgotten before the images are released, since the loaded classes were read
    // from image_'s registered bytes.
    void TearDown() override {
        forgetDefined();
        releaseAllImages();
        ClassLoadTest::TearDown();
    }

    // t/Shape (an interface), t/Base and t/Derived with fields of every kind,
    // constants, overrides, a handler and a class attribute.
    std::vector<const RuntimeClass*> defineFamily() {
        // t/Shape declares the abstract area that t/Derived implements and the interface lookup in
        // the test resolves.
        ClassFileBuilder shape("t/Shape", "java/lang/Object", 0x0601);
        shape.method(0x0401, "area", "()D");
        ClassFileBuilder base("t/Base", "java/lang/Object", 0x0421);
        base.addInterface("t/Shape");
        base.field(0x0002, "id", "I");
        base.field(0x0004, "size", "J");
        base.field(0x0001, "next", "Lt/Base;");
        // 4294967298 is 2^32 + 2, so its two halves differ (2 and 1) and a swapped word order
        // shows in the comparison.
        base.field(0x0019, "LIMIT", "J", base.longValue(4294967298LL));
        base.field(0x0019, "RATE", "F", base.floating(1.5f));
        base.field(0x0019, "NAME", "Ljava/lang/String;", base.string("base"));
        base.field(0x0009, "counter", "I");
        base.method(0x0001, "<init>", "()V");
        base.method(0x0001, "describe", "()Ljava/lang/String;");
        base.method(0x0102, "peer", "(JI)I");
        uint16_t catchType = base.classRef("java/lang/Throwable");
        base.method(0x0001, "guarded", "(D)V", {0x00, 0x00, 0xB1}, {{0, 2, 2, catchType}}, {{0, 7}});
        // The body is the big-endian two-byte index of the "Base.java" Utf8 constant.
        base.classAttribute("SourceFile", {static_cast<uint8_t>(base.utf8("Base.java") >> 8),
                                           static_cast<uint8_t>(base.utf8("Base.java"))});
        // t/Derived implements area, overrides describe and Object's toString and adds fresh, so
        // its method table mixes inherited and new numbers.
        ClassFileBuilder derived("t/Derived", "t/Base");
        derived.field(0x0001, "extra", "[Ljava/lang/Object;");
        derived.field(0x0001, "ratio", "D");
        derived.method(0x0001, "area", "()D");
        derived.method(0x0001, "describe", "()Ljava/lang/String;");
        derived.method(0x0001, "toString", "()Ljava/lang/String;");
        derived.method(0x0011, "fresh", "(IJLjava/lang/String;)J");
        std::vector<const RuntimeClass*> family;
        // The returned vector keeps this order, and the writer numbers ClassPool ids from it,
        // which makes t/Derived id 3.
        for (const ClassFileBuilder* b : {&shape, &base, &derived}) {
            RuntimeClass* cls = define(*b);
            EXPECT_NE(cls, nullptr) << b->name();
            family.push_back(cls);
        }
        return family;
    }

    // registerImage gets a pointer into these bytes, so they must outlive the registration.
    std::vector<uint8_t> image_;
};

TEST_P(PreparedClassTest, ClassesReadBackAsTheyWereWritten) {
    std::vector<const RuntimeClass*> family = defineFamily();
    std::vector<Shape> expected;
    for (const RuntimeClass* cls : family) expected.push_back(shapeOf(const_cast<RuntimeClass*>(cls)));

    // The originals hold what the comparison is about.
    ASSERT_EQ(expected[1].fields.size(), 7u);
    // fields[3] is LIMIT; 24601 is its masked flags, and "=2,1" are the low and high slots of 2^32
    // + 2.
    EXPECT_EQ(expected[1].fields[3], "LIMIT J 24601 =2,1");   // static final, wide, constant
    EXPECT_EQ(expected[1].sourceFile, "Base.java");
    EXPECT_EQ(expected[2].table[1], "t/Derived.toString");   // Object's toString, overridden
    // With one bit per instance slot, 0x18 marks slots 3 and 4 as references.
    EXPECT_EQ(expected[2].map, (std::vector<uint8_t>{0x18}));
    EXPECT_EQ(std::count_if(expected[1].methods.begin(), expected[1].methods.end(),
                            [](const std::string& m) { return m.find(" lines 000100000007") != std::string::npos; }),
              1);   // guarded's line table

    std::string error;
    auto image = writePreparedImage(family, GetParam(), {}, &error);
    ASSERT_TRUE(image) << error;
    image_ = std::move(*image);
    // The originals are forgotten so that findClass has to read the classes from the image instead
    // of finding them already defined.
    for (const RuntimeClass* cls : family) forgetClass(const_cast<RuntimeClass*>(cls));
    ASSERT_NE(registerImage(image_.data(), image_.size()), nullptr);
    ASSERT_TRUE(prepareClassPoolTables());
    EXPECT_EQ(installedClassPool() != nullptr, GetParam() == PreparedPoolKind::ClassPool);

    // Loading the subclass loads its superclass first; the interface loads on demand.
    RuntimeClass* derived = findClass("t/Derived");
    ASSERT_NE(derived, nullptr) << lastClassLoadFailure().message;
    track(derived);
    RuntimeClass* base = derived->superclass();
    track(base);
    RuntimeClass* shape = findClass("t/Shape");
    ASSERT_NE(shape, nullptr);
    track(shape);
    // t/Base was loaded as the superclass, so a direct lookup returns that same object rather than
    // a second copy.
    EXPECT_EQ(findClass("t/Base"), base);

    for (RuntimeClass* cls : {shape, base, derived}) EXPECT_TRUE(cls->flags & CLASS_PREPARED) << cls->name;
    EXPECT_EQ(shapeOf(shape), expected[0]);
    EXPECT_EQ(shapeOf(base), expected[1]);
    EXPECT_EQ(shapeOf(derived), expected[2]);

    // Constants resolve through the constant reference table.
    uint16_t rate = findField(base, "RATE", "F", false, nullptr)->constantIndex;
    // RATE was built with 1.5f, so the Float constant must come back unchanged.
    EXPECT_EQ(slotToFloat(resolveConstant(base, rate)), 1.5f);
    uint16_t name = findField(base, "NAME", "Ljava/lang/String;", false, nullptr)->constantIndex;
    EXPECT_EQ(stringToUtf8(resolveConstant(base, name)), "base");
    // Interface lookups follow the prepared interfaces list.
    EXPECT_EQ(lookupMethod(derived, "area", "()D", true).owner, derived);

    if (GetParam() == PreparedPoolKind::ClassPool) {
        const ClassPool* pool = installedClassPool();
        // Ids follow the family order from 1, so t/Derived, third, has id 3 and occupies
        // class-table slot 3.
        EXPECT_EQ(derived->vmFlags & VMFLAG_CLASS_ID_MASK, 3);
        EXPECT_EQ(classById(3), derived);
        EXPECT_EQ(pool->classes[3], reinterpret_cast<uintptr_t>(derived));
        // Statics live in the pool's cells and natives get its native cells.
        EXPECT_GE(findField(base, "LIMIT", "J", false, nullptr)->staticStorage, pool->staticCells);
        const RuntimeMethod* peer = lookupMethod(base, "peer", "(JI)I", false).method;
        // The writer numbers native cells in write order across the image, and the test expects
        // peer's to be cell 0.
        EXPECT_EQ(reinterpret_cast<uintptr_t*>(peer->nativeSlot), &pool->nativeCells[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPools, PreparedClassTest, ::testing::Values(PreparedPoolKind::ClassPool, PreparedPoolKind::UtfPool),
                         [](const ::testing::TestParamInfo<PreparedPoolKind>& param) {
                             return param.param == PreparedPoolKind::ClassPool ? "ClassPool" : "UtfPool";
                         });

// Corrupting prepared records must end in ClassFormatError as for class files.
class PreparedMalformedTest : public PreparedClassTest {};

TEST_F(PreparedMalformedTest, EveryTruncationAndByteFlipIsSurvived) {
    std::vector<const RuntimeClass*> family = defineFamily();
    std::string error;
    auto image = writePreparedImage(family, PreparedPoolKind::UtfPool, {}, &error);
    ASSERT_TRUE(image) << error;
    for (const RuntimeClass* cls : family) forgetClass(const_cast<RuntimeClass*>(cls));
    image_ = std::move(*image);
    ASSERT_NE(registerImage(image_.data(), image_.size()), nullptr);
    const ImageRecord* record = imageAt(imageCount() - 1);
    uint32_t length = 0;
    // 12 is the length of "t/Base.class".
    const uint8_t* base = findEntry(*record, "t/Base.class", 12, &length);
    ASSERT_NE(base, nullptr);
    // A copy of the record; every mutation below starts from these bytes.
    const std::vector<uint8_t> whole(base, base + length);
    // t/Base's superclass and interface come from the plain classes again.
    for (const RuntimeClass* cls : family) {
        if (cls->name != "t/Base") addToClassTable(const_cast<RuntimeClass*>(cls));
    }

    // Parses a mutated copy as t/Base against the registered UtfPool. The bytes go into keptBytes_
    // so they stay alive after the call, and a class that does parse is forgotten so the next copy
    // can be parsed under the same name.
    auto parseCopy = [&](std::vector<uint8_t> bytes) {
        keptBytes_.push_back(std::move(bytes));
        RuntimeClass* cls = parseClass("t/Base", 0, keptBytes_.back().data(), keptBytes_.back().size(), false,
                                       record->utfPool);
        if (cls) forgetClass(cls);
        return cls;
    };
    // The untouched record must parse, or the failures below would prove nothing.
    ASSERT_NE(parseCopy(whole), nullptr);
    for (size_t n = 0; n < whole.size(); ++n) {
        // Every prefix, from empty to one byte short, must fail and leave ClassFormatError
        // pending.
        EXPECT_EQ(parseCopy(std::vector<uint8_t>(whole.begin(), whole.begin() + n)), nullptr) << n;
        EXPECT_EQ(takePending().className, "java/lang/ClassFormatError") << n;
    }
    // A flipped byte may still give a class (a changed flag or code byte); it
    // must never read outside the record.
    for (size_t n = 0; n < whole.size(); ++n) {
        std::vector<uint8_t> flipped = whole;
        flipped[n] ^= 0xFF;
        parseCopy(std::move(flipped));
        // Clears whatever a flipped copy left pending, since some flips parse and others fail.
        PendingException = 0;
    }
    // Removes the plain classes that were added to the class table for this test.
    for (const RuntimeClass* cls : family) forgetClass(const_cast<RuntimeClass*>(cls));
}

}  // namespace
}  // namespace kiv::testing
