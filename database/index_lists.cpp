/*
 * Implements the index-list operations on plain arrays. IntList mirrors a library IntArray, so
 * grow and remove reproduce its layout. replayRecorder decodes a recorder stream with
 * readCompactInt and applies each change record through grow and remove. appendRanges and
 * adjustIndexes work in place on int arrays handed over by the natives.
 */
#include "database/index_lists.h"

#include <algorithm>

#include "database/compact_ints.h"

namespace kiv::database {

void encodeList(const int32_t* values, size_t count, std::vector<uint8_t>& out) {
    appendCompactInt(out, static_cast<int32_t>(count));
    for (size_t i = 0; i < count; ++i) appendCompactInt(out, values[i]);
}

void IntList::grow(int32_t k, int32_t p) {
    int32_t n = length;
    if (static_cast<int64_t>(data.size()) < static_cast<int64_t>(n) + k) {
        // Example: length 10, growSize 0 and one slot wanted gives a step of 11, so the new data
        // holds 21 ints.
        int32_t step = growSize > 0 ? growSize : n + 1;
        if (step > 100000) step = 100000;
        std::vector<int32_t> bigger(static_cast<size_t>(n) + static_cast<size_t>(k > step ? k : step));
        std::copy(data.begin(), data.begin() + n, bigger.begin());
        data.swap(bigger);
    }
    length = n + k;
    // Opened slots keep whatever ints they held before; a p at or past the old length leaves the
    // new slots at the end.
    if (p >= 0 && p < n) std::copy_backward(data.begin() + p, data.begin() + n, data.begin() + n + k);
}

void IntList::remove(int32_t p) {
    std::copy(data.begin() + p + 1, data.begin() + length, data.begin() + p);
    length--;
}

namespace {

void applyChange(IntList& list, int32_t from, int32_t to, int32_t value) {
    if (from < 0) {
        // to == length is accepted and appends.
        if (to >= 0 && to <= list.length) {
            list.grow(1, to);
            list.data[static_cast<size_t>(to)] = value;
        }
    } else if (from != to) {
        if (from < list.length) list.remove(from);
        if (to >= 0) {
            list.grow(1, to);
            // After grow the length is one more, so any to up to the old length gets the value.
            if (to < list.length) list.data[static_cast<size_t>(to)] = value;
        }
    } else if (to < list.length) {
        list.data[static_cast<size_t>(to)] = value;
    }
}

}  // namespace

bool replayRecorder(const uint8_t* data, size_t size, IntList& list) {
    // Only the length is reset; data keeps its size, so the first grow reuses it when it is large
    // enough.
    list.length = 0;
    size_t pos = 0;
    int32_t count = 0;
    if (!readCompactInt(data, size, &pos, &count)) return false;
    if (count > 0) {
        // A count larger than the stream could hold is cut short by the reads below,
        // so never open more slots than there are bytes left.
        if (static_cast<size_t>(count) > size - pos) {
            list.grow(static_cast<int32_t>(size - pos), -1);
            for (int32_t i = 0; i < list.length; ++i) {
                if (!readCompactInt(data, size, &pos, &list.data[static_cast<size_t>(i)])) return false;
            }
            // Returns false even when these reads succeed, because the declared count was not met.
            return false;
        }
        list.grow(count, -1);
        for (int32_t i = 0; i < count; ++i) {
            if (!readCompactInt(data, size, &pos, &list.data[static_cast<size_t>(i)])) return false;
        }
    }
    // Every remaining byte belongs to a change record of three numbers; a stream cut inside a
    // record fails.
    while (pos < size) {
        int32_t from = 0;
        int32_t to = 0;
        int32_t value = 0;
        if (!readCompactInt(data, size, &pos, &from) || !readCompactInt(data, size, &pos, &to) ||
            !readCompactInt(data, size, &pos, &value))
            return false;
        applyChange(list, from, to, value);
    }
    return true;
}

void appendRanges(const int32_t* indexes, int32_t count, std::vector<int32_t>& out) {
    if (count <= 0) return;
    int32_t start = indexes[0];
    int32_t previous = start;
    for (int32_t i = 1; i < count; ++i) {
        int32_t d = indexes[i];
        // Compared in 64 bits so previous + 1 cannot overflow at INT32_MAX. A value not above
        // previous + 1 extends the run: 3,4,5,9,10 gives (3,3) and (9,2).
        if (static_cast<int64_t>(d) > static_cast<int64_t>(previous) + 1) {
            out.push_back(start);
            out.push_back(previous - start + 1);
            start = d;
        }
        previous = d;
    }
    out.push_back(start);
    out.push_back(previous - start + 1);
}

int32_t adjustIndexes(int32_t* indexes, int32_t count, int32_t from, int32_t to) {
    if (to == -1) {
        int32_t found = -1;
        for (int32_t i = 0; i < count; ++i) {
            if (indexes[i] == from) {
                // Overwritten on each match, so the last position wins; the matching entries
                // themselves keep the value from.
                found = i;
            } else if (indexes[i] > from) {
                indexes[i]--;
            }
        }
        return found;
    }
    for (int32_t i = 0; i < count; ++i) {
        int32_t& x = indexes[i];
        if (from == -1) {
            if (x >= to) x++;
        } else if (x == from) {
            x = to;
        } else if (to < from) {
            if (x >= to && x < from) x++;
        } else if (x > from && x <= to) {
            x--;
        }
    }
    return -1;
}

}  // namespace kiv::database
