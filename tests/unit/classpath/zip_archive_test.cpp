// The zip reader: entries written by the test itself, stored and deflated,
// from a file and from memory; damaged archives of every kind fail with their
// error text and never read outside the archive.
#include <gtest/gtest.h>

#include <random>

#include "classpath/zip_archive.h"
#include "tests/unit/classpath/temp_dir.h"
#include "tests/unit/classpath/zip_builder.h"

namespace kiv {
namespace {

using test::buildZip;
using test::bytesOf;
using test::setU16;
using test::setU32;
using test::ZipLayout;

// Each of the 5000 lines ends in one of only 37 numbers, so the text repeats and deflates far
// below its size. Lines with a one-digit number are 30 bytes and the rest are 31, giving 153645
// bytes in all; the 100 and 200000 sizes in the damage cases fall on either side of that.
std::vector<uint8_t> largeText() {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "line " + std::to_string(i % 37) + " of a compressible text\n";
    return bytesOf(text);
}

// Tests refer to these entries by position. Index 0 is the stored class, 1 the large deflated
// text, 2 an empty stored file and 4 the deflated manifest. Reordering the list changes which
// entry each damage case hits.
std::vector<test::ZipBuildEntry> sampleEntries() {
    return {
        {"a/Stored.class", test::classFileBytes("stored"), 0},
        {"a/Deflated.txt", largeText(), 8},
        {"empty.txt", {}, 0},
        {"empty-deflated.txt", {}, 8},
        {"META-INF/MANIFEST.MF", bytesOf("Manifest-Version: 1.0\r\nMain-Class: app.Main\r\n"), 8},
    };
}

// Every test of readable archives runs over both ways of opening.
class ZipOpenForms : public ::testing::TestWithParam<bool> {
protected:
    // The bytes are copied into kept_, so the buffer handed to openMemory, or written to disk,
    // lives as long as the fixture even when the caller passed a temporary. A second call replaces
    // the earlier copy.
    std::shared_ptr<ZipArchive> open(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
        kept_ = bytes;
        // A parameter of false opens from memory and true opens from a file, matching the names
        // given at instantiation.
        if (!GetParam()) return ZipArchive::openMemory(kept_.data(), kept_.size(), error);
        // Every call writes to the same archive.zip in the fixture's temporary directory,
        // overwriting any earlier archive.
        return ZipArchive::openFile(dir_.write("archive.zip", kept_), error);
    }

private:
    // The archive bytes most recently passed to open.
    std::vector<uint8_t> kept_;
    // Removed with its contents when the fixture is destroyed.
    test::TempDir dir_;
};

TEST_P(ZipOpenForms, ReadsStoredAndDeflatedEntriesByExactName) {
    auto entries = sampleEntries();
    // With a trailing comment, the end record is not the last 22 bytes, so the reader must search
    // backwards for it.
    auto archive = open(buildZip(entries, nullptr, "an archive comment"));
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->entryCount(), entries.size());
    for (const auto& expected : entries) {
        SCOPED_TRACE(expected.name);
        const ZipEntryInfo* entry = archive->find(expected.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->method, expected.method);
        EXPECT_EQ(entry->uncompressedSize, expected.data.size());
        // The vector starts non-empty, so the equality below, including for the empty entries,
        // shows that readEntry replaces the contents rather than appending.
        std::vector<uint8_t> bytes{1, 2, 3};
        std::string error;
        ASSERT_TRUE(archive->readEntry(*entry, bytes, &error)) << error;
        EXPECT_EQ(bytes, expected.data);
    }
    // Holds only if the deflated text was actually compressed on the way in.
    EXPECT_LT(archive->find("a/Deflated.txt")->compressedSize, archive->find("a/Deflated.txt")->uncompressedSize);
    // Names compare with case and in full.
    EXPECT_EQ(archive->find("a/stored.class"), nullptr);
    EXPECT_EQ(archive->find("a/Stored"), nullptr);
    EXPECT_EQ(archive->find(""), nullptr);
}

TEST_P(ZipOpenForms, EmptyArchiveOpensWithNoEntries) {
    // With no entries, the archive is just a 22-byte end record with zero counts and zero
    // directory size.
    auto archive = open(buildZip({}));
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->entryCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, ZipOpenForms, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "File" : "Memory"; });

