// Natives of kiv/database/implement/RecordFoundEntries: writing an index
// list in the compact encoding and replaying a recorder stream into one.
#include <vector>

#include "database/compact_ints.h"
#include "database/index_lists.h"
#include "database/library_arrays.h"
#include "engine/native_list.h"
#include "engine/native_support.h"

namespace kiv::natives {

// (IntArray list, ByteArray out): appends the count and the ints, encoded.
Slot recordFoundEntriesNativeWrite(Slot* args) {
    database::IntList list;
    if (!database::loadIntArray(argObject(args, 0), list)) return 0;
    std::vector<std::vector<uint8_t>> chunks(static_cast<size_t>(list.length) + 1);
    database::appendCompactInt(chunks[0], list.length);
    for (int32_t i = 0; i < list.length; ++i) database::appendCompactInt(chunks[static_cast<size_t>(i) + 1], list.data[static_cast<size_t>(i)]);
    return database::appendToByteArray(argObject(args, 1), chunks) ? 1 : 0;
}

// (ByteArray recorder, IntArray list): rebuilds the list; false when the
// stream ends inside a number (the list keeps what was replayed).
Slot recordFoundEntriesNativeRead(Slot* args) {
    std::vector<uint8_t> bytes;
    if (!database::loadByteArray(argObject(args, 0), bytes)) return 0;
    database::IntList list;
    if (!database::loadIntArray(argObject(args, 1), list)) return 0;
    bool complete = database::replayRecorder(bytes.data(), bytes.size(), list);
    if (!database::storeIntArray(argObject(args, 1), list)) return 0;
    return complete ? 1 : 0;
}

}  // namespace kiv::natives
