// Scanning record chains held in memory: in-use records, the end marker,
// and the damaged and truncated files that must stop the scan with a reason.
#include <gtest/gtest.h>

#include <vector>

#include "database/record_chain.h"

namespace kiv::database {
namespace {

// Serves a byte vector as a record source; reads at or past failAt return 0, while reads past the
// data return -1.
class MemorySource : public RecordSource {
public:
    explicit MemorySource(std::vector<uint8_t> bytes, int64_t failAt = -1) : bytes_(std::move(bytes)), failAt_(failAt) {}
    bool seek(int64_t position) override {
        pos_ = position;
        // Only negative positions are refused; a seek past the data succeeds, and the next read
        // reports the end.
        return position >= 0;
    }
    int64_t read(uint8_t* buffer, int64_t count) override {
        if (failAt_ >= 0 && pos_ >= failAt_) return 0;
        if (pos_ >= static_cast<int64_t>(bytes_.size())) return -1;
        // Hands out at most 3 bytes per call, as a slow stream may.
        int64_t n = std::min<int64_t>({count, 3, static_cast<int64_t>(bytes_.size()) - pos_});
        std::copy(bytes_.begin() + pos_, bytes_.begin() + pos_ + n, buffer);
        pos_ += n;
        return n;
    }

private:
    std::vector<uint8_t> bytes_;
    int64_t failAt_;
    int64_t pos_ = 0;
};

// A record of `units` 16-byte units with the given status.
void addRecord(std::vector<uint8_t>& file, uint8_t status, uint32_t units) {
    // Header layout: a status byte, then the unit count as three big-endian bytes; the rest of the
    // record is filled with 0xAA.
    size_t at = file.size();
    file.resize(at + units * 16u, 0xAA);
    file[at] = status;
    file[at + 1] = static_cast<uint8_t>(units >> 16);
    file[at + 2] = static_cast<uint8_t>(units >> 8);
    file[at + 3] = static_cast<uint8_t>(units);
}

// Three records are in use ('0'); the scan reports each one's offset in 16-byte units: 0, 3 and 6.
std::vector<uint8_t> sampleFile() {
    std::vector<uint8_t> file;
    addRecord(file, '0', 1);    // at 0
    addRecord(file, '1', 2);    // at 16, not in use
    addRecord(file, '0', 3);    // at 48
    addRecord(file, '0', 1);    // at 96
    return file;
}

TEST(RecordChain, FindsRecordsInUseUpToTheEndMarker) {
    std::vector<uint8_t> file = sampleFile();
    // Four zero bytes after the last record serve as the end marker.
    file.insert(file.end(), 4, 0);
    MemorySource source(file);
    int32_t out[8] = {};
    ChainScan scan = scanRecordChain(source, 0, out, 8);
    EXPECT_EQ(scan.stop, ChainStop::End);
    ASSERT_EQ(scan.found, 3u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 3);
    EXPECT_EQ(out[2], 6);

    // Starting inside the chain and with a small output.
    MemorySource again(file);
    // Starting at 48 with room for one entry, the scan stops as Full after its first find.
    scan = scanRecordChain(again, 48, out, 1);
    EXPECT_EQ(scan.stop, ChainStop::Full);
    EXPECT_EQ(scan.found, 1u);
    EXPECT_EQ(out[0], 3);
}

TEST(RecordChain, FailuresKeepWhatWasFound) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int64_t failAt;
        ChainStop stop;
        size_t found;
        int64_t position;
    };
    // Each file is the sample chain followed by a different bad tail; position is where the scan
    // stopped.
    std::vector<uint8_t> noEnd = sampleFile();
    std::vector<uint8_t> cutHeader = sampleFile();
    cutHeader.insert(cutHeader.end(), {0x30, 0x00});
    std::vector<uint8_t> zeroSize = sampleFile();
    // A header with status '0' and size 0 stops the scan as Damaged rather than Truncated.
    zeroSize.insert(zeroSize.end(), {0x30, 0x00, 0x00, 0x00});
    std::vector<uint8_t> pastEnd;
    // 0x10000 units of 16 bytes is 0x100000 bytes, far beyond the 64 kept; the record at 0 still
    // counts, and the scan stops where the next header would be.
    addRecord(pastEnd, '0', 0x10000);   // claims 1 MB
    pastEnd.resize(64);
    Case cases[] = {
        {"no end marker", noEnd, -1, ChainStop::Truncated, 3, 112},
        {"cut header", cutHeader, -1, ChainStop::Truncated, 3, 112},
        {"zero size", zeroSize, -1, ChainStop::Damaged, 3, 112},
        {"size past the end", pastEnd, -1, ChainStop::Truncated, 1, 0x100000},
        {"read error", sampleFile(), 48, ChainStop::ReadError, 1, 48},
        {"empty file", {}, -1, ChainStop::Truncated, 0, 0},
    };
    for (const Case& c : cases) {
        // With failAt 48, the record at 0 is read and the read of the second header fails.
        MemorySource source(c.file, c.failAt);
        int32_t out[8] = {};
        ChainScan scan = scanRecordChain(source, 0, out, 8);
        EXPECT_EQ(scan.stop, c.stop) << c.what;
        EXPECT_EQ(scan.found, c.found) << c.what;
        EXPECT_EQ(scan.position, c.position) << c.what;
    }
}

TEST(RecordChain, EndMarkerFirstYieldsNothing) {
    // Zero bytes at the very start read as the end marker at once.
    MemorySource source(std::vector<uint8_t>(16, 0));
    int32_t out[2] = {};
    ChainScan scan = scanRecordChain(source, 0, out, 2);
    EXPECT_EQ(scan.stop, ChainStop::End);
    EXPECT_EQ(scan.found, 0u);
}

}  // namespace
}  // namespace kiv::database