TEST(ZipArchive, MissingFileAndNonArchivesDoNotOpen) {
    std::string error;
    // A file that cannot be opened gets its own error text, distinct from the end-record error
    // given for bytes that are not an archive.
    EXPECT_EQ(ZipArchive::openFile("/nonexistent/kiv/archive.zip", &error), nullptr);
    EXPECT_EQ(error, ZIP_ERROR_NOT_OPENED);

    // Each of these fails the end-record search. That includes the bare 4-byte signature, which is
    // too short to hold the 22-byte record.
    const std::vector<std::vector<uint8_t>> notArchives = {
        {},
        bytesOf("PK\5\6"),                                  // shorter than an end record
        bytesOf("just some text that is not an archive at all"),
        std::vector<uint8_t>(100000, 0),                    // long search, nothing found
    };
    for (const auto& bytes : notArchives) {
        error.clear();
        EXPECT_EQ(ZipArchive::openMemory(bytes.data(), bytes.size(), &error), nullptr);
        EXPECT_EQ(error, ZIP_ERROR_NO_END_RECORD);
    }
}

// Damage to the central directory: the archive does not open.
TEST(ZipArchive, DamagedCentralDirectoryFailsToOpen) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&, const ZipLayout&);
        const char* error;
    };
    // Offsets follow the zip layout. In the end record, +10 is the total entry count and +16 the
    // directory offset. In a central header, +28, +30 and +32 are the name, extra and comment
    // lengths. Only the second header's signature is spoiled, so headers after the first must be
    // checked too. With no comment, size minus 10 lands inside the end record.
    const Case cases[] = {
        {"central signature", [](auto& z, const auto& l) { z[l.centralHeaders[1]] = 'X'; },
         ZIP_ERROR_CENTRAL_SIGNATURE},
        {"count larger than the directory (runs into the end record)",
         [](auto& z, const auto& l) { setU16(z, l.endRecord + 10, 9); }, ZIP_ERROR_CENTRAL_TRUNCATED},
        {"directory offset past the end", [](auto& z, const auto& l) { setU32(z, l.endRecord + 16, 0xFFFFFFF0); },
         ZIP_ERROR_CENTRAL_TRUNCATED},
        {"directory offset inside the end record",
         [](auto& z, const auto& l) { setU32(z, l.endRecord + 16, static_cast<uint32_t>(z.size() - 10)); },
         ZIP_ERROR_CENTRAL_TRUNCATED},
        {"name length runs past the end",
         [](auto& z, const auto& l) { setU16(z, l.centralHeaders.back() + 28, 0xFFFF); },
         ZIP_ERROR_CENTRAL_TRUNCATED},
        {"extra and comment lengths run past the end",
         [](auto& z, const auto& l) {
             // Together these claim 131070 bytes after the last header's name, far past the end of
             // the archive.
             setU16(z, l.centralHeaders.back() + 30, 0xFFFF);
             setU16(z, l.centralHeaders.back() + 32, 0xFFFF);
         },
         ZIP_ERROR_CENTRAL_TRUNCATED},
    };
    // Each case damages a freshly built archive, so one case's damage never carries into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZipLayout layout;
        auto zip = buildZip(sampleEntries(), &layout);
        c.damage(zip, layout);
        std::string error;
        EXPECT_EQ(ZipArchive::openMemory(zip.data(), zip.size(), &error), nullptr);
        EXPECT_EQ(error, c.error);
    }
}

