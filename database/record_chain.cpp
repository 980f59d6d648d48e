#include "database/record_chain.h"

namespace kiv::database {

namespace {

constexpr uint8_t STATUS_IN_USE = 0x30;
// A stored position is position / 16 in an int.
constexpr int64_t MAX_POSITION = int64_t{INT32_MAX} * 16;

// Reads the 4 header bytes at pos: 4, fewer at the end of the data, or -1 on an error.
int readHeader(RecordSource& source, int64_t pos, uint8_t header[4]) {
    if (!source.seek(pos)) return -1;
    int got = 0;
    while (got < 4) {
        int64_t n = source.read(header + got, 4 - got);
        if (n == 0) return -1;
        if (n < 0) break;
        got += static_cast<int>(n);
    }
    return got;
}

}  // namespace

ChainScan scanRecordChain(RecordSource& source, int64_t start, int32_t* out, size_t capacity) {
    ChainScan scan;
    int64_t pos = start;
    while (true) {
        scan.position = pos;
        if (scan.found >= capacity) {
            scan.stop = ChainStop::Full;
            return scan;
        }
        if (pos < 0 || pos > MAX_POSITION) {
            scan.stop = ChainStop::Damaged;
            return scan;
        }
        uint8_t header[4] = {0, 0, 0, 0};
        int got = readHeader(source, pos, header);
        if (got < 0) {
            scan.stop = ChainStop::ReadError;
            return scan;
        }
        if (got < 4) {
            scan.stop = ChainStop::Truncated;
            return scan;
        }
        int64_t size = int64_t{header[1]} << 20 | int64_t{header[2]} << 12 | int64_t{header[3]} << 4;
        if (header[0] == 0 && size == 0) {
            scan.stop = ChainStop::End;
            return scan;
        }
        // A record of no length would send the scan round the same header forever.
        if (size == 0) {
            scan.stop = ChainStop::Damaged;
            return scan;
        }
        if (header[0] == STATUS_IN_USE) out[scan.found++] = static_cast<int32_t>(pos >> 4);
        pos += size;
    }
}

}  // namespace kiv::database
