// Fuzz target: wrapper image bytes from outside (a damaged kiv.kiv or a
// crafted resource) registered in the image table, then looked up by name and
// walked entry by entry. Version-2 images go further: the ClassPool's tables
// (class table, name chains, bucket heads, UtfPool) are walked and its
// PreparedClass records loaded by id; the records of an image with a UtfPool
// are loaded by entry name. Every read must stay inside the registered bytes,
// and a damaged record must be refused, never crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "classload/class_tables.h"
#include "classload/lookup_context.h"
#include "classpath/class_pool.h"
#include "classpath/image_table.h"
#include "classpath/wrapper_image.h"
#include "engine/exceptions.h"
#include "fuzz_world.h"

namespace {

// Touches every byte of an entry so that the address sanitizer checks the
// whole run the reader claims to be inside the image.
uint32_t touch(const uint8_t* data, uint32_t length) {
    uint32_t sum = 0;
    for (uint32_t i = 0; i < length; ++i) sum += data[i];
    return sum;
}

constexpr uint32_t kMaxClassesPerInput = 64;

// A class an input loaded is only touched: the caller takes every class the
// input added out of the tables afterwards.
uint32_t loaded(kiv::RuntimeClass* cls) {
    kiv::PendingException = 0;
    return cls && cls->linked ? cls->instanceSlots + cls->methodCount : 0;
}

// The pool's tables by class id, every chain from its bucket head, and the
// records of the first classes.
uint32_t walkClassPool() {
    using namespace kiv;
    const ClassPool* pool = installedClassPool();
    if (!pool || !prepareClassPoolTables()) return 0;
    uint32_t sum = 0;
    uint32_t ids = pool->classCount < kMaxClassesPerInput ? pool->classCount : kMaxClassesPerInput;
    for (uint32_t bucket = 0; bucket < CLASS_POOL_BUCKETS; ++bucket) {
        uint32_t id = pool->bucketHead(bucket);
        for (uint32_t steps = 0; id != 0 && id <= pool->classCount && steps <= ids; ++steps) {
            if (auto name = pool->utfPool.string(pool->nameIndex(id) & UTF_POOL_INDEX_MASK)) sum += uint32_t(name->size());
            id = pool->nextInChain(id);
        }
    }
    for (uint32_t id = 1; id <= ids; ++id) {
        if (auto name = pool->utfPool.string(pool->nameIndex(id) & UTF_POOL_INDEX_MASK)) {
            // By name, as lookups go (the chain walk), then by id.
            sum += loaded(findClass(*name));
        }
        sum += loaded(classById(id));
    }
    return sum;
}

// The "<name>.class" records of an image with a UtfPool.
void loadRecords(const kiv::ImageRecord& image) {
    using namespace kiv;
    ImageView view(image.base, image.length);
    uint32_t limit = view.entryCount() < kMaxClassesPerInput ? view.entryCount() : kMaxClassesPerInput;
    for (uint32_t i = 0; i < limit; ++i) {
        auto entry = view.entry(i);
        if (!entry || entry->name.size() <= 6 || entry->name.substr(entry->name.size() - 6) != ".class") continue;
        std::string name(entry->name.substr(0, entry->name.size() - 6));
        if (searchClassTables(name)) continue;
        loaded(parseClass(name, 0, entry->data, entry->length, false, image.utfPool));
    }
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
        if (currentFormatVersion() == 2) {
            // Prepared classes link against a small library; no bytecode runs.
            // The library is built again every few hundred inputs: the
            // classes an input loads are taken out of the tables after it,
            // but their class memory is only given back with the library.
            static fuzzing::World* world = nullptr;
            static int uses = 0;
            if (!world || ++uses % 256 == 0) {
                delete world;
                world = new fuzzing::World;
            }
            {
                DeferInitialisation defer;
                sink = sink + walkClassPool();
                for (int i = 0; i < imageCount(); ++i) {
                    const ImageRecord* image = imageAt(i);
                    if (image && image->utfPool) loadRecords(*image);
                }
            }
            // Everything the input loaded (superclasses found on the way
            // included) leaves the tables before its bytes go away.
            std::vector<RuntimeClass*> fromInput;
            forEachLoadedClass([&](RuntimeClass* cls) {
                if (std::find(world->classes.begin(), world->classes.end(), cls) == world->classes.end())
                    fromInput.push_back(cls);
            });
            for (RuntimeClass* cls : fromInput) {
                forgetClass(cls);
                unregisterClass(cls);
            }
            PendingException = 0;
        }
    }
    // Keeps the 16-image table from filling over the run.
    releaseAllImages();
    (void)sink;
    return 0;
}