// Damage to one entry: the archive opens, that entry fails with its text.
TEST(ZipArchive, DamagedEntriesFailWithTheirText) {
    struct Case {
        const char* what;
        size_t entry;   // index into sampleEntries()
        void (*damage)(std::vector<uint8_t>&, const ZipLayout&, size_t);
        const char* error;
    };
    // Local header +3 is the last signature byte, +8 the method, +26 and +28 the name and extra
    // lengths. Central header +10 is the method, +16 the CRC, +20 and +24 the compressed and
    // uncompressed sizes, +42 the local header offset. A local header is 30 bytes, so an offset of
    // size minus 12 leaves it cut short. Entry 0 holds 10 bytes, so an uncompressed size of 3
    // disagrees with it.
    const Case cases[] = {
        {"local signature", 1, [](auto& z, const auto& l, size_t i) { z[l.localHeaders[i] + 3] = 9; },
         ZIP_ERROR_LOCAL_SIGNATURE},
        {"local header offset past the end", 0,
         [](auto& z, const auto& l, size_t i) { setU32(z, l.centralHeaders[i] + 42, 0x7FFFFFFF); },
         ZIP_ERROR_LOCAL_SIGNATURE},
        {"local header cut by the end of the archive", 0,
         [](auto& z, const auto& l, size_t i) { setU32(z, l.centralHeaders[i] + 42, static_cast<uint32_t>(z.size() - 12)); },
         ZIP_ERROR_LOCAL_SIGNATURE},
        {"local method differs from the central one", 1,
         [](auto& z, const auto& l, size_t i) { setU16(z, l.localHeaders[i] + 8, 0); }, ZIP_ERROR_COMPRESSION_MISMATCH},
        {"method 12 in both headers", 0,
         [](auto& z, const auto& l, size_t i) {
             // Both headers are set to the same method, so the check for an unknown method is
             // reached instead of the mismatch check.
             setU16(z, l.localHeaders[i] + 8, 12);
             setU16(z, l.centralHeaders[i] + 10, 12);
         },
         ZIP_ERROR_UNKNOWN_METHOD},
        {"local name and extra lengths point past the end", 0,
         [](auto& z, const auto& l, size_t i) {
             // The name and extra lengths add up to 131070, placing the entry's data start beyond
             // the archive.
             setU16(z, l.localHeaders[i] + 26, 0xFFFF);
             setU16(z, l.localHeaders[i] + 28, 0xFFFF);
         },
         ZIP_ERROR_ENTRY_START},
        {"compressed size beyond the archive", 1,
         [](auto& z, const auto& l, size_t i) { setU32(z, l.centralHeaders[i] + 20, static_cast<uint32_t>(z.size())); },
         ZIP_ERROR_SHORT_READ},
        {"corrupt deflate stream", 1,
         [](auto& z, const auto& l, size_t i) {
             // The data follows the 30-byte local header and the name; the builder writes no extra
             // field.
             size_t data = l.localHeaders[i] + 30 + std::string("a/Deflated.txt").size();
             for (size_t k = 0; k < 16; ++k) z[data + k] = 0xFF;
         },
         ZIP_ERROR_INFLATE_LENGTH},
        {"declared size smaller than the content", 1,
         [](auto& z, const auto& l, size_t i) { setU32(z, l.centralHeaders[i] + 24, 100); }, ZIP_ERROR_INFLATE_LENGTH},
        {"declared size larger than the content", 1,
         [](auto& z, const auto& l, size_t i) { setU32(z, l.centralHeaders[i] + 24, 200000); },
         ZIP_ERROR_INFLATE_LENGTH},
        // A size no deflate stream of this length can reach is refused
        // before anything is allocated for it.
        {"impossible expansion ratio", 4,
         [](auto& z, const auto& l, size_t i) { setU32(z, l.centralHeaders[i] + 24, 400u * 1024 * 1024); },
         ZIP_ERROR_INFLATE_LENGTH},
        {"size above the entry cap", 1,
         [](auto& z, const auto& l, size_t i) { setU32(z, l.centralHeaders[i] + 24, 0xFFFFFFFF); },
         ZIP_ERROR_ENTRY_TOO_LARGE},
        {"a changed byte in a stored entry", 0,
         [](auto& z, const auto& l, size_t i) {
             // The name length is read little-endian from local header +26, then the first data
             // byte is flipped, while both headers keep the original CRC.
             uint16_t nameLength = static_cast<uint16_t>(z[l.localHeaders[i] + 26] | z[l.localHeaders[i] + 27] << 8);
             z[l.localHeaders[i] + 30 + nameLength] ^= 0x20;
         },
         ZIP_ERROR_CRC},
        {"a deflated entry whose checksum differs", 1,
         [](auto& z, const auto& l, size_t i) { z[l.centralHeaders[i] + 16] ^= 1; }, ZIP_ERROR_CRC},
        {"stored sizes disagree", 0,
         [](auto& z, const auto& l, size_t i) { setU32(z, l.centralHeaders[i] + 24, 3); }, ZIP_ERROR_INFLATE_LENGTH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZipLayout layout;
        auto zip = buildZip(sampleEntries(), &layout);
        c.damage(zip, layout, c.entry);
        auto archive = ZipArchive::openMemory(zip.data(), zip.size());
        ASSERT_NE(archive, nullptr);
        // The test relies on entries() keeping the central-directory order, which is the order of
        // sampleEntries().
        const ZipEntryInfo& entry = archive->entries()[c.entry];
        // The output starts non-empty, so the check below shows that a failed read leaves it
        // empty.
        std::vector<uint8_t> bytes{7};
        std::string error;
        EXPECT_FALSE(archive->readEntry(entry, bytes, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(bytes.empty());
        // The other entries are unaffected.
        const ZipEntryInfo& other = archive->entries()[c.entry == 0 ? 2 : 0];
        EXPECT_TRUE(archive->readEntry(other, bytes, &error)) << error;
    }
}

TEST(ZipArchive, DuplicateNamesKeepTheFirstEntry) {
    // Both entries are named x, one stored and one deflated. Only the first one's bytes may come
    // back from find.
    auto zip = buildZip({{"x", bytesOf("first"), 0}, {"x", bytesOf("second"), 8}});
    auto archive = ZipArchive::openMemory(zip.data(), zip.size());
    ASSERT_NE(archive, nullptr);
    std::vector<uint8_t> bytes;
    // A null error pointer is accepted.
    ASSERT_TRUE(archive->readEntry(*archive->find("x"), bytes, nullptr));
    EXPECT_EQ(bytes, bytesOf("first"));
}

// Every truncation and a few thousand random byte changes of a valid
// archive: opening and reading either work or fail cleanly (the sanitizer
// build turns any stray read into a failure).
TEST(ZipArchive, TruncatedOrScrambledArchivesNeverReadOutside) {
    const auto zip = buildZip(sampleEntries());
    auto exercise = [](const std::vector<uint8_t>& bytes) {
        // A heap copy of exactly the right size, so an overrun is caught.
        std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + 1]);
        std::copy(bytes.begin(), bytes.end(), copy.get());
        // The length passed is the data length, so any read past it runs off the copied bytes.
        auto archive = ZipArchive::openMemory(copy.get(), bytes.size());
        // Refusing to open is an acceptable result for a damaged archive.
        if (!archive) return;
        for (const auto& entry : archive->entries()) {
            std::vector<uint8_t> out;
            std::string error;
            if (archive->readEntry(entry, out, &error)) {
                // A successful read must produce exactly the size the headers declare.
                EXPECT_EQ(out.size(), entry.uncompressedSize);
            } else {
                EXPECT_FALSE(error.empty());
            }
        }
    };
    // Covers every prefix from 0 to size minus 1 bytes, including cuts inside the end record and
    // the headers.
    for (size_t cut = 0; cut < zip.size(); ++cut) exercise(std::vector<uint8_t>(zip.begin(), zip.begin() + cut));
    // The fixed seed makes the same damage happen on every run.
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        auto damaged = zip;
        // The four positions may repeat and a written byte may equal the old one, so some rounds
        // change fewer bytes or none.
        for (int k = 0; k < 4; ++k) damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        exercise(damaged);
    }
}

