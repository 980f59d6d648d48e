// The ImageTable: registration, format versions, pools and lookups across images.
#include <gtest/gtest.h>

#include <cstring>

#include "classload/class_lookup.h"
#include "classpath/class_pool.h"
#include "classpath/image_table.h"
#include "tests/unit/images/image_fixtures.h"

namespace kiv {
namespace {

using testing::makeImage;

// Tests the global image table: registering image bytes, tracking format versions, refusing images
// past capacity, searching images in the order they were opened, and the pools that an image can
// carry. The fixture empties the table before and after each test and keeps each registered byte
// vector in kept_, because registerImage is given only a pointer into those bytes. makeUtfPool and
// makeClassPool build pool entries by hand, and classIdByName walks a class pool's hash chains to
// find a class id. A class pool is installed when its image is registered, but its writable
// classes table appears only after prepareClassPoolTables has run.
class ImageTableTest : public ::testing::Test {
protected:
    void SetUp() override { releaseAllImages(); }
    void TearDown() override { releaseAllImages(); }

    // Registers bytes kept alive by the fixture.
    const uint8_t* add(std::vector<uint8_t> bytes) {
        // Growing kept_ moves the inner vectors without moving their buffers, so pointers returned
        // earlier stay valid.
        kept_.push_back(std::move(bytes));
        return registerImage(kept_.back().data(), kept_.back().size());
    }

