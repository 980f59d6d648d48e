// java/lang/runtime/SwitchBootstraps.typeSwitch and enumSwitch (pattern
// switch, Java 21): the labels are read once when the site is linked; each
// execution answers the index of the first label at or after the restart
// index that matches the selector, -1 for null and the label count when none
// matches. Class labels match by instanceof, String labels by equal text
// (for enumSwitch: the constant's name), Integer labels an Integer, Short,
// Byte or Character of that value.
#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "engine/call_site.h"
#include "engine/exceptions.h"
#include "engine/interpreter_internal.h"
#include "memory/objects.h"
#include "memory/strings.h"

namespace kiv {
namespace {

bool sameText(ObjectHandle string, const std::u16string& text) {
    if (!string || isArray(string) || classOf(string) != stringClass()) return false;
    uint32_t length = stringLength(string);
    if (length != text.size()) return false;
    const uint16_t* chars = stringChars(string);
    for (uint32_t i = 0; i < length; ++i)
        if (chars[i] != text[i]) return false;
    return true;
}

// The int a boxed Integer, Short, Byte or Character holds; false for anything else.
bool integralValue(ObjectHandle object, int32_t* value) {
    RuntimeClass* cls = classOf(object);
    if (!cls) return false;
    std::string_view name = cls->name;
    if (name != "java/lang/Integer" && name != "java/lang/Short" && name != "java/lang/Byte" &&
        name != "java/lang/Character")
        return false;
    Slot raw = objectSlots(storageOf(object))[0];
    *value = name == "java/lang/Character" ? static_cast<int32_t>(raw & 0xFFFF) : static_cast<int32_t>(raw);
    return true;
}

ObjectHandle enumName(ObjectHandle object) {
    RuntimeClass* enumBase = findClass("java/lang/Enum");
    RuntimeClass* cls = classOf(object);
    if (!enumBase || !cls || !isAssignable(cls, enumBase)) return 0;
    RuntimeClass* owner = nullptr;
    RuntimeField* field = findField(enumBase, "name", "Ljava/lang/String;", false, &owner);
    return field && !(field->flags & ACC_STATIC) ? objectSlots(storageOf(object))[field->slot] : 0;
}

bool labelMatches(const SwitchLabel& label, ObjectHandle target) {
    switch (label.kind) {
    case SwitchLabel::CLASS: {
        if (label.arrayConstant) return castPasses(label.owner, label.arrayConstant, target);
        RuntimeClass* cls = classOf(target);
        return label.cls && cls && isAssignable(cls, label.cls);
    }
    case SwitchLabel::STRING: return sameText(target, label.text);
    case SwitchLabel::ENUM_NAME: return sameText(enumName(target), label.text);
    case SwitchLabel::INTEGER: {
        int32_t value = 0;
        return integralValue(target, &value) && value == label.value;
    }
    }
    return false;
}

}  // namespace

bool linkSwitch(const SiteContext& site, CallSite* out) {
    size_t open = site.descriptor.find(')');
    if (open == std::string_view::npos) return bootstrapFailed(site, "malformed call site type");
    // (selector, restart index)I with a reference selector.
    std::string_view d = site.descriptor;
    if (d.size() < 6 || d[1] == ')' || (d[1] != 'L' && d[1] != '[') || d.substr(open) != ")I" || d[open - 1] != 'I')
        return bootstrapFailed(site, "the call site type is not (selector, int)int");
    bool enumSwitch = site.bootstrap.name == "enumSwitch";
    for (uint16_t index : site.bootstrap.arguments) {
        SwitchLabel label;
        uint8_t tag = constantTagOf(site.cls, index);
        // Prepared classes name classes by plain texts.
        bool preparedClass = (site.cls->flags & CLASS_PREPARED) && tag == CONSTANT_Utf8;
        if (tag == CONSTANT_Class || preparedClass) {
            label.kind = SwitchLabel::CLASS;
            bool found = true;
            std::string_view name = preparedClass ? utf8Constant(site.cls, index, &found)
                                                  : classConstantName(site.cls, index);
            if (!name.empty() && name[0] == '[') {
                label.owner = site.cls;
                label.arrayConstant = index;
            } else {
                label.cls = name.empty() ? nullptr : findClassFor(name, site.cls);
                if (!label.cls && PendingException) return false;
            }
        } else if (tag == CONSTANT_String) {
            label.kind = enumSwitch ? SwitchLabel::ENUM_NAME : SwitchLabel::STRING;
            stringArgument(site.cls, index, &label.text);
        } else if (tag == CONSTANT_Integer && !enumSwitch) {
            label.kind = SwitchLabel::INTEGER;
            label.value = static_cast<int32_t>(resolveConstant(site.cls, index));
        } else {
            return bootstrapFailed(site, "a switch label is neither a class, a string nor an integer");
        }
        out->labels.push_back(std::move(label));
    }
    out->kind = SITE_TYPE_SWITCH;
    out->slots = 2;
    return true;
}

int32_t switchIndex(const CallSite& site, ObjectHandle target, int32_t restart) {
    if (!target) return -1;
    int32_t count = static_cast<int32_t>(site.labels.size());
    for (int32_t i = restart < 0 ? 0 : restart; i < count; ++i)
        if (labelMatches(site.labels[static_cast<size_t>(i)], target)) return i;
    return count;
}

}  // namespace kiv
