// Opening wrapper images: from files, from packaged resources, and by name
// through the search of the usual places.
#include <atomic>

#include "classpath/class_sources.h"
#include "classpath/image_table.h"
#include "platform/console.h"
#include "platform/paths.h"
#include "platform/program_paths.h"
#include "startup/launch_options.h"

namespace kiv {

namespace {

constexpr std::string_view kImageResourceType = "KivFile";

std::atomic<bool> gImageSourceAdded{false};

// The image file at `path`, or nullptr when it is missing or not an image.
const uint8_t* tryFile(const std::string& path, std::string* pathOut) {
    if (path.empty()) return nullptr;
    const uint8_t* base = openImageFile(path);
    if (base && pathOut) *pathOut = path;
    return base;
}

// The program's directory, falling back to the executable's own location
// while start-up has not filled it in yet.
std::string programDirectory() {
    const ProgramLocation& location = programLocation();
    if (!location.programDirectory.empty()) return location.programDirectory;
    std::string directory = platform::directoryOf(platform::programFilePath());
    return directory.empty() ? "/" : directory;
}

// The host's directory; without a host module it is the working directory.
std::string hostDirectory() {
    const ProgramLocation& location = programLocation();
    return location.hostDirectory.empty() ? platform::currentDirectory() : location.hostDirectory;
}

}  // namespace

const uint8_t* openImageFile(const std::string& path, platform::FileError* error) {
    platform::FileError failure;
    std::unique_ptr<platform::MappedFile> file = platform::mapFileReadOnly(path, &failure);
    if (!file) {
        if (error) *error = failure;
        return nullptr;
    }
    const uint8_t* data = file->data();
    size_t size = static_cast<size_t>(file->size());
    const uint8_t* base = registerImage(data, size, std::move(file));
    if (!base && error) *error = platform::FileError{0, "File could not be mapped"};
    return base;
}

const uint8_t* openImageResource(ResourceModule module, std::string_view name) {
    ModuleResourceRef resource = findResource(module, name, kImageResourceType);
    if (!resource) return nullptr;
    const uint8_t* data = resource->data();
    size_t size = resource->size();
    return registerImage(data, size, nullptr, std::move(resource));
}

const uint8_t* openImage(std::string_view name, std::string* pathOut, bool reportMissing) {
    // Images are searched before every class path entry: their source goes
    // into the list before the class path is set up.
    if (!gImageSourceAdded.exchange(true)) addImageSource();
    if (imageCount() >= IMAGE_TABLE_CAPACITY) {
        platform::debugOutput("Too many images: no room for a 17th\r\n");
        return nullptr;
    }

    std::string given(name);
    if (const uint8_t* base = tryFile(given, pathOut)) return base;

    // Packaged images are known by their base name only.
    std::string baseName = platform::baseNameOf(name);
    if (const uint8_t* base = openImageResource(ResourceModule::HOST, baseName)) return base;
    if (const uint8_t* base = openImageResource(ResourceModule::PROGRAM, baseName)) return base;

    if (const uint8_t* base = tryFile(platform::joinPath(programDirectory(), baseName), pathOut)) return base;
    if (const uint8_t* base = tryFile(platform::joinPath(hostDirectory(), baseName), pathOut)) return base;
    const std::optional<std::string>& appDirectory = launchOptions().applicationDirectory;
    if (appDirectory) {
        if (const uint8_t* base = tryFile(platform::joinPath(*appDirectory, baseName), pathOut)) return base;
    }

    if (reportMissing) platform::showMessageBox("File Not Found", name);
    return nullptr;
}

}  // namespace kiv
