// Natives of kiv/io/File. The path comes from the object's first field,
// `name`, a kiv/util/CharArray (`data` char[], `length` int); a missing or
// malformed name counts as the empty path, which names nothing.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "engine/wrapper.h"
#include "io/delete_on_exit.h"
#include "io/platform_file.h"
#include "memory/objects.h"
#include "natives/io/path_text.h"
#include "platform/program_paths.h"

namespace kiv::natives {

namespace {

// Operation codes of fileFileLongOp as the Java side passes them; any code not listed here reaches
// its default case and returns 0.
constexpr int GETLENGTH_OP = 3;
constexpr int MOVE_OP = 4;
constexpr int CREATEDIR_OP = 5;
constexpr int DELETE_OP = 6;
constexpr int DELETEONEXIT_OP = 7;
constexpr int CANWRITE_OP = 12;
constexpr int CREATENEW_OP = 13;
constexpr int ISHIDDEN_OP = 14;
constexpr int GETFLAGSPERMISSION_OP = 15;
constexpr int SETFLAGSPERMISSION_OP = 16;
constexpr int GETFLAGSPERMISSIONSUPPORTED_OP = 17;

// Info kinds that fileDoGetSetInfo answers; any other kind leaves the Wrapper untouched.
constexpr int INFO_FLAGS = 7;
constexpr int INFO_TEMPORARY_DIRECTORY = 5;
constexpr int INFO_ROOT_LIST = 2;
constexpr int INFO_SYSTEM_TYPE = 18;
constexpr int INFO_VOLUME_LIST = 22;
constexpr int INFO_CURRENT_DIRECTORY = 25;

// The path in the File object's CharArray, checked against the array's bounds.
PlatformFile fileOf(ObjectHandle file) {
    // A null File, or one without a class, yields the empty path instead of failing, so every
    // caller works on some PlatformFile.
    uint8_t* storage = storageOf(file);
    RuntimeClass* cls = classOf(file);
    if (!storage || !cls) return PlatformFile(std::string());
    // Slot 0 must hold an ordinary object, the CharArray; a null or an array there yields the
    // empty path.
    ObjectHandle name = objectSlots(storage)[0];
    if (!storageOf(name) || isArray(name)) return PlatformFile(std::string());
    ObjectHandle data = readField(name, "data");
    // Only the first length chars form the path, e.g. data of 10 chars with length 4 gives a
    // 4-char path; a negative length or one past the array's end yields the empty path.
    int32_t length = static_cast<int32_t>(readField(name, "length"));
    if (!storageOf(data) || !isArray(data) || arrayElementType(data) != ELEM_CHAR || length < 0 ||
        static_cast<uint32_t>(length) > arrayLength(data))
        return PlatformFile(std::string());
    // The chars are UTF-16 units, so a surrogate pair becomes one 4-byte UTF-8 sequence and a lone
    // surrogate becomes U+FFFD.
    return PlatformFile(utf8Of(reinterpret_cast<const uint16_t*>(arrayElements(data)), static_cast<size_t>(length)));
}

// Stores text into a CharArray: a new char[] of exactly its length.
bool storeInCharArray(ObjectHandle out, const std::vector<uint16_t>& chars) {
    if (!storageOf(out)) return false;
    // Keeps out reachable while newArray allocates the char[].
    RootScope keep(out);
    ObjectHandle data = newArray(static_cast<int32_t>(chars.size()), ELEM_CHAR);
    if (!data) return false;
    std::copy(chars.begin(), chars.end(), reinterpret_cast<uint16_t*>(arrayElements(data)));
    // Returns true only when both fields were written.
    return writeField(out, "data", data) && writeField(out, "length", static_cast<Slot>(chars.size()));
}

}  // namespace

// Only the exists and directory bits reach Java; read-only and hidden are masked off here and
// answered by the CANWRITE and ISHIDDEN ops instead.
Slot fileGetBitFlags(Slot* args) {
    int bits = fileOf(argObject(args, 0)).getInfoBits();
    return static_cast<Slot>(bits & (FILE_EXISTS | FILE_DIRECTORY));
}

Slot fileGetFullPath(Slot* args) {
    std::string path = fileOf(argObject(args, 0)).path();
    std::vector<uint16_t> chars;
    appendUtf16(chars, path);
    // newString's result is returned unchanged, null included.
    return newString(static_cast<int32_t>(chars.size()), chars.data());
}

// The long takes two argument slots, so the string is at index 4; for the permission ops it
// carries two ints, e.g. 0x0000000300000005 gives high 3 and low 5.
Slot fileFileLongOp(Slot* args) {
    PlatformFile file = fileOf(argObject(args, 0));
    int op = argInt(args, 1);
    int64_t value = argLong(args, 2);
    ObjectHandle text = argObject(args, 4);
    auto low = static_cast<int32_t>(value & 0xFFFFFFFF);
    auto high = static_cast<int32_t>(value >> 32);
    int64_t result = 0;
    switch (op) {
    case GETLENGTH_OP:
        result = file.getLength();
        break;
    case MOVE_OP:
        // A null target string gives 0 instead of renaming to an empty path.
        result = storageOf(text) && file.renameTo(PlatformFile(stringText(text)));
        break;
    case CREATEDIR_OP:
        result = file.makeDirectory();
        break;
    case DELETE_OP:
        result = file.remove();
        break;
    case CANWRITE_OP: {
        int bits = file.getInfoBits();
        // Writable means the file exists and its read-only bit is clear; a missing file gives 0.
        result = (bits & FILE_EXISTS) && !(bits & FILE_READ_ONLY);
        break;
    }
    case CREATENEW_OP:
        result = file.createNew();
        break;
    case ISHIDDEN_OP:
        result = (file.getInfoBits() & FILE_HIDDEN) != 0;
        break;
    case GETFLAGSPERMISSION_OP:
        // The first argument of permissions is 0 for get, 1 for set and 2 for supported, following
        // the op names; set passes high before low.
        result = file.permissions(0, low, 0);
        break;
    case SETFLAGSPERMISSION_OP:
        result = file.permissions(1, high, low);
        break;
    case GETFLAGSPERMISSIONSUPPORTED_OP:
        result = file.permissions(2, low, 0);
        break;
    case DELETEONEXIT_OP:
        // Only records the path for removal later; the result stays 0.
        deleteOnExit(file.path());
        break;
    default:   // links and temporary files are not supported
        break;
    }
    return returnLong(result);
}

// Joins the names with '|' into one char sequence, e.g. a and bc give a|bc; an empty listing
// stores a zero-length char[]. A null out still returns 1, and 0 comes only when storing fails.
Slot fileDoList(Slot* args) {
    PlatformFile file = fileOf(argObject(args, 0));
    std::string mask = stringText(argObject(args, 1));
    int flags = argInt(args, 2);
    ObjectHandle out = argObject(args, 3);
    std::vector<uint16_t> joined;
    for (const std::string& name : file.list(mask, flags)) {
        if (!joined.empty()) joined.push_back('|');
        appendUtf16(joined, name);
    }
    if (!storageOf(out)) return 1;
    return storeInCharArray(out, joined) ? 1 : 0;
}

// The long time fills argument slots 1 and 2, so the flag is at 3. A set writes first and then
// reads back, so the returned time is what the file system kept; a failure of either step throws
// IOException.
Slot fileGetSetModified(Slot* args) {
    PlatformFile file = fileOf(argObject(args, 0));
    int64_t time = argLong(args, 1);
    bool get = argBool(args, 3);
    int64_t now = 0;
    if ((!get && !file.setModified(time)) || !file.getModified(&now)) {
        throwException("java/io/IOException", "Cannot get/set modified time.");
        return returnLong(0);
    }
    return returnLong(now);
}

// Results reach Java only through the Wrapper, typed 'L' for objects and 'I' for ints; the return
// value is 0 on every path.
Slot fileDoGetSetInfo(Slot* args) {
    int info = argInt(args, 1);
    ObjectHandle wrapper = argObject(args, 2);
    // Without a Wrapper nobody could see a result.
    if (!storageOf(wrapper)) return 0;
    auto storeString = [wrapper](const std::string& text) {
        std::vector<uint16_t> chars;
        appendUtf16(chars, text);
        // The wrapper stays rooted across newString; if the string cannot be made, nothing is
        // stored.
        RootScope keep(wrapper);
        Slot value = newString(static_cast<int32_t>(chars.size()), chars.data());
        if (value) slotsToWrapper(wrapper, 'L', &value);
    };
    auto storeInt = [wrapper](int32_t v) {
        Slot value = static_cast<Slot>(v);
        slotsToWrapper(wrapper, 'I', &value);
    };
    switch (info) {
    case INFO_ROOT_LIST:
    case INFO_VOLUME_LIST: {
        // One root on this host.
        RootScope keep(wrapper);
        const uint16_t slash = '/';
        ObjectHandle root = newString(1, &slash);
        if (!root) return 0;
        RootScope keepRoot(root);
        // The element class is taken from the new string itself, so no class lookup is needed.
        RuntimeClass* stringClass = classOf(root);
        ObjectHandle roots = newObjectArray(stringClass, 1);
        if (!roots) return 0;
        reinterpret_cast<Slot*>(arrayElements(roots))[0] = root;
        Slot value = roots;
        slotsToWrapper(wrapper, 'L', &value);
        break;
    }
    case INFO_TEMPORARY_DIRECTORY:
        // The first of these variables that is set wins, in this order; with none set the Wrapper
        // gets nothing.
        for (const char* name : {"temp", "TEMP", "Temp", "TMPDIR"}) {
            if (const char* dir = std::getenv(name)) {
                storeString(dir);
                break;
            }
        }
        break;
    case INFO_FLAGS:
        storeInt(0);
        break;
    case INFO_SYSTEM_TYPE:
        storeInt(1);
        break;
    case INFO_CURRENT_DIRECTORY:
        storeString(platform::currentDirectory());
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace kiv::natives
