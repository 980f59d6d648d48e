// A minimal, bounds-checked walk over a class file's constant pool: only far
// enough to read the this_class name.
#include "startup/class_file_name.h"

#include <vector>

#include "platform/paths.h"

namespace kiv {

namespace {

// Sequential big-endian reader over a byte range; every read checks the remaining length first and
// leaves the position unchanged on failure.
class Reader {
public:
    Reader(const uint8_t* bytes, size_t length) : bytes_(bytes), length_(length) {}
    // Compares against the remaining length rather than adding n to the position, so a very large
    // n cannot wrap; at_ never passes length_, so the subtraction cannot wrap either.
    bool has(size_t n) const { return n <= length_ - at_; }
    bool u1(uint8_t* v) { if (!has(1)) return false; *v = bytes_[at_++]; return true; }
    bool u2(uint16_t* v) {
        if (!has(2)) return false;
        *v = static_cast<uint16_t>(bytes_[at_] << 8 | bytes_[at_ + 1]);
        at_ += 2;
        return true;
    }
    bool skip(size_t n) { if (!has(n)) return false; at_ += n; return true; }
    size_t position() const { return at_; }
    const uint8_t* at(size_t position) const { return bytes_ + position; }

private:
    const uint8_t* bytes_;
    size_t length_;
    size_t at_ = 0;
};

// Bytes that follow the tag of each constant kind (Utf8 is read separately).
int constantBodySize(uint8_t tag) {
    // An unknown tag gives -1, which ends the walk, because the size of its body cannot be known.
    switch (tag) {
    case 7: case 8: case 16: case 19: case 20: return 2;   // Class, String, MethodType, Module, Package
    case 15: return 3;                                      // MethodHandle
    case 3: case 4: case 9: case 10: case 11: case 12: case 17: case 18: return 4;
    case 5: case 6: return 8;                               // Long, Double
    default: return -1;
    }
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::optional<std::string> classNameOfClassFile(const uint8_t* bytes, size_t length) {
    Reader r(bytes, length);
    uint16_t magicHigh = 0, magicLow = 0, count = 0;
    // A class file starts with the four-byte magic; the next four bytes, skipped below, are the
    // minor and major version, followed by the constant pool count. Entries are numbered 1 to
    // count - 1.
    if (!r.u2(&magicHigh) || !r.u2(&magicLow) || magicHigh != 0xCAFE || magicLow != 0xBABE) return {};
    if (!r.skip(4) || !r.u2(&count)) return {};

    // Position of each entry's tag, so the name can be found after the walk.
    std::vector<size_t> entryAt(count, 0);
    // Slot 0 and the second slot of each Long or Double keep entryAt 0. The first tag sits at byte
    // 10, so 0 never marks a real entry, and the checks below use it to reject such indexes.
    for (uint16_t k = 1; k < count; ++k) {
        entryAt[k] = r.position();
        uint8_t tag = 0;
        if (!r.u1(&tag)) return {};
        if (tag == 1) {
            uint16_t size = 0;
            if (!r.u2(&size) || !r.skip(size)) return {};
            continue;
        }
        int body = constantBodySize(tag);
        if (body < 0 || !r.skip(static_cast<size_t>(body))) return {};
        if (tag == 5 || tag == 6) ++k;   // takes two entries
    }
    uint16_t access = 0, thisClass = 0;
    if (!r.u2(&access) || !r.u2(&thisClass)) return {};
    // With a count of 0 or 1, every index fails here. Example: with count 5 and a Long at entry 3,
    // entryAt[4] stays 0, so a this_class of 4 is rejected.
    if (thisClass == 0 || thisClass >= count || entryAt[thisClass] == 0) return {};

    const uint8_t* classEntry = r.at(entryAt[thisClass]);
    // The walk already skipped this entry's tag and two-byte body within bounds, so reading them
    // needs no further check.
    if (classEntry[0] != 7) return {};
    uint16_t nameIndex = static_cast<uint16_t>(classEntry[1] << 8 | classEntry[2]);
    if (nameIndex == 0 || nameIndex >= count || entryAt[nameIndex] == 0) return {};
    const uint8_t* utf = r.at(entryAt[nameIndex]);
    if (utf[0] != 1) return {};
    uint16_t size = static_cast<uint16_t>(utf[1] << 8 | utf[2]);
    // An empty name counts as no name.
    if (size == 0) return {};
    return std::string(reinterpret_cast<const char*>(utf + 3), size);
}

// Example: if the directory of the file is "/home/a/classes/com/x" and the class is "com/x/Main",
// the package "com/x" matches the directory from index 16. The separator at 15 is checked, and the
// result is "/home/a/classes".
std::optional<std::string> classRootOf(std::string_view filePath, std::string_view className) {
    std::string directory = platform::directoryOf(filePath);
    size_t packageEnd = className.rfind('/');
    if (packageEnd == std::string_view::npos) return directory.empty() ? std::string(".") : directory;

    std::string_view package = className.substr(0, packageEnd);
    if (directory.size() < package.size()) return {};
    size_t start = directory.size() - package.size();
    for (size_t k = 0; k < package.size(); ++k) {
        char want = package[k], have = directory[start + k];
        bool same = want == '/' ? isSeparator(have) : lowerAscii(want) == lowerAscii(have);
        if (!same) return {};
    }
    // The package directory is the whole directory: the root is the working directory.
    if (start == 0) return std::string(".");
    // The package path must start right after a separator, so the directory "/a/xcom/x" does not
    // match the package "com/x".
    if (!isSeparator(directory[start - 1])) return {};
    if (start == 1) return std::string(directory.substr(0, 1));   // the file system root
    return directory.substr(0, start - 1);
}

std::string applicationDirectoryOfRoot(std::string_view root) {
    std::string last = platform::baseNameOf(root);
    bool isClasses = last.size() == 7;
    // Compared case-insensitively with "classes": "/p/Classes" gives the parent "/p", while
    // "/p/lib" stays "/p/lib".
    for (size_t k = 0; isClasses && k < 7; ++k) isClasses = lowerAscii(last[k]) == "classes"[k];
    if (!isClasses) return std::string(root);
    std::string parent = platform::directoryOf(root);
    return parent.empty() ? std::string(".") : parent;
}

}  // namespace kiv
