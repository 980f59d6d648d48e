// kivpack list IMAGE and kivpack extract IMAGE [ENTRY...] [-C DIR].
#include <cstdio>
#include <optional>

#include "classpath/wrapper_image.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "tools/kivpack/kivpack.h"

namespace kiv::kivpack {

namespace {

// The whole image file with a validated header.
struct LoadedImage {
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
    image.view = ImageView(image.bytes.data(), image.bytes.size());
    if (!image.view.valid()) {
        *error = "not a wrapper image: " + path;
        return std::nullopt;
    }
    return image;
}

// Every entry in index order; fails on the first malformed one.
bool allEntries(const LoadedImage& image, const std::string& path, std::vector<ImageEntryView>* entries,
                std::string* error) {
    for (uint32_t i = 0; i < image.view.entryCount(); ++i) {
        auto entry = image.view.entry(i);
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
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::vector<std::string> parts;
    if (!splitRelativePath(std::string(name), &parts)) return false;
    std::string rebuilt;
    for (const std::string& part : parts) rebuilt += (rebuilt.empty() ? "" : "/") + part;
    return rebuilt == name;
}

}  // namespace

int listCommand(const Arguments& args) {
    if (args.size() != 1) return fail("list: expected exactly one IMAGE");
    std::string error;
    auto image = loadImage(args[0], &error);
    if (!image) return fail("list: " + error);
    std::vector<ImageEntryView> entries;
    if (!allEntries(*image, args[0], &entries, &error)) return fail("list: " + error);
    for (const ImageEntryView& entry : entries) {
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
    if (wanted.empty()) {
        if (!allEntries(*image, imagePath, &entries, &error)) return fail("extract: " + error);
    } else {
        for (const std::string& name : wanted) {
            auto entry = image->view.find(name);
            if (!entry) return fail("extract: no entry " + name + " in " + imagePath);
            entries.push_back(*entry);
        }
    }
    // Check every name before writing anything.
    for (const ImageEntryView& entry : entries) {
        if (!safeOutputName(entry.name)) return fail("extract: unsafe entry name: " + std::string(entry.name));
    }
    for (const ImageEntryView& entry : entries) {
        std::string target = platform::joinPath(directory, entry.name);
        if (!platform::createDirectories(platform::directoryOf(target), &error)) return fail("extract: " + error);
        if (!platform::writeFileAtomically(target, entry.data, entry.length, false, &error))
            return fail("extract: " + error);
    }
    return 0;
}

}  // namespace kiv::kivpack