    std::vector<std::vector<uint8_t>> kept_;
};

std::string dataText(const uint8_t* data, uint32_t length) {
    return std::string(reinterpret_cast<const char*>(data), length);
}

TEST_F(ImageTableTest, VersionTracksTheLastImageAndMixingIsRemembered) {
    struct Case {
        std::vector<const char*> magics;
        int version;
        bool mixed;
    };
    // The version follows the magic of the last image registered, and is -1 when the table is
    // empty. The mixed flag is set once two versions differ and stays set, as the last case shows.
    const Case cases[] = {
        {{}, -1, false},
        {{"Wrp1"}, 1, false},
        {{"KIV2", "KIV2"}, 2, false},
        {{"Wrp1", "KIV2"}, 2, true},
        {{"KIV2", "Wrp1", "Wrp1"}, 1, true},
    };
    for (const Case& c : cases) {
        // Releasing all images also resets the version and the mixed flag for the next case.
        releaseAllImages();
        for (const char* magic : c.magics) ASSERT_NE(add(makeImage({{"x", "y"}}, magic)), nullptr);
        EXPECT_EQ(currentFormatVersion(), c.version);
        EXPECT_EQ(mixedVersions(), c.mixed);
        EXPECT_EQ(imageCount(), int(c.magics.size()));
    }
}

TEST_F(ImageTableTest, FindInImagesSearchesInOpeningOrder) {
    // Both images hold "shared"; the image opened first shadows the second.
    add(makeImage({{"shared", "first"}, {"only-first", "1"}}));
    add(makeImage({{"shared", "second"}, {"only-second", "2"}}));
    uint32_t length = 0;
    const uint8_t* data = findInImages("shared", &length);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(dataText(data, length), "first");
    data = findInImages("only-second", &length);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(dataText(data, length), "2");
    EXPECT_EQ(findInImages("absent"), nullptr);
    EXPECT_EQ(imageAt(0)->entryCount, 2u);
    // With two images registered, index 2 is past the end and gives nullptr.
    EXPECT_EQ(imageAt(2), nullptr);
}

TEST_F(ImageTableTest, SeventeenthImageIsRefused) {
    for (int i = 0; i < IMAGE_TABLE_CAPACITY; ++i)
        ASSERT_NE(add(makeImage({{"n" + std::to_string(i), "d"}})), nullptr);
    ::testing::internal::CaptureStderr();
    // Once IMAGE_TABLE_CAPACITY images are in, the next one prints "Too many images" and is not
    // registered, so its only name cannot be found.
    EXPECT_EQ(add(makeImage({{"n16", "d"}})), nullptr);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Too many images"), std::string::npos);
    EXPECT_EQ(imageCount(), IMAGE_TABLE_CAPACITY);
    EXPECT_EQ(findInImages("n16"), nullptr);
    EXPECT_NE(findInImages("n15"), nullptr);
}

TEST_F(ImageTableTest, BytesWithoutAnOffsetTableAreNotRegistered) {
    // Four bytes hold a magic but no count or offset table, so registration fails.
    EXPECT_EQ(add(testing::bytesOf("KIV2")), nullptr);
    EXPECT_EQ(imageCount(), 0);
    EXPECT_EQ(currentFormatVersion(), -1);   // a refused image does not count
}

// A UtfPool holding `strings`: big-endian offsets, then the texts.
std::vector<uint8_t> makeUtfPool(const std::vector<std::string>& strings) {
    // The pool is K+1 big-endian offsets counted from the pool start, then the texts back to back;
    // string k spans offset[k] to offset[k+1]. For {"java/lang/Object", "", "()V"} the table takes
    // 16 bytes and the offsets are 16, 32, 32 and 35.
    std::vector<uint8_t> pool(4 * (strings.size() + 1));
    uint32_t offset = uint32_t(pool.size());
    for (size_t k = 0; k <= strings.size(); ++k) {
        pool[4 * k] = uint8_t(offset >> 24), pool[4 * k + 1] = uint8_t(offset >> 16);
        pool[4 * k + 2] = uint8_t(offset >> 8), pool[4 * k + 3] = uint8_t(offset);
        // The final offset is written after the last text is counted, so it marks the end of the
        // pool.
        if (k < strings.size()) offset += uint32_t(strings[k].size());
    }
    for (const std::string& s : strings) pool.insert(pool.end(), s.begin(), s.end());
    return pool;
}

std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST_F(ImageTableTest, UtfPoolEntryBelongsToItsImage) {
    add(makeImage({{"_UtfPool_", asText(makeUtfPool({"java/lang/Object", "", "()V"}))}, {"A.class", "a"}},
                  "KIV2"));
    const ImageRecord* image = imageAt(0);
    ASSERT_NE(image->utfPool, nullptr);
    const uint8_t* pool = nullptr;
    // The 7 is the length of "A.class". The lookup also returns the UtfPool of the image that
    // holds the entry.
    ASSERT_NE(findEntry(*image, "A.class", 7, nullptr, &pool), nullptr);
    EXPECT_EQ(pool, image->utfPool);
    UtfPoolView view = utfPoolView(pool);
    EXPECT_EQ(view.string(0), "java/lang/Object");
    EXPECT_EQ(view.string(1), "");
    EXPECT_EQ(view.string(2), "()V");
    // Index 3 would need offset[4], which the three-string table does not have.
    EXPECT_FALSE(view.string(3).has_value());   // past the offset table
    // This image has no "_ClassPool_" entry, so no class pool is installed.
    EXPECT_EQ(installedClassPool(), nullptr);
}

// Class pool words are little-endian, unlike the big-endian image offsets and UtfPool offsets.
void putLittle32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}
void putLittle16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
    out[at] = uint8_t(v), out[at + 1] = uint8_t(v >> 8);
}

// A "_ClassPool_" for `names` (class ids 1..K), chained by their hash.
std::vector<uint8_t> makeClassPool(const std::vector<std::string>& names, uint32_t nativeCells,
                                   uint32_t staticCells) {
    uint32_t k = uint32_t(names.size());
    // Layout: a 16-byte header (class count, native cells, static cells, UtfPool position word),
    // K+1 class words (id 0 is unused), K+1 name records of a 16-bit name index and a 16-bit next
    // link, then CLASS_POOL_BUCKETS 16-bit bucket heads. The total is rounded up to a multiple of
    // 4.
    size_t utfStart = 16 + 8 * (k + 1) + 2 * CLASS_POOL_BUCKETS;
    utfStart = (utfStart + 3) / 4 * 4;
    std::vector<uint8_t> pool(utfStart);
    putLittle32(pool, 0, k);
    putLittle32(pool, 4, nativeCells);
    putLittle32(pool, 8, staticCells);
    putLittle32(pool, 12, uint32_t(utfStart - 4));
    size_t nameTable = 16 + 4 * (k + 1);
    size_t buckets = nameTable + 4 * (k + 1);
    for (uint32_t id = 1; id <= k; ++id) {
        // Each class word is the offset 1000*id shifted left by one, with CLASS_POOL_NOT_LOADED
        // ORed into the freed low bits; preparedOffset gives back 1000*id.
        putLittle32(pool, 16 + 4 * id, (1000 * id) << 1 | CLASS_POOL_NOT_LOADED);
        putLittle16(pool, nameTable + 4 * id, uint16_t(id - 1));
        // Push onto the front of the bucket's chain.
        size_t head = buckets + 2 * classPoolHash(names[id - 1]);
        // The new id's next link takes the bucket's old head, which is 0 for an empty bucket
        // because the vector starts zeroed. Chains therefore run newest first; the shared bucket
        // below holds 4, then 2, then 0.
        putLittle16(pool, nameTable + 4 * id + 2, uint16_t(pool[head] | pool[head + 1] << 8));
        putLittle16(pool, head, uint16_t(id));
    }
    auto utf = makeUtfPool(names);
    pool.insert(pool.end(), utf.begin(), utf.end());
    return pool;
}

