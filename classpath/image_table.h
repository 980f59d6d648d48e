// The ImageTable: the wrapper images opened by this process, in opening order.
// Images are mapped (or read in) once and stay until shutdown; lookups hand
// out addresses inside them and never copy entries. The table only grows while
// the VM runs, so lookups need no lock.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "classpath/module_resource.h"
#include "platform/file_mapping.h"

namespace kiv {

inline constexpr int IMAGE_TABLE_CAPACITY = 16;

struct ImageRecord {
    std::unique_ptr<platform::MappedFile> mappedFile;   // when opened from a file
    ModuleResourceRef resource;                         // when opened from a resource
    const uint8_t* base = nullptr;                      // the magic
    size_t length = 0;               // bytes at base; every read is checked against it
    uint32_t entryCount = 0;
    const uint8_t* utfPool = nullptr;                   // "_UtfPool_" entry data, or none
    size_t utfPoolLength = 0;
    int formatVersion = 0;                              // 1 or 2
};

// Registers an image whose bytes are [base, base + length), keeping the
// mapping or resource that holds them (both may be empty for bytes the caller
// keeps alive). Sets the format version and mixed flag, installs a
// "_ClassPool_" or notes a "_UtfPool_". Returns base, or nullptr when the
// table is full or the bytes cannot hold an image header and offset table.
const uint8_t* registerImage(const uint8_t* base, size_t length,
                             std::unique_ptr<platform::MappedFile> mappedFile = nullptr,
                             ModuleResourceRef resource = {});

// Entry lookup in one image: the data address, or nullptr. The data length and
// the image's UtfPool pointer go to the optional out-parameters.
const uint8_t* findEntry(const ImageRecord& image, const char* name, size_t nameLength,
                         uint32_t* dataLength = nullptr, const uint8_t** utfPool = nullptr);
// findEntry on every image in opening order; the first hit wins.
const uint8_t* findInImages(const char* name, size_t nameLength, uint32_t* dataLength = nullptr,
                            const uint8_t** utfPool = nullptr);
inline const uint8_t* findInImages(std::string_view name, uint32_t* dataLength = nullptr,
                                   const uint8_t** utfPool = nullptr) {
    return findInImages(name.data(), name.size(), dataLength, utfPool);
}

int imageCount();
const ImageRecord* imageAt(int index);   // nullptr outside 0..imageCount()-1
// Version of the most recently registered image; -1 before the first.
int currentFormatVersion();
// True once two registered images had different versions.
bool mixedVersions();
// Shutdown: releases every image's mapping or resource, the class pool and
// its tables, and resets the table, version and mixed flag.
void releaseAllImages();

// Opens a wrapper image by name and registers it. Places tried in order: the
// name as a file path; its base name as a "KivFile" resource of the host
// module, then of the program module; the base name in the program's
// directory, the host's directory and the ApplicationDirectory. `pathOut`
// receives the path when the image came from a file. With `reportMissing`, a
// "File Not Found" message names the image when no place has it.
const uint8_t* openImage(std::string_view name, std::string* pathOut, bool reportMissing);
// Maps the file (or reads it in) and registers it; nullptr with the failure
// in `error` when it cannot be opened or registered.
const uint8_t* openImageFile(const std::string& path, platform::FileError* error = nullptr);
// Registers the "KivFile" resource `name` of `module`; nullptr when absent.
const uint8_t* openImageResource(ResourceModule module, std::string_view name);

}  // namespace kiv
