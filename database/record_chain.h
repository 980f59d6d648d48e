// Scanning the chain of records in a record file. Records start at byte
// positions that are multiples of 16; each begins with a 4-byte header, a
// status byte and a 24-bit big-endian size in 16-byte units. Status '0'
// (0x30) marks a record in use; four zero bytes end the chain.
#pragma once
#include <cstddef>
#include <cstdint>

namespace kiv::database {

// Where the scanner reads: a positioned byte source.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    virtual bool seek(int64_t position) = 0;
    // Bytes read (> 0), 0 on an error, < 0 at the end of the data.
    virtual int64_t read(uint8_t* buffer, int64_t count) = 0;
};

enum class ChainStop {
    End,         // the four zero bytes that end the chain
    Full,        // the output had no room left
    ReadError,   // the source failed
    Truncated,   // the data ended inside a header (or before one)
    Damaged,     // a header that cannot be right: a zero size, a position out of range
};

struct ChainScan {
    ChainStop stop = ChainStop::End;
    size_t found = 0;        // positions stored
    int64_t position = 0;    // byte position of the header where the scan stopped
};

// Stores position / 16 of each record in use, starting at byte `start`,
// into out[0..capacity). The positions found before a failure stay stored.
ChainScan scanRecordChain(RecordSource& source, int64_t start, int32_t* out, size_t capacity);

}  // namespace kiv::database