// Finds a class id by walking its bucket's chain, as the class loader does.
uint32_t classIdByName(const ClassPool& pool, std::string_view name) {
    // An id above classCount ends the walk before it reads past the tables. Name indexes are
    // masked with UTF_POOL_INDEX_MASK before the UtfPool lookup.
    for (uint32_t id = pool.bucketHead(classPoolHash(name)); id != 0; id = pool.nextInChain(id)) {
        if (id > pool.classCount) return 0;
        if (pool.utfPool.string(pool.nameIndex(id) & UTF_POOL_INDEX_MASK) == name) return id;
    }
    return 0;
}

// The pool hash must be the class tables' hash, which sums bytes as signed
// values: names with bytes above 0x7F land in the same bucket either way.
TEST(ClassPoolHash, SumsBytesAsSigned) {
    // "\xC3\xA9" is two bytes, -61 and -87 as signed values.
    uint32_t expected = (2u + 64u * static_cast<uint32_t>(-61 - 87)) % 255u;
    // The signed sum -148 wraps in uint32_t arithmetic before the multiply and the modulo.
    EXPECT_EQ(classPoolHash("\xC3\xA9"), expected);
    // Worked through: (1 + 64*65) % 255 = 4161 % 255 = 81.
    EXPECT_EQ(classPoolHash("A"), (1u + 64u * 65u) % 255u);
}

TEST_F(ImageTableTest, ClassPoolIsInstalledAndPrepared) {
    std::vector<std::string> names = {"java/lang/Object", "kiv/sys/Vm", "java/lang/String", "kiv/sys/mV"};
    // "kiv/sys/Vm" and "kiv/sys/mV" share a bucket, so one chain has two links.
    ASSERT_EQ(classPoolHash(names[1]), classPoolHash(names[3]));
    add(makeImage({{"_ClassPool_", asText(makeClassPool(names, 3, 5))}, {"java/lang/Object.class", "p"}},
                  "KIV2"));
    const ClassPool* pool = installedClassPool();
    ASSERT_NE(pool, nullptr);
    // While a class pool is installed, the image record keeps no UtfPool of its own.
    EXPECT_EQ(imageAt(0)->utfPool, nullptr);   // the class pool's UtfPool serves instead
    EXPECT_EQ(pool->classCount, 4u);
    EXPECT_EQ(pool->nativeCellCount, 3u);
    EXPECT_EQ(pool->staticCellCount, 5u);
    for (uint32_t id = 1; id <= 4; ++id) {
        EXPECT_EQ(classIdByName(*pool, names[id - 1]), id) << names[id - 1];
        EXPECT_EQ(ClassPool::preparedOffset(pool->mappedClassEntry(id)), 1000 * id);
    }
    EXPECT_EQ(classIdByName(*pool, "kiv/sys/Absent"), 0u);

    // The writable table is missing until preparation. Preparation copies every class word, id 0
    // included, and creates the native and static cell arrays zeroed, sized from the header
    // counts.
    EXPECT_EQ(pool->classes, nullptr);
    ASSERT_TRUE(prepareClassPoolTables());
    ASSERT_NE(pool->classes, nullptr);
    for (uint32_t id = 0; id <= 4; ++id) EXPECT_EQ(pool->classes[id], pool->mappedClassEntry(id));
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(pool->nativeCells[i], 0u);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(pool->staticCells[i], 0u);
    pool->classes[2] = 0x1234;   // the copy is writable; the image stays as it was
    // mappedClassEntry reads the image bytes, so it still gives 2000 after the writable copy
    // changed.
    EXPECT_EQ(ClassPool::preparedOffset(pool->mappedClassEntry(2)), 2000u);

    releaseAllImages();
    EXPECT_EQ(installedClassPool(), nullptr);
}