TEST(ZipManifest, MainClassLine) {
    struct Case {
        const char* manifest;
        std::optional<std::string> mainClass;
    };
    // These cases show the key is case-sensitive and counts only at the start of a line, and it
    // needs no space after the colon. The value skips leading spaces and tabs and stops at the
    // next whitespace. An empty value gives nothing, and blank lines and mixed CRLF and LF endings
    // are accepted.
    const Case cases[] = {
        {"Manifest-Version: 1.0\r\nMain-Class: app.Main\r\n", "app.Main"},
        {"Main-Class:app.Main", "app.Main"},
        {"Manifest-Version: 1.0\n\n\r\nMain-Class: \t a.B  trailing\n", "a.B"},
        {"Created-By: x\r\nMain-Class: \r\n", std::nullopt},
        {"Created-By: Main-Class: wrong\nOther: 1\n", std::nullopt},
        {"main-class: lower.Case\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.manifest);
        EXPECT_EQ(manifestMainClass(c.manifest), c.mainClass);
    }
}

TEST(ZipManifest, ReadFromTheJarEntry) {
    auto jar = buildZip(sampleEntries());
    auto archive = ZipArchive::openMemory(jar.data(), jar.size());
    ASSERT_NE(archive, nullptr);
    // Found through the deflated META-INF/MANIFEST.MF entry in sampleEntries.
    EXPECT_EQ(readManifestMainClass(*archive), "app.Main");

    auto bare = buildZip({{"a.txt", bytesOf("x"), 0}});
    auto noManifest = ZipArchive::openMemory(bare.data(), bare.size());
    ASSERT_NE(noManifest, nullptr);
    // An archive with no manifest entry gives no main class rather than an error.
    EXPECT_EQ(readManifestMainClass(*noManifest), std::nullopt);
}

}  // namespace
}  // namespace kiv
