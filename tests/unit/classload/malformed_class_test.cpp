// Class bytes come from outside: truncated files, indexes out of range and
// constants of the wrong kind must end in ClassFormatError, never in a read
// outside the bytes. Every case parses an exactly-sized copy so that the
// address sanitizer sees any read past the end.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "classload_fixture.h"
#include "classload/class_lookup.h"
#include "classload/class_tables.h"

namespace kiv::testing {
namespace {

// A small class with every part the parser reads, laid out by hand so that
// the tests know where each number sits.
struct HandClass {
    std::vector<uint8_t> bytes;
    std::map<std::string, size_t> at;   // offsets of the numbers tests patch

    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint32_t v) { putU16(bytes, v); }
    void u32(uint32_t v) { putU32(bytes, v); }
    void mark(const std::string& name) { at[name] = bytes.size(); }
    void utf8(std::string_view s) {
        u8(1);
        mark("utf8len:" + std::string(s));
        u16(static_cast<uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }

    HandClass() {
        u32(0xCAFEBABE);
        u32(52);
        mark("count");
        u16(14);
        utf8("t/Bad");              // 1
        mark("class2");
        u8(7), u16(1);              // 2 Class t/Bad
        utf8("java/lang/Object");   // 3
        u8(7), u16(3);              // 4 Class java/lang/Object
        utf8("f");                  // 5
        utf8("I");                  // 6
        utf8("Code");               // 7
        utf8("ConstantValue");      // 8
        mark("tag9");
        u8(3), u32(7);              // 9 Integer 7
        utf8("m");                  // 10
        utf8("()V");                // 11
        utf8("t/Itf");              // 12
        u8(7), u16(12);             // 13 Class t/Itf
        u16(0x0021);
        mark("this");
        u16(2);
        mark("super");
        u16(4);
        u16(1);
        mark("interface");
        u16(13);
        u16(1);                     // one field: static final int f = 7
        u16(0x0018);
        mark("fieldName");
        u16(5);
        u16(6);
        u16(1);
        u16(8);
        u32(2);
        mark("constantValue");
        u16(9);
        u16(1);                     // one method: void m() { return; } with one handler
        u16(0x0001);
        u16(10);
        u16(11);
        u16(1);
        u16(7);
        mark("codeAttributeLength");
        u32(2 + 2 + 4 + 1 + 2 + 8 + 2);
        u16(1);
        u16(1);
        mark("codeLength");
        u32(1);
        u8(0xB1);
        u16(1);
        mark("handler");
        u16(0), u16(1), u16(0), u16(0);
        u16(0);
        u16(0);                     // no class attributes
    }
    void patch16(const std::string& name, uint32_t v) {
        bytes[at.at(name)] = static_cast<uint8_t>(v >> 8);
        bytes[at.at(name) + 1] = static_cast<uint8_t>(v);
    }
    void patch32(const std::string& name, uint32_t v) {
        patch16(name, v >> 16);
        bytes[at.at(name) + 2] = static_cast<uint8_t>(v >> 8);
        bytes[at.at(name) + 3] = static_cast<uint8_t>(v);
    }
};

class MalformedClassTest : public ClassLoadTest {
protected:
    // The interface the hand-made class implements.
    void SetUp() override {
        ClassLoadTest::SetUp();
        ClassFileBuilder itf("t/Itf", "java/lang/Object", 0x0601);
        ASSERT_NE(define(itf), nullptr);
    }

