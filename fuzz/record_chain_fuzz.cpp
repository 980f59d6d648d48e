// Fuzz target: bytes taken as a record file and scanned from its start, with
// the invariants of a scan checked; the same bytes are also replayed as a
// found-entries recorder stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/index_lists.h"
#include "database/record_chain.h"

namespace {

class BytesSource : public kiv::database::RecordSource {
public:
    BytesSource(const uint8_t* data, size_t size) : data_(data), size_(static_cast<int64_t>(size)) {}
    bool seek(int64_t position) override {
        pos_ = position;
        return position >= 0;
    }
    int64_t read(uint8_t* buffer, int64_t count) override {
        if (pos_ >= size_) return -1;
        int64_t n = std::min(count, size_ - pos_);
        std::copy(data_ + pos_, data_ + pos_ + n, buffer);
        pos_ += n;
        return n;
    }

private:
    const uint8_t* data_;
    int64_t size_;
    int64_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kiv::database;
    BytesSource source(data, size);
    std::vector<int32_t> out(1024, -1);
    ChainScan scan = scanRecordChain(source, 0, out.data(), out.size());
    if (scan.found > out.size()) __builtin_trap();
    // Positions found rise strictly and lie inside the data.
    for (size_t i = 0; i < scan.found; ++i) {
        if (int64_t{out[i]} * 16 + 4 > static_cast<int64_t>(size)) __builtin_trap();
        if (i > 0 && out[i] <= out[i - 1]) __builtin_trap();
    }
    if (scan.stop == ChainStop::End && scan.position + 4 > static_cast<int64_t>(size)) __builtin_trap();

    IntList list;
    list.growSize = size > 0 ? data[0] : 0;
    replayRecorder(data, size, list);
    if (list.length < 0 || static_cast<size_t>(list.length) > list.data.size()) __builtin_trap();
    return 0;
}