TEST_F(ImageTableTest, ClassPoolInAMisalignedImageIsReportedAndStillUsed) {
    auto image = makeImage({{"_ClassPool_", asText(makeClassPool({"A"}, 0, 0))}}, "KIV2");
    // Copying one byte into a larger buffer usually leaves the image start off a 4-byte boundary;
    // when it does not, the test is skipped.
    std::vector<uint8_t> shifted(image.size() + 1);
    std::copy(image.begin(), image.end(), shifted.begin() + 1);
    kept_.push_back(std::move(shifted));
    const uint8_t* base = kept_.back().data() + 1;
    if (reinterpret_cast<uintptr_t>(base) % 4 == 0) GTEST_SKIP() << "allocation happened to align";
    ::testing::internal::CaptureStderr();
    // The misaligned image is still registered at the given address, a message is printed, and its
    // class pool is still installed and searchable.
    ASSERT_EQ(registerImage(base, image.size()), base);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Not 32-bit aligned!\n\r");
    ASSERT_NE(installedClassPool(), nullptr);
    EXPECT_EQ(classIdByName(*installedClassPool(), "A"), 1u);
}

// Damaged headers: tables beyond the entry, or cell counts that no record
// could name (16-bit cell numbers) and that would allocate gigabytes.
TEST_F(ImageTableTest, ClassPoolWithADamagedHeaderIsIgnored) {
    struct Damage {
        const char* what;
        size_t offset;
        uint32_t value;
    };
    for (const Damage& damage : {Damage{"class count beyond the entry", 0, 100000},
                                 Damage{"native cells beyond 16-bit numbers", 4, 0x10001},
                                 Damage{"static cells beyond 16-bit numbers", 8, 0x10002},
                                 Damage{"UtfPool beyond the entry", 12, 0xFFFFFF00}}) {
        // Each round damages one header word of a fresh two-class pool; releasing afterwards lets
        // the next round start clean.
        auto pool = makeClassPool({"A", "B"}, 0, 0);
        putLittle32(pool, damage.offset, damage.value);
        ::testing::internal::CaptureStderr();
        // The image itself still registers; only its pool is refused, with a message naming
        // "_ClassPool_".
        ASSERT_NE(add(makeImage({{"_ClassPool_", asText(pool)}}, "KIV2")), nullptr) << damage.what;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("_ClassPool_"), std::string::npos) << damage.what;
        EXPECT_EQ(installedClassPool(), nullptr) << damage.what;
        EXPECT_TRUE(prepareClassPoolTables());   // nothing to prepare
        releaseAllImages();
    }
}

// Only the writable table holds class addresses: a mapped word with bit 0
// clear is an address no file can know, and stands for no class.
TEST_F(ImageTableTest, MappedClassWordsNeverBecomeAddresses) {
    auto pool = makeClassPool({"A", "B"}, 0, 0);
    // Class B's word keeps bit 0 clear, while class A's word still carries the marker bit.
    putLittle32(pool, 16 + 4 * 2, 0x12345678);   // class B: bit 0 clear
    add(makeImage({{"_ClassPool_", asText(pool)}}, "KIV2"));
    ASSERT_NE(installedClassPool(), nullptr);
    // Class 2 gives nullptr both before and after preparation, and the prepared table holds 0 for
    // it while A's word is copied unchanged.
    EXPECT_EQ(classById(2), nullptr);   // before the writable table exists
    ASSERT_TRUE(prepareClassPoolTables());
    EXPECT_EQ(installedClassPool()->classes[2], 0u);
    EXPECT_EQ(classById(2), nullptr);
    EXPECT_EQ(installedClassPool()->classes[1], installedClassPool()->mappedClassEntry(1));
}

}  // namespace
}  // namespace kiv
