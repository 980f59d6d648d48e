// Natives of kiv/database/implement/RecordFile: scanning the record chain of
// the file that the object's `file` stream (a kiv/io/FileRandomStream) has
// open. The scan reads the file directly, under the stream's lock.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "database/record_chain.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "io/platform_stream.h"
#include "memory/objects.h"

namespace kiv::natives {

namespace {

// The record file read in blocks: a header is mostly in the block read for
// the one before it, so a scan makes one read per block instead of a seek
// and a read per record.
class StreamSource : public database::RecordSource {
public:
    explicit StreamSource(RandomAccessStream* stream) : stream_(stream), block_(BLOCK_SIZE) {}

    bool seek(int64_t position) override {
        if (position < 0) return false;
        position_ = position;
        return true;
    }

    int64_t read(uint8_t* buffer, int64_t count) override {
        if (position_ < blockStart_ || position_ >= blockStart_ + blockLength_) {
            if (!stream_->setPosition(position_)) return 0;
            int64_t n = stream_->readGuarded(block_.data(), BLOCK_SIZE);
            if (n <= 0) {
                blockLength_ = 0;
                return n;
            }
            blockStart_ = position_;
            blockLength_ = n;
        }
        int64_t offset = position_ - blockStart_;
        int64_t n = std::min(count, blockLength_ - offset);
        std::memcpy(buffer, block_.data() + offset, static_cast<size_t>(n));
        position_ += n;
        return n;
    }

private:
    static constexpr int64_t BLOCK_SIZE = 16384;
    RandomAccessStream* stream_;
    int64_t position_ = 0;
    int64_t blockStart_ = 0;
    int64_t blockLength_ = 0;
    std::vector<uint8_t> block_;
};

}  // namespace

// (start position, int[] out, first output index): the number of positions
// stored, or -1 when there is no open stream or the chain cannot be read.
Slot recordFileNativeGetAllRecords(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    int64_t start = static_cast<uint32_t>(argInt(args, 1));
    ObjectHandle out = argObject(args, 2);
    int32_t first = argInt(args, 3);
    ObjectHandle file = storageOf(self) ? readField(self, "file") : 0;
    auto id = static_cast<uint32_t>(file && storageOf(file) ? readField(file, "nativeStream") : 0);
    auto* found = id ? peerAs<PlatformStream>(id) : nullptr;
    if (!found) return static_cast<Slot>(-1);
    if (!storageOf(out) || !isArray(out) || arrayElementType(out) != ELEM_INT) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (first < 0) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return 0;
    }
    int64_t left = int64_t{arrayLength(out)} - first;
    if (left <= 0) return 0;
    StreamReference stream(found);
    auto* random = dynamic_cast<RandomAccessStream*>(stream.get());
    if (!random || stream->isClosed()) return static_cast<Slot>(-1);
    std::vector<int32_t> positions(static_cast<size_t>(left));
    database::ChainScan scan;
    {
        std::lock_guard<platform::RecursiveLock> guard(stream->streamLock());
        StreamSource source(random);
        scan = database::scanRecordChain(source, start, positions.data(), positions.size());
    }
    // The positions found before a failure stay stored.
    if (scan.found > 0 && storageOf(out))
        std::copy(positions.begin(), positions.begin() + static_cast<std::ptrdiff_t>(scan.found),
                  reinterpret_cast<int32_t*>(arrayElements(out)) + first);
    bool complete = scan.stop == database::ChainStop::End || scan.stop == database::ChainStop::Full;
    return complete ? static_cast<Slot>(scan.found) : static_cast<Slot>(-1);
}

}  // namespace kiv::natives
