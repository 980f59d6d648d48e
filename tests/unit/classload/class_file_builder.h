// Assembles class files in memory for class-loading tests: a constant pool
// with shared entries, fields, methods with code, and class attributes.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kiv::testing {

class ClassFileBuilder {
public:
    // `superName` empty gives super_class 0 (java/lang/Object itself).
    explicit ClassFileBuilder(std::string name, std::string superName = "java/lang/Object",
                              uint16_t accessFlags = 0x0021);

    uint16_t utf8(std::string_view text);
    uint16_t classRef(std::string_view name);
    uint16_t string(std::string_view text);
    uint16_t integer(int32_t value);
    uint16_t floating(float value);
    uint16_t longValue(int64_t value);
    uint16_t doubleValue(double value);
    uint16_t nameAndType(std::string_view name, std::string_view descriptor);
    uint16_t methodRef(std::string_view owner, std::string_view name, std::string_view descriptor);
    uint16_t fieldRef(std::string_view owner, std::string_view name, std::string_view descriptor);
    uint16_t interfaceMethodRef(std::string_view owner, std::string_view name, std::string_view descriptor);
    // The constants of invokedynamic: a MethodHandle of reference kind `kind`
    // to constant `reference`, a MethodType, and an InvokeDynamic naming
    // bootstrap method `bootstrap` (an index into the BootstrapMethods
    // attribute the test adds with classAttribute).
    uint16_t methodHandle(uint8_t kind, uint16_t reference);
    uint16_t methodType(std::string_view descriptor);
    uint16_t invokeDynamic(uint16_t bootstrap, std::string_view name, std::string_view descriptor);
    uint16_t dynamicConstant(uint16_t bootstrap, std::string_view name, std::string_view descriptor);
    void setMajorVersion(uint16_t major) { major_ = major; }

    void addInterface(std::string_view name);
    // A field; `constantIndex` non-zero adds a ConstantValue attribute.
    void field(uint16_t flags, std::string_view name, std::string_view descriptor, uint16_t constantIndex = 0);
    struct Handler {
        uint16_t start, end, handler, catchType;
    };
    // A method. Methods that are neither abstract nor native get a Code
    // attribute with `code` (a lone `return` when empty).
    void method(uint16_t flags, std::string_view name, std::string_view descriptor, std::vector<uint8_t> code = {},
                std::vector<Handler> handlers = {}, std::vector<std::pair<uint16_t, uint16_t>> lines = {});
    void classAttribute(std::string_view name, std::vector<uint8_t> body);
    // The StackMapTable body (frame count and frames) the next method's code gets.
    void stackMapForNextMethod(std::vector<uint8_t> body) { stackMap_ = std::move(body); }

    std::vector<uint8_t> build() const;
    const std::string& name() const { return name_; }

private:
    uint16_t add(std::vector<uint8_t> entry, int slots = 1);

    std::string name_;
    uint16_t accessFlags_;
    uint16_t major_ = 49;   // no stack maps: the verifier infers types
    uint16_t thisIndex_ = 0, superIndex_ = 0;
    std::vector<uint8_t> pool_;
    uint16_t poolCount_ = 1;
    std::map<std::vector<uint8_t>, uint16_t> known_;
    std::vector<uint16_t> interfaces_;
    std::vector<std::vector<uint8_t>> fields_, methods_, attributes_;
    std::vector<uint8_t> stackMap_;
};

// Big-endian appenders shared by the builders.
void putU16(std::vector<uint8_t>& out, uint32_t value);
void putU32(std::vector<uint8_t>& out, uint32_t value);

}  // namespace kiv::testing
