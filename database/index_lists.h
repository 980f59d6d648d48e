// Index lists of the record database: the found-entry recorder (a list and
// the changes made to it, in the compact encoding), ranges of a sorted list,
// and the adjustment of a list after an entry was inserted, moved or deleted.
// Plain C++ over vectors; the natives copy in and out of the Java arrays.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kiv::database {

// The content of a library IntArray: its whole data array, the count in use
// and the growth step. Growing follows the library's rule, so the natives
// leave the same array a Java implementation would.
struct IntList {
    std::vector<int32_t> data;
    int32_t length = 0;
    int32_t growSize = 0;

    // Opens k slots at p (p < 0 or p >= length: at the end). When the data
    // is too small it is replaced by one of length + max(k, step) ints, step
    // being growSize (or length + 1 when growSize <= 0) and at most 100000.
    void grow(int32_t k, int32_t p);
    // Removes the int at p (p < length); the ints above move down.
    void remove(int32_t p);
};

// Appends the count and then each value, encoded.
void encodeList(const int32_t* values, size_t count, std::vector<uint8_t>& out);

// Rebuilds a list from a recorder stream: an encoded count and that many
// values, then change records (from, to, value): from < 0 inserts value at
// to; from != to removes the entry at from and, when to >= 0, puts value at
// to; from == to replaces. Records that name positions outside the list are
// ignored. False when the stream ends inside a number; `list` then holds
// what was replayed so far.
bool replayRecorder(const uint8_t* data, size_t size, IntList& list);

// Appends (start, length) pairs for the runs of consecutive indexes.
void appendRanges(const int32_t* indexes, int32_t count, std::vector<int32_t>& out);

// Adjusts the indexes after a change: to == -1 deleted the entry at from
// (returns the last position holding from, or -1); from == -1 inserted one
// at to; otherwise the entry moved from `from` to `to`. Returns -1 but for a
// deletion.
int32_t adjustIndexes(int32_t* indexes, int32_t count, int32_t from, int32_t to);

}  // namespace kiv::database