    // Parses the bytes and expects a ClassFormatError about t/Bad.
    void expectRefused(std::vector<uint8_t> bytes, const std::string& what) {
        RuntimeClass* cls = defineBytes("t/Bad", std::move(bytes));
        EXPECT_EQ(cls, nullptr) << what;
        Raised raised = takePending();
        EXPECT_EQ(raised.className, "java/lang/ClassFormatError") << what;
        EXPECT_EQ(raised.message.rfind("t/Bad - ", 0), 0u) << what << ": " << raised.message;
        EXPECT_EQ(searchClassTables("t/Bad"), nullptr) << what;
    }
};

TEST_F(MalformedClassTest, TheIntactClassLoads) {
    RuntimeClass* cls = defineBytes("t/Bad", HandClass().bytes);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(findField(cls, "f", "I", false, nullptr)->staticStorage[0], 7u);
    const RuntimeMethod* m = lookupMethod(cls, "m", "()V", false).method;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->codeLength(), 1u);
    EXPECT_EQ(m->bytecode()[0], 0xB1);
    ASSERT_NE(m->extras, nullptr);
    EXPECT_EQ(m->extras->exceptionTableLength, 1);
    EXPECT_EQ(m->extras->exceptionTable[0].endPc, 1);
    EXPECT_EQ(cls->interfaceCount, 1);
}

TEST_F(MalformedClassTest, EveryTruncationIsRefused) {
    const std::vector<uint8_t> whole = HandClass().bytes;
    for (size_t length = 0; length < whole.size(); ++length) {
        expectRefused(std::vector<uint8_t>(whole.begin(), whole.begin() + length),
                      "truncated to " + std::to_string(length));
    }
}

TEST_F(MalformedClassTest, TheOwnNameIsReadWithinTheBytesOnly) {
    // The name defineClass(null, ...) reads before parsing. Each cut is copied
    // to a block of exactly its length, so a read past it (a Utf8 tag whose
    // length bytes are cut off) shows under the address sanitizer.
    const std::vector<uint8_t> whole = HandClass().bytes;
    EXPECT_EQ(classFileName(whole.data(), whole.size()), "t/Bad");
    const size_t thisClassEnd = HandClass().at.at("this") + 2;
    for (size_t length = 0; length < thisClassEnd; ++length) {
        std::unique_ptr<uint8_t[]> cut(new uint8_t[length ? length : 1]);
        std::memcpy(cut.get(), whole.data(), length);
        EXPECT_EQ(classFileName(cut.get(), length), std::nullopt) << "truncated to " << length;
    }
}

TEST_F(MalformedClassTest, BadIndexesAndKindsAreRefused) {
    const std::pair<const char*, std::function<void(HandClass&)>> cases[] = {
        {"magic", [](HandClass& c) { c.bytes[0] = 0xCB; }},
        {"empty constant pool", [](HandClass& c) { c.patch16("count", 0); }},
        {"huge constant count", [](HandClass& c) { c.patch16("count", 0xFFFF); }},
        {"unknown tag", [](HandClass& c) { c.bytes[c.at["tag9"]] = 2; }},
        {"Utf8 longer than the file", [](HandClass& c) { c.patch16("utf8len:java/lang/Object", 0xFFFF); }},
        {"Class naming a Class", [](HandClass& c) { c.patch16("class2", 2); }},
        {"Class naming index 0", [](HandClass& c) { c.patch16("class2", 0); }},
        {"this_class is a Utf8", [](HandClass& c) { c.patch16("this", 1); }},
        {"this_class out of range", [](HandClass& c) { c.patch16("this", 0x4000); }},
        {"super_class out of range", [](HandClass& c) { c.patch16("super", 0xFFFF); }},
        {"super_class is an Integer", [](HandClass& c) { c.patch16("super", 9); }},
        {"interface index 0", [](HandClass& c) { c.patch16("interface", 0); }},
        {"field name is a Class", [](HandClass& c) { c.patch16("fieldName", 2); }},
        {"ConstantValue out of range", [](HandClass& c) { c.patch16("constantValue", 0xFFFF); }},
        {"attribute longer than the file", [](HandClass& c) { c.patch32("codeAttributeLength", 0xFFFFFFF0u); }},
        {"code longer than its attribute", [](HandClass& c) { c.patch32("codeLength", 0x7FFFFFFF); }},
        {"empty code", [](HandClass& c) { c.patch32("codeLength", 0); }},
        {"handler range beyond the code", [](HandClass& c) { c.patch16("handler", 1); }},
    };
    for (const auto& [what, mutate] : cases) {
        HandClass c;
        mutate(c);
        expectRefused(c.bytes, what);
    }
}

}  // namespace
}  // namespace kiv::testing

namespace kiv::testing {
namespace {

// Constant-pool text must be modified UTF-8, and field types must be types
// of at most 255 array dimensions.
TEST_F(MalformedClassTest, TextAndFieldTypesAreChecked) {
    struct Case {
        const char* what;
        std::string text;         // an extra Utf8 constant
        std::string fieldType;    // the descriptor of field g
        bool loads;
    } cases[] = {
        {"plain text", "abc", "I", true},
        {"two- and three-byte forms, encoded zero", "\xC3\xA9\xE2\x82\xAC\xC0\x80", "I", true},
        {"a zero byte", std::string("a\0b", 3), "I", false},
        {"byte 0xFC", "a\xFC", "I", false},
        {"four-byte form", "\xF0\x9F\x98\x80", "I", false},
        {"lead byte without its continuation", "\xE1\x80" "a", "I", false},
        {"lead byte at the end", "ab\xE1", "I", false},
        {"continuation without a lead", "\x80", "I", false},
        {"255 dimensions", "x", std::string(255, '[') + "I", true},
        {"256 dimensions", "x", std::string(256, '[') + "I", false},
        {"no such type", "x", "X", false},
        {"class type without its end", "x", "Ljava/lang/Object", false},
        {"two types", "x", "II", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        ClassFileBuilder builder("t/Text" + std::to_string(n++));
        builder.utf8(c.text);
        builder.field(0x0001, "g", c.fieldType);
        RuntimeClass* cls = define(builder);
        EXPECT_EQ(cls != nullptr, c.loads) << c.what;
        Raised raised = takePending();
        EXPECT_EQ(raised.className, c.loads ? "" : "java/lang/ClassFormatError") << c.what;
    }
}

}  // namespace
}  // namespace kiv::testing
