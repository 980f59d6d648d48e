// Fuzz target: wrapper image bytes from outside (a damaged kiv.kiv or a
// crafted resource) registered in the image table, then looked up by name and
// walked entry by entry. Every read must stay inside the registered bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "classpath/image_table.h"
#include "classpath/wrapper_image.h"

namespace {

// Touches every byte of an entry so that the address sanitizer checks the
// whole run the reader claims to be inside the image.
uint32_t touch(const uint8_t* data, uint32_t length) {
    uint32_t sum = 0;
    for (uint32_t i = 0; i < length; ++i) sum += data[i];
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kiv;
    volatile uint32_t sink = 0;

    // The view on its own: every entry by index, and each found again by name.
    ImageView view(data, size);
    if (view.valid()) {
        uint32_t limit = view.entryCount() < 4096 ? view.entryCount() : 4096;
        for (uint32_t i = 0; i < limit; ++i) {
            auto entry = view.entry(i);
            if (!entry) continue;
            sink = sink + touch(entry->data, entry->length);
            auto again = view.find(entry->name);
            if (again) sink = sink + touch(again->data, again->length);
        }
    }

    // The same bytes through the process-wide table (class pool, UtfPool).
    if (registerImage(data, size)) {
        static const std::string_view names[] = {
            "java/lang/Object.class", "_ClassPool_", "_UtfPool_", "", "a", "\xff\xff",
        };
        for (std::string_view name : names) {
            uint32_t length = 0;
            const uint8_t* utfPool = nullptr;
            if (const uint8_t* found = findInImages(name, &length, &utfPool)) sink = sink + touch(found, length);
        }
        for (int i = 0; i < imageCount(); ++i) {
            const ImageRecord* image = imageAt(i);
            if (image && image->utfPool) sink = sink + touch(image->utfPool, uint32_t(image->utfPoolLength));
        }
    }
    // Keeps the 16-image table from filling over the run.
    releaseAllImages();
    (void)sink;
    return 0;
}
