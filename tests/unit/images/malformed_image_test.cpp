// Malformed images must find nothing (or something inside their bytes), never
// read outside them. Each test copies the image into an allocation of exactly
// its size so that the sanitizer build catches any read past the end.
#include <gtest/gtest.h>

#include <memory>

#include "classpath/wrapper_image.h"
#include "tests/unit/images/image_fixtures.h"

namespace kiv {
namespace {

using testing::makeImage;

const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"InstallFiles.zip", "zip-bytes"}, {"Locale.dat", "locale"}, {"ab", "AB"},
    {"kiv/busycursor.png", "png"},     {"kiv/sys/Vm.class", "vm"}, {"z", ""}};

// Exactly-sized copy of some bytes.
struct ExactCopy {
    explicit ExactCopy(const std::vector<uint8_t>& bytes, size_t length)
        : data(new uint8_t[length ? length : 1]), size(length) {
        std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(length), data.get());
    }
    std::unique_ptr<uint8_t[]> data;
    size_t size;
};

// Looks every known name (and a few unknown ones) up; a hit must lie inside
// the bytes. Returns the number of hits.
int lookUpEverything(const uint8_t* base, size_t size) {
    ImageView image(base, size);
    int hits = 0;
    std::vector<std::string> keys = {"", "a", "zz", "kiv/", "Locale"};
    for (const auto& entry : kEntries) keys.push_back(entry.first);
    for (const std::string& key : keys) {
        auto entry = image.find(key);
        if (!entry) continue;
        ++hits;
        EXPECT_GE(entry->data, base);
        EXPECT_LE(entry->data + entry->length, base + size);
    }
    for (uint32_t i = 0; i < image.entryCount() && i < 64; ++i) {
        if (auto entry = image.entry(i)) {
            EXPECT_LE(entry->data + entry->length, base + size);
        }
    }
    return hits;
}

TEST(MalformedImage, EveryTruncationFindsOnlyWhatIsInside) {
    auto bytes = makeImage(kEntries);
    for (size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        ExactCopy copy(bytes, length);
        // The last entry's end (offset[N]) is beyond a truncated image, so at
        // least that entry cannot be found any more.
        EXPECT_LT(lookUpEverything(copy.data.get(), copy.size), int(kEntries.size()));
    }
    ExactCopy whole(bytes, bytes.size());
    EXPECT_EQ(lookUpEverything(whole.data.get(), whole.size), int(kEntries.size()));
}

TEST(MalformedImage, HeaderThatCannotHoldItsOffsetTableIsInvalid) {
    struct Case {
        const char* what;
        size_t size;
        uint32_t count;
    };
    const Case cases[] = {
        {"shorter than a header", 7, 0},
        {"no room for offset[0]", 11, 0},
        {"count far beyond the bytes", 64, 0xFFFFFFFF},
        {"count one too many", 64, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes(c.size, 0);
        if (c.size >= 8) {
            bytes[4] = uint8_t(c.count >> 24), bytes[5] = uint8_t(c.count >> 16);
            bytes[6] = uint8_t(c.count >> 8), bytes[7] = uint8_t(c.count);
        }
        ExactCopy copy(bytes, bytes.size());
        ImageView image(copy.data.get(), copy.size);
        EXPECT_FALSE(image.valid());
        EXPECT_EQ(image.entryCount(), 0u);
        EXPECT_FALSE(image.find("a").has_value());
    }
}

TEST(MalformedImage, EveryCorruptedIndexByteStaysInBounds) {
    // Overwrite each byte of the header, the offset table and every stored name
    // length with values that make offsets run backwards or past the end.
    auto bytes = makeImage(kEntries);
    ImageView clean(bytes.data(), bytes.size());
    std::vector<size_t> positions;
    for (size_t at = 4; at < 8 + 4 * (kEntries.size() + 1); ++at) positions.push_back(at);
    for (uint32_t i = 0; i < clean.entryCount(); ++i) {
        size_t start = readBigEndian32(bytes.data() + 8 + 4 * i);
        positions.push_back(start);
        positions.push_back(start + 1);
    }
    for (size_t at : positions) {
        for (uint8_t value : {uint8_t(0x00), uint8_t(0x01), uint8_t(0x7F), uint8_t(0xFF)}) {
            SCOPED_TRACE(::testing::Message() << "byte " << at << " = " << int(value));
            std::vector<uint8_t> corrupt = bytes;
            corrupt[at] = value;
            ExactCopy copy(corrupt, corrupt.size());
            lookUpEverything(copy.data.get(), copy.size);
        }
    }
}

TEST(MalformedImage, UnsortedImageMissesButNeverMisreports) {
    // Entries out of order: the binary search may miss names, but whatever it
    // returns must be the entry of that name.
    auto bytes = testing::makeRawImage({{std::string("zz\0\0", 4), "ZZ"},
                                        {std::string("mm\0\0", 4), "MM"},
                                        {std::string("aa\0\0", 4), "AA"}});
    ImageView image(bytes.data(), bytes.size());
    for (const char* key : {"zz", "mm", "aa"}) {
        if (auto entry = image.find(key)) {
            EXPECT_EQ(entry->name, key);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry->data), entry->length),
                      std::string(key) == "zz" ? "ZZ" : std::string(key) == "mm" ? "MM" : "AA");
        }
    }
    // "aa" sorts before the middle entry "mm", then before entry 0 "zz": missed.
    EXPECT_FALSE(image.find("aa").has_value());
}

}  // namespace
}  // namespace kiv
