// Natives of kiv/database/EntriesView: the ranges of a sorted index list and
// the adjustment of a list after an entry was inserted, moved or deleted.
#include <vector>

#include "database/index_lists.h"
#include "database/library_arrays.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"

namespace kiv::natives {

namespace {

// The int[] argument with at least `count` elements, or false after raising.
bool checkIndexes(ObjectHandle indexes, int32_t count) {
    if (!storageOf(indexes) || !isArray(indexes) || arrayElementType(indexes) != ELEM_INT) {
        throwException("java/lang/NullPointerException");
        return false;
    }
    if (count > 0 && static_cast<uint32_t>(count) > arrayLength(indexes)) {
        throwException("java/lang/ArrayIndexOutOfBoundsException");
        return false;
    }
    return true;
}

}  // namespace

// (int[] indexes, count, IntArray out): appends (start, length) pairs.
Slot entriesViewNativeToRanges(Slot* args) {
    ObjectHandle indexes = argObject(args, 0);
    int32_t count = argInt(args, 1);
    if (count <= 0) return 0;
    if (!checkIndexes(indexes, count)) return 0;
    std::vector<int32_t> pairs;
    database::appendRanges(reinterpret_cast<const int32_t*>(arrayElements(indexes)), count, pairs);
    database::IntList list;
    if (!database::loadIntArray(argObject(args, 2), list)) return 0;
    for (size_t i = 0; i < pairs.size(); i += 2) {
        int32_t at = list.length;
        list.grow(2, -1);
        list.data[static_cast<size_t>(at)] = pairs[i];
        list.data[static_cast<size_t>(at) + 1] = pairs[i + 1];
    }
    database::storeIntArray(argObject(args, 2), list);
    return 0;
}

// (int[] indexes, count, from, to): adjusts in place; the deleted entry's
// last position for a deletion, else -1.
Slot entriesViewNativeAdjustIndexes(Slot* args) {
    ObjectHandle indexes = argObject(args, 0);
    int32_t count = argInt(args, 1);
    if (count <= 0) return static_cast<Slot>(-1);
    if (!checkIndexes(indexes, count)) return 0;
    return static_cast<Slot>(database::adjustIndexes(reinterpret_cast<int32_t*>(arrayElements(indexes)), count,
                                                     argInt(args, 2), argInt(args, 3)));
}

}  // namespace kiv::natives
