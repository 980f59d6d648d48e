// The process-wide ImageTable, image registration and entry lookup.
#include "classpath/image_table.h"

#include <atomic>

#include "classpath/class_pool.h"
#include "classpath/wrapper_image.h"
#include "platform/console.h"

namespace kiv {

namespace {

// Entry names that registerImage looks up in each new image. The class pool is tried first, so an
// image that has a "_ClassPool_" never records a UtfPool, even if it also holds "_UtfPool_".
constexpr std::string_view kClassPoolName = "_ClassPool_";
constexpr std::string_view kUtfPoolName = "_UtfPool_";

// Slots 0 to gImageCount-1 hold registered images in opening order. Each slot is written once by
// registerImage and cleared only by releaseAllImages.
ImageRecord gImages[IMAGE_TABLE_CAPACITY];
// Published with release order after the record is complete, so a lookup on
// another thread sees only whole records.
std::atomic<int> gImageCount{0};
// -1 means no image has been registered yet. These two are plain variables, not atomics.
int gCurrentVersion = -1;
// Once set, this stays true until releaseAllImages. For example, registering a version-1 image and
// then a version-2 image sets it, and gCurrentVersion ends at 2.
bool gMixedVersions = false;

ImageView viewOf(const ImageRecord& image) { return ImageView(image.base, image.length); }

}  // namespace

const uint8_t* registerImage(const uint8_t* base, size_t length,
                             std::unique_ptr<platform::MappedFile> mappedFile,
                             ModuleResourceRef resource) {
    // The current count is the index of the next free slot.
    int index = gImageCount.load(std::memory_order_relaxed);
    if (index >= IMAGE_TABLE_CAPACITY) {
        platform::debugOutput("Too many images: no room for a 17th\r\n");
        return nullptr;
    }
    ImageView view(base, length);
    // If validation fails, the version state and the slot are left untouched.
    if (!view.valid()) return nullptr;

    int version = view.formatVersion();
    if (gCurrentVersion != -1 && gCurrentVersion != version) gMixedVersions = true;
    gCurrentVersion = version;

    ImageRecord& record = gImages[index];
    record.base = base;
    record.length = length;
    record.entryCount = view.entryCount();
    record.formatVersion = version;
    record.utfPool = nullptr;
    record.utfPoolLength = 0;
    // A malformed class pool only logs a message. The image is still registered, with no UtfPool.
    if (auto pool = view.find(kClassPoolName)) {
        // Misalignment is only reported here, and registration goes on.
        if (reinterpret_cast<uintptr_t>(base) % 4 != 0) platform::debugOutput("Not 32-bit aligned!\n\r");
        if (!installClassPool(pool->data, pool->length))
            platform::debugOutput("Malformed _ClassPool_ ignored\r\n");
    } else if (auto utf = view.find(kUtfPoolName)) {
        record.utfPool = utf->data;
        record.utfPoolLength = utf->length;
    }
    record.mappedFile = std::move(mappedFile);
    record.resource = std::move(resource);
    // This release store comes after every field of the record is written. It pairs with the
    // acquire loads in findInImages and imageCount.
    gImageCount.store(index + 1, std::memory_order_release);
    return base;
}

const uint8_t* findEntry(const ImageRecord& image, const char* name, size_t nameLength,
                         uint32_t* dataLength, const uint8_t** utfPool) {
    // The out-parameters are written only on a hit, and either one may be nullptr.
    std::optional<ImageEntryView> entry = viewOf(image).find(name, nameLength);
    if (!entry) return nullptr;
    if (dataLength) *dataLength = entry->length;
    if (utfPool) *utfPool = image.utfPool;
    return entry->data;
}

const uint8_t* findInImages(const char* name, size_t nameLength, uint32_t* dataLength,
                            const uint8_t** utfPool) {
    // The count is read once, so a record published during the loop is not visited on this call.
    int count = gImageCount.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        if (const uint8_t* data = findEntry(gImages[i], name, nameLength, dataLength, utfPool)) return data;
    }
    return nullptr;
}

int imageCount() { return gImageCount.load(std::memory_order_acquire); }

const ImageRecord* imageAt(int index) {
    if (index < 0 || index >= imageCount()) return nullptr;
    return &gImages[index];
}

int currentFormatVersion() { return gCurrentVersion; }

bool mixedVersions() { return gMixedVersions; }

void releaseAllImages() {
    uninstallClassPool();
    // Zeroing the count first makes later lookups see an empty table. Resetting each record then
    // destroys its mapping and drops its resource reference.
    int count = gImageCount.exchange(0);
    for (int i = 0; i < count; ++i) gImages[i] = ImageRecord{};
    gCurrentVersion = -1;
    gMixedVersions = false;
}

}  // namespace kiv
