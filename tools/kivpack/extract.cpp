// kivpack list IMAGE and kivpack extract IMAGE [ENTRY...] [-C DIR].
// A version-2 image holds PreparedClass records and pool tables, which are
// not class files: list counts them, extract leaves them out and says so.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "classpath/class_pool.h"
#include "classpath/wrapper_image.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/kivpack/kivpack.h"

namespace kiv::kivpack {

namespace {

// The whole image file with a validated header.
struct LoadedImage {
    // Owns the file's bytes; view points into this vector's heap buffer, so the view stays usable
    // only while this buffer lives, which a move of the vector keeps but a copy does not.
    std::vector<uint8_t> bytes;
    ImageView view;
};

std::optional<LoadedImage> loadImage(const std::string& path, std::string* error) {
    auto bytes = platform::readWholeFile(path);
    if (!bytes) {
        *error = "cannot read image: " + path;
        return std::nullopt;
    }
    LoadedImage image{std::move(*bytes), {}};
    // The view is built only after the bytes sit in the struct, so it points at the struct's own
    // buffer and not at the moved-from optional.
    image.view = ImageView(image.bytes.data(), image.bytes.size());
    if (!image.view.valid()) {
        *error = "not a wrapper image: " + path;
        return std::nullopt;
    }
    // Returning moves the vector, and its heap buffer stays where it is, so view still points at
    // live bytes.
    return image;
}

// Every entry in index order; fails on the first malformed one.
bool allEntries(const LoadedImage& image, const std::string& path, std::vector<ImageEntryView>* entries,
                std::string* error) {
    for (uint32_t i = 0; i < image.view.entryCount(); ++i) {
        auto entry = image.view.entry(i);
        // On failure the entries already pushed stay in the caller's vector; callers stop at the
        // false and do not use them.
        if (!entry) {
            *error = "malformed entry " + std::to_string(i) + " in " + path;
            return false;
        }
        entries->push_back(*entry);
    }
    return true;
}

// An entry name becomes a path below the target directory only when it cannot
// escape it: no absolute names, no "..", no empty components.
bool safeOutputName(std::string_view name) {
    // The empty check is needed because an empty name splits into no parts and would rebuild to an
    // equal empty string.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::vector<std::string> parts;
    // A ".." component makes the split fail, so such a name is rejected here.
    if (!splitRelativePath(std::string(name), &parts)) return false;
    std::string rebuilt;
    for (const std::string& part : parts) rebuilt += (rebuilt.empty() ? "" : "/") + part;
    // The split drops empty and "." components, so any name it changed fails this comparison:
    // "a//b" rebuilds to "a/b" and "./a" to "a". Only names already in plain form pass.
    return rebuilt == name;
}

// The four leading bytes that mark an entry as a PreparedClass record; they are matched as raw
// bytes.
constexpr uint8_t kPreparedMagic[4] = {0x15, 0x70, 0x0D, 0x53};

bool isPreparedRecord(const ImageEntryView& entry) {
    // The length test comes first so that std::equal never reads past a shorter entry.
    return entry.length >= 4 && std::equal(kPreparedMagic, kPreparedMagic + 4, entry.data);
}

// The two pool tables that a version-2 image may hold, matched by exact name.
bool isPoolTable(std::string_view name) { return name == "_ClassPool_" || name == "_UtfPool_"; }

// "T texts in B bytes" of a UtfPool (its offset table gives both).
std::string utfPoolSummary(const uint8_t* pool, size_t length) {
    if (length < 4) return "damaged UtfPool";
    uint32_t first = readBigEndian32(pool);
    // The first big-endian offset is taken as the end of the offset table, so it must be a nonzero
    // multiple of 4 that lies inside the pool.
    if (first < 4 || first % 4 || first > length) return "damaged UtfPool";
    // For example, a first offset of 12 means three 4-byte offsets and so two texts.
    uint32_t texts = first / 4 - 1;
    return std::to_string(texts) + " texts in " + std::to_string(length) + " bytes";
}

// One line: the format version and, for version 2, what its pools hold.
std::string summaryLine(const LoadedImage& image, const std::vector<ImageEntryView>& entries) {
    std::string line = "version " + std::to_string(image.view.formatVersion()) + ", " +
                       std::to_string(entries.size()) + " entries";
    // Images that are not version 2 get only the version and the entry count.
    if (image.view.formatVersion() != 2) return line;
    size_t records = 0;
    // Records are counted by their magic bytes, not by their names.
    for (const ImageEntryView& entry : entries) records += isPreparedRecord(entry) ? 1 : 0;
    if (auto pool = image.view.find("_ClassPool_")) {
        // The four little-endian 32-bit header fields at offsets 0, 4, 8 and 12 need 16 bytes.
        if (pool->length < 16) return line + ", damaged class pool";
        const uint8_t* p = pool->data;
        // The fourth field plus 4 gives where the UtfPool starts inside the class pool; a field of
        // 100 puts it at 104.
        uint32_t utfOffset = readLittleEndian32(p + 12) + 4;
        line += ", class pool: " + std::to_string(readLittleEndian32(p)) + " classes, " +
                std::to_string(readLittleEndian32(p + 4)) + " native cells, " +
                std::to_string(readLittleEndian32(p + 8)) + " static cells, " +
                std::to_string(pool->length) + " bytes; UtfPool: " +
                (utfOffset <= pool->length ? utfPoolSummary(p + utfOffset, pool->length - utfOffset)
                                           : std::string("damaged UtfPool"));
    }
    if (auto utf = image.view.find("_UtfPool_")) {
        // The prepared-record count is printed only when a separate _UtfPool_ entry exists.
        line += ", " + std::to_string(records) + " prepared classes; UtfPool: " + utfPoolSummary(utf->data, utf->length);
    }
    return line;
}

}  // namespace

int listCommand(const Arguments& args) {
    if (args.size() != 1) return fail("list: expected exactly one IMAGE");
    std::string error;
    auto image = loadImage(args[0], &error);
    if (!image) return fail("list: " + error);
    std::vector<ImageEntryView> entries;
    if (!allEntries(*image, args[0], &entries, &error)) return fail("list: " + error);
    std::printf("%s\n", summaryLine(*image, entries).c_str());
    for (const ImageEntryView& entry : entries) {
        // fwrite with the view's size prints the name without needing a terminating NUL.
        std::fwrite(entry.name.data(), 1, entry.name.size(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}

int extractCommand(const Arguments& args) {
    std::string imagePath;
    std::string directory = ".";
    std::vector<std::string> wanted;
    for (size_t i = 0; i < args.size(); ++i) {
        // -C may come before or after IMAGE; the first other argument is the image and all later
        // ones are entry names.
        if (args[i] == "-C") {
            if (++i == args.size()) return fail("extract: -C needs a directory");
            directory = args[i];
        } else if (imagePath.empty()) {
            imagePath = args[i];
        } else {
            wanted.push_back(args[i]);
        }
    }
    if (imagePath.empty()) return fail("extract: missing IMAGE");

    std::string error;
    auto image = loadImage(imagePath, &error);
    if (!image) return fail("extract: " + error);
    std::vector<ImageEntryView> entries;
    size_t leftOut = 0;
    bool version2 = image->view.formatVersion() == 2;
    // With no names given, every entry is taken except the version-2 records and pool tables,
    // which are only counted.
    if (wanted.empty()) {
        std::vector<ImageEntryView> all;
        if (!allEntries(*image, imagePath, &all, &error)) return fail("extract: " + error);
        for (const ImageEntryView& entry : all) {
            if (version2 && (isPreparedRecord(entry) || isPoolTable(entry.name))) {
                ++leftOut;
                continue;
            }
            entries.push_back(entry);
        }
    } else {
        for (const std::string& name : wanted) {
            auto entry = image->view.find(name);
            if (!entry) return fail("extract: no entry " + name + " in " + imagePath);
            // A named record or pool table is an error, not a silent skip.
            if (version2 && (isPreparedRecord(*entry) || isPoolTable(entry->name)))
                return fail("extract: " + name + " is a prepared record, not a class file; " +
                            "take it from the class files the image was prepared from");
            entries.push_back(*entry);
        }
    }
    // Check every name before writing anything.
    for (const ImageEntryView& entry : entries) {
        // Because the names are checked first, one unsafe name stops extraction with no file
        // written.
        if (!safeOutputName(entry.name)) return fail("extract: unsafe entry name: " + std::string(entry.name));
    }
    for (const ImageEntryView& entry : entries) {
        std::string target = platform::joinPath(directory, entry.name);
        // The parent directories of nested names such as "a/b/C.class" are created for each entry
        // before it is written.
        if (!platform::createDirectories(platform::directoryOf(target), &error)) return fail("extract: " + error);
        if (!platform::writeFileAtomically(target, entry.data, entry.length, false, &error))
            return fail("extract: " + error);
    }
    // The notice goes to stderr, but the exit status stays 0.
    if (leftOut) {
        std::fprintf(stderr,
                     "kivpack: extract: %zu prepared records and pool tables left out: prepared records are not class files\n",
                     leftOut);
    }
    return 0;
}

}  // namespace kiv::kivpack
